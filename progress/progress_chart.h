// The chart of the percent right per session over time, with the picked character's own line.
#pragma once

#include <QtCharts/QChartView>

#include "progress.h"

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

class ProgressChart : public QChartView {
    Q_OBJECT

  public:
    explicit ProgressChart(QWidget* parent = nullptr);

    // progress must outlive the chart or the next call.
    void SetProgress(const Progress* progress);
    // The character's line, or none with 0.
    void ShowCharacter(char letter);

  private:
    const Progress* progress_ = nullptr;
    bool perDay_ = false;
    QLineSeries* sessions_;
    QLineSeries* character_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* percentAxis_;
};
