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

#include "practice_set.h"

PractiseDialog::PractiseDialog(const Progress& progress, QWidget* parent)
    : QDialog(parent),
      progress_(progress),
      belowPercent_(new QSpinBox),
      sessions_(new QSpinBox),
      choice_(new QLabel) {
    setWindowTitle(tr("Practise these"));
    belowPercent_->setRange(1, kMostBelowPercent);
    belowPercent_->setSuffix(" %");
    belowPercent_->setValue(kDefaultBelowPercent);
    sessions_->setRange(1, kMostPracticeSessions);
    sessions_->setValue(kRecentSessions);
    choice_->setWordWrap(true);
    choice_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);

    auto* form = new QFormLayout;
    form->addRow(tr("Right &below:"), belowPercent_);
    form->addRow(tr("Over each character's last &sessions:"), sessions_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    storeButton_ =
        buttons->addButton(tr("S&tore for the next drill"), QDialogButtonBox::AcceptRole);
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
    chosen_ = ChoosePracticeSet(progress_, belowPercent_->value(), sessions_->value());
    if (chosen_.empty()) {
        choice_->setText(tr("No character asked is below %1 % over its last %n sessions, so "
                            "there is nothing to store.",
                            nullptr, sessions_->value())
                             .arg(belowPercent_->value()));
    } else {
        const QString list = QString::fromStdString(CharacterList(chosen_));
        choice_->setText(chosen_.size() == 1
                             ? tr("The next drill will ask only %1.").arg(list)
                             : tr("The next drill will ask only these %n characters: %1.", nullptr,
                                  static_cast<int>(chosen_.size()))
                                   .arg(list));
    }
    storeButton_->setEnabled(!chosen_.empty());
}

void PractiseDialog::Store() {
    const Outcome stored = StorePracticeSet(chosen_);
    if (!stored.Worked()) {
        QMessageBox::warning(this, tr("Practise these"), QString::fromStdString(stored.Message()));
        return;
    }
    accept();
}
