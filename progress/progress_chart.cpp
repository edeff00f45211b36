// Fills the chart's two lines from the progress figures; with many sessions a point stands for
// a day, so the lines stay readable and quick to draw.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_chart.h"

#include <QDateTime>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "calendar.h"

namespace {

constexpr std::size_t kMostSessionPoints = 400;
constexpr int kTimeLabels = 5;

// The local time a report block gave, as the chart's milliseconds: the writer's wall clock taken
// as it reads, with no time zone, so that sessions lie in the order and at the distances their
// blocks show, across clock changes too (a time that a change skipped stays where it reads).
qreal ChartTime(std::int64_t localTime) {
    return static_cast<qreal>(localTime) * 1000;
}

// The wall-clock time at a chart value.
QDateTime WallClock(qreal chartTime) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(chartTime), Qt::UTC);
}

QList<QPointF> ChartPoints(const std::vector<PercentPoint>& line) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const PercentPoint& point : line) {
        points.append({ChartTime(point.localTime), point.percent});
    }
    return points;
}

}  // namespace

// The chart is made with the view: a view made without one makes a chart of its own, which a
// later setChart would leave behind, never deleted.
ProgressChart::ProgressChart(const Progress& progress, QWidget* parent)
    : QChartView(new QChart, parent),
      progress_(progress),
      perDay_(progress.SessionsWithAnswers() > kMostSessionPoints),
      sessions_(new QLineSeries),
      character_(new QLineSeries),
      timeAxis_(new QCategoryAxis),
      percentAxis_(new QValueAxis) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    QChart* chart = this->chart();
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);
    sessions_->setPointsVisible(true);
    character_->setPointsVisible(true);
    chart->addSeries(sessions_);
    chart->addSeries(character_);
    timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    percentAxis_->setRange(0, 100);
    percentAxis_->setLabelFormat("%d %%");
    percentAxis_->setTickCount(6);
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(percentAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {sessions_, character_}) {
        series->attachAxis(timeAxis_);
        series->attachAxis(percentAxis_);
    }
    const QList<QPointF> points = ChartPoints(progress_.SessionLine(perDay_));
    sessions_->setName(perDay_ ? tr("All characters, per day") : tr("All characters, per session"));
    sessions_->replace(points);
    if (!points.isEmpty()) {
        // A day either side, so single points do not sit on the frame.
        const qreal day = kSecondsPerDay * 1000.0;
        // Hours too when the points lie within a few days, or the day labels would repeat; the
        // year when they lie in more than one.
        QString format = points.back().x() - points.front().x() < 4 * day ? "d MMM hh:mm" : "d MMM";
        if (WallClock(points.front().x()).date().year() !=
            WallClock(points.back().x()).date().year()) {
            format.replace("MMM", "MMM yyyy");
        }
        LabelTimes(points.front().x() - day, points.back().x() + day, format);
    }
    ShowCharacter(0);
}

void ProgressChart::LabelTimes(qreal first, qreal last, const QString& format) {
    timeAxis_->setRange(first, last);
    timeAxis_->setStartValue(first);
    for (int label = 0; label < kTimeLabels; ++label) {
        const qreal time = first + label * (last - first) / (kTimeLabels - 1);
        timeAxis_->append(chart()->locale().toString(WallClock(time), format), time);
    }
}

void ProgressChart::ShowCharacter(char letter) {
    if (letter == 0) {
        character_->clear();
        character_->setVisible(false);
        return;
    }
    character_->setName(tr("%1 alone").arg(QChar(letter)));
    character_->replace(ChartPoints(progress_.CharacterLine(letter, perDay_)));
    character_->setVisible(true);
}
