// "Practise these": the characters below a share right over their latest sessions, shown with
// the threshold and the number of sessions to adjust, then stored as the drill's enabled set.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

#include "progress.h"

class QLabel;
class QPushButton;
class QSpinBox;

class PractiseDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PractiseDialog(const Progress& progress, QWidget* parent = nullptr);

    // The characters stored, once accepted.
    const std::vector<char>& Chosen() const { return chosen_; }

  private:
    void Choose();
    void Store();

    const Progress& progress_;
    std::vector<char> chosen_;
    QSpinBox* belowPercent_;
    QSpinBox* sessions_;
    QLabel* choice_;
    QPushButton* storeButton_;
};
