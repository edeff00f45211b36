// The chart of the percent right per session over time, with the picked character's own line.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartView>

#include "progress.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

class ProgressChart : public QChartView {
    Q_OBJECT

  public:
    // progress must outlive the chart.
    explicit ProgressChart(const Progress& progress, QWidget* parent = nullptr);

    // The character's line, or none with 0.
    void ShowCharacter(char letter);

  private:
    // Labels the time axis at evenly spaced times from first to last (chart values).
    void LabelTimes(qreal first, qreal last, const QString& format);

    const Progress& progress_;
    const bool perDay_;
    QLineSeries* sessions_;
    QLineSeries* character_;
    QCategoryAxis* timeAxis_;
    QValueAxis* percentAxis_;
};
