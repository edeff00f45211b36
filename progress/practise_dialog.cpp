// The practice set's confirmation: live choice as the figures change, and the store on OK.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practise_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "class_reading.h"

PractiseDialog::PractiseDialog(const Progress& progress, StoreSet store, QWidget* parent)
    : PractiseDialog(
          [&progress](int belowPercent, int sessions, int) {
              return ChoosePracticeSet(progress, belowPercent, sessions);
          },
          std::move(store), false, parent) {}

PractiseDialog::PractiseDialog(ChooseSet choose, StoreSet store, QWidget* parent)
    : PractiseDialog(std::move(choose), std::move(store), true, parent) {}

PractiseDialog::PractiseDialog(ChooseSet choose, StoreSet store, bool forClass, QWidget* parent)
    : QDialog(parent),
      choose_(std::move(choose)),
      store_(std::move(store)),
      belowPercent_(new QSpinBox),
      sessions_(new QSpinBox),
      choice_(new QLabel) {
    setWindowTitle("Practise these");
    belowPercent_->setRange(1, kMostBelowPercent);
    belowPercent_->setSuffix(" %");
    belowPercent_->setValue(kDefaultBelowPercent);
    sessions_->setRange(1, kMostPracticeSessions);
    sessions_->setValue(kRecentSessions);
    choice_->setWordWrap(true);
    choice_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);

    auto* form = new QFormLayout;
    form->addRow("Right &below:", belowPercent_);
    form->addRow("Over each character's last &sessions:", sessions_);
    if (forClass) {
        sharePercent_ = new QSpinBox;
        sharePercent_->setRange(1, kMostBelowPercent);
        sharePercent_->setSuffix(" %");
        sharePercent_->setValue(kDefaultSharePercent);
        form->addRow(tr("For at least this s&hare of the children asked it:"), sharePercent_);
        connect(sharePercent_, &QSpinBox::valueChanged, this, &PractiseDialog::Choose);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    storeButton_ = buttons->addButton(
        forClass ? tr("S&tore for the class") : QString("S&tore for the next drill"),
        QDialogButtonBox::AcceptRole);
    storeButton_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(choice_);
    layout->addWidget(buttons);

    connect(belowPercent_, &QSpinBox::valueChanged, this, &PractiseDialog::Choose);
    connect(sessions_, &QSpinBox::valueChanged, this, &PractiseDialog::Choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &PractiseDialog::Store);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Choose();
}

void PractiseDialog::Choose() {
    const int share = sharePercent_ != nullptr ? sharePercent_->value() : 0;
    chosen_ = choose_(belowPercent_->value(), sessions_->value(), share);
    if (chosen_.empty()) {
        const char* outcome = "there is nothing to store";
        choice_->setText(QString::fromStdString(
            sharePercent_ != nullptr
                ? ClassNoneBelowText(belowPercent_->value(), sessions_->value(), share, outcome)
                : NoneBelowText(belowPercent_->value(), sessions_->value(), outcome)));
    } else {
        const QString list = QString::fromStdString(CharacterList(chosen_));
        const QString next =
            sharePercent_ != nullptr ? tr("The class's next drills") : QString("The next drill");
        choice_->setText(chosen_.size() == 1 ? QString("%1 will ask only %2.").arg(next, list)
                                             : QString("%1 will ask only these %2 characters: %3.")
                                                   .arg(next)
                                                   .arg(chosen_.size())
                                                   .arg(list));
    }
    storeButton_->setEnabled(!chosen_.empty());
}

void PractiseDialog::Store() {
    const Outcome stored = store_(chosen_);
    if (!stored.Worked()) {
        QMessageBox::warning(this, "Practise these", QString::fromStdString(stored.Message()));
        return;
    }
    accept();
}
