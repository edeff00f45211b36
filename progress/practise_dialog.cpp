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

// Wraps ChoosePracticeSet in a ChooseSet that ignores the share. It captures progress by
// reference, which is why progress must outlive the dialog. forClass is false, so no share box is
// made.
PractiseDialog::PractiseDialog(const Progress& progress, StoreSet store, QWidget* parent)
    : PractiseDialog(
          [&progress](int belowPercent, int sessions, int) {
              return ChoosePracticeSet(progress, belowPercent, sessions);
          },
          std::move(store), false, parent) {}

// The caller's chooser receives the share from the extra spin box.
PractiseDialog::PractiseDialog(ChooseSet choose, StoreSet store, QWidget* parent)
    : PractiseDialog(std::move(choose), std::move(store), true, parent) {}

PractiseDialog::PractiseDialog(ChooseSet choose, StoreSet store, bool forClass, QWidget* parent)
    : QDialog(parent),
      choose_(std::move(choose)),
      store_(std::move(store)),
      belowPercent_(new QSpinBox),
      sessions_(new QSpinBox),
      choice_(new QLabel) {
    setWindowTitle(tr("Practise these"));
    // With 100 %, Below holds for any character that has at least one wrong answer, since
    // right*100 < 100*(right+wrong) exactly when wrong > 0.
    belowPercent_->setRange(1, kMostBelowPercent);
    belowPercent_->setSuffix(" %");
    belowPercent_->setValue(kDefaultBelowPercent);
    sessions_->setRange(1, kMostPracticeSessions);
    sessions_->setValue(kRecentSessions);
    choice_->setWordWrap(true);
    // Roughly fifty average characters wide, so the wrapped choice text does not squeeze into a
    // narrow column.
    choice_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);

    auto* form = new QFormLayout;
    form->addRow(tr("Right &below:"), belowPercent_);
    form->addRow(tr("Over each character's last &sessions:"), sessions_);
    // The share box and its connection exist only here. sharePercent_ stays null otherwise, and
    // Choose and the texts test that null to tell class from learner.
    if (forClass) {
        sharePercent_ = new QSpinBox;
        sharePercent_->setRange(1, kMostBelowPercent);
        sharePercent_->setSuffix(" %");
        sharePercent_->setValue(kDefaultSharePercent);
        form->addRow(tr("For at least this s&hare of the children asked it:"), sharePercent_);
        connect(sharePercent_, &QSpinBox::valueChanged, this, &PractiseDialog::Choose);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // With AcceptRole the button emits accepted, which runs Store rather than closing the dialog
    // directly.
    storeButton_ =
        buttons->addButton(forClass ? tr("S&tore for the class") : tr("S&tore for the next drill"),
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
    // This runs last because Choose uses storeButton_ and every spin box, so all of them must
    // already exist. It fills in the first choice before the dialog is shown.
    Choose();
}

void PractiseDialog::Choose() {
    // For one learner the chooser gets 0, which it ignores.
    const int share = sharePercent_ != nullptr ? sharePercent_->value() : 0;
    chosen_ = choose_(belowPercent_->value(), sessions_->value(), share);
    if (chosen_.empty()) {
        choice_->setText(
            sharePercent_ != nullptr
                ? tr("No character asked is below %1 % over its last %n sessions for at least %2 % "
                     "of the children who were asked it, so there is nothing to store.",
                     nullptr, sessions_->value())
                      .arg(belowPercent_->value())
                      .arg(share)
                : tr("No character asked is below %1 % over its last %n sessions, so there is "
                     "nothing to store.",
                     nullptr, sessions_->value())
                      .arg(belowPercent_->value()));
    } else {
        const QString list = QString::fromStdString(CharacterList(chosen_));
        const int count = static_cast<int>(chosen_.size());
        if (sharePercent_ != nullptr) {
            // A single character gets its own phrasing, without a count.
            choice_->setText(
                count == 1 ? tr("The class's next drills will ask only %1.").arg(list)
                           : tr("The class's next drills will ask only these %n characters: %1.",
                                nullptr, count)
                                 .arg(list));
        } else {
            choice_->setText(
                count == 1
                    ? tr("The next drill will ask only %1.").arg(list)
                    : tr("The next drill will ask only these %n characters: %1.", nullptr, count)
                          .arg(list));
        }
    }
    // An empty choice disables the store button, so Store is not reached through it with nothing
    // chosen.
    storeButton_->setEnabled(!chosen_.empty());
}

void PractiseDialog::Store() {
    const Outcome stored = store_(chosen_);
    if (!stored.Worked()) {
        // On failure the dialog stays open with the same choice, so the figures can be changed or
        // the dialog cancelled.
        QMessageBox::warning(this, tr("Practise these"), QString::fromStdString(stored.Message()));
        return;
    }
    // It accepts only after the store worked, so Chosen() after acceptance is the set that was
    // stored.
    accept();
}
