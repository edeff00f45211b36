// "Practise these": the characters below a share right over their latest sessions, shown with
// the threshold and the number of sessions to adjust (and, for a class, the share of its children
// they must be below for), then stored as the drill's enabled set where the caller says.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "outcome.h"
#include "practice_set.h"
#include "progress.h"

class QLabel;
class QPushButton;
class QSpinBox;

class PractiseDialog : public QDialog {
    Q_OBJECT

  public:
    // Chooses the characters for a threshold, a number of latest sessions and a share of a
    // class's children.
    using ChooseSet =
        std::function<std::vector<char>(int belowPercent, int sessions, int sharePercent)>;
    // Stores the characters chosen, or says why it could not.
    using StoreSet = std::function<Outcome(const std::vector<char>&)>;

    // For one learner's progress, which must outlive the dialog; store keeps the set.
    explicit PractiseDialog(const Progress& progress, StoreSet store = StorePracticeSet,
                            QWidget* parent = nullptr);
    // For a whole class, whose children's share the dialog asks for too.
    PractiseDialog(ChooseSet choose, StoreSet store, QWidget* parent = nullptr);

    // The characters stored, once accepted.
    const std::vector<char>& Chosen() const { return chosen_; }

  private:
    PractiseDialog(ChooseSet choose, StoreSet store, bool forClass, QWidget* parent);
    void Choose();
    void Store();

    ChooseSet choose_;
    StoreSet store_;
    std::vector<char> chosen_;
    QSpinBox* belowPercent_;
    QSpinBox* sessions_;
    QSpinBox* sharePercent_ = nullptr;  // for a class only
    QLabel* choice_;
    QPushButton* storeButton_;
};
