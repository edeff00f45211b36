// Fills the chart's two lines from the progress figures; with many sessions a point stands for
// a day, so the lines stay readable and quick to draw.
#include "progress_chart.h"

#include <QDateTime>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "calendar.h"

namespace {

constexpr std::size_t kMostSessionPoints = 400;
constexpr qint64 kJulianDayOf1970 = 2440588;

// The local time a report block gave, as the chart's milliseconds.
qreal ChartTime(std::int64_t localTime) {
    const std::int64_t day = LocalDay(localTime);
    const QDateTime time(QDate::fromJulianDay(kJulianDayOf1970 + day),
                         QTime::fromMSecsSinceStartOfDay(
                             static_cast<int>((localTime - day * kSecondsPerDay) * 1000)));
    return static_cast<qreal>(time.toMSecsSinceEpoch());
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

ProgressChart::ProgressChart(const Progress& progress, QWidget* parent)
    : QChartView(parent),
      progress_(progress),
      perDay_(progress.SessionsWithAnswers() > kMostSessionPoints),
      sessions_(new QLineSeries),
      character_(new QLineSeries),
      timeAxis_(new QDateTimeAxis),
      percentAxis_(new QValueAxis) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    QChart* chart = new QChart;
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);
    sessions_->setPointsVisible(true);
    character_->setPointsVisible(true);
    chart->addSeries(sessions_);
    chart->addSeries(character_);
    timeAxis_->setTickCount(5);
    percentAxis_->setRange(0, 100);
    percentAxis_->setLabelFormat("%d %%");
    percentAxis_->setTickCount(6);
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(percentAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {sessions_, character_}) {
        series->attachAxis(timeAxis_);
        series->attachAxis(percentAxis_);
    }
    setChart(chart);
    const QList<QPointF> points = ChartPoints(progress_.SessionLine(perDay_));
    sessions_->setName(perDay_ ? tr("All characters, per day") : tr("All characters, per session"));
    sessions_->replace(points);
    if (!points.isEmpty()) {
        // A day either side, so single points do not sit on the frame.
        const qreal day = kSecondsPerDay * 1000.0;
        // Hours too when the points lie within a few days, or the day labels would repeat.
        timeAxis_->setFormat(points.back().x() - points.front().x() < 4 * day ? "d MMM hh:mm"
                                                                              : "d MMM");
        timeAxis_->setRange(
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(points.front().x() - day)),
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(points.back().x() + day)));
    }
    ShowCharacter(0);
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
