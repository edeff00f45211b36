// Tests of the progress chart on Qt's offscreen platform: sessions in the order and at the
// distances their report blocks show, across a clock change, and a time axis that names the year
// when the sessions lie in more than one.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_chart.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"

namespace {

// A local time as a report block gives it.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60;
}

// One session with one right answer at each time.
std::vector<Session> SessionsAt(const std::vector<std::int64_t>& times) {
    std::vector<Session> sessions;
    for (const std::int64_t time : times) {
        sessions.push_back({time, {{'A', 1, 0}}});
    }
    return sessions;
}

// The process's time zone set to zone for one test, and the one before put back after it.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* before = getenv("TZ")) {
            before_ = before;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (before_) {
            setenv("TZ", before_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> before_;
};

// The time axis's labels as the shown chart draws them: texts that start with a day and a month.
QStringList TimeLabels(const ProgressChart& chart) {
    static const QRegularExpression dayAndMonth("^\\d{1,2} [A-Z][a-z]{2}");
    QStringList labels;
    for (const QGraphicsItem* item : chart.scene()->items()) {
        QString text;
        if (const auto* rich = qgraphicsitem_cast<const QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (const auto* plain = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
            text = plain->text();
        }
        if (dayAndMonth.match(text).hasMatch()) {
            labels.append(text);
        }
    }
    return labels;
}

// On 28 March 2021 Berlin's clocks went from 02:00 to 03:00, so no clock there showed 02:30; a
// report block dated 02:30 comes from a clock that had not changed yet, 40 minutes after the
// 01:50 session and 40 minutes before the 03:10 one, and the chart draws it so.
TEST(ProgressChartTest, SessionsLieWhereTheirBlocksPutThemAcrossAClockChange) {
    const TimeZone berlin("Europe/Berlin");
    const std::vector<std::int64_t> times = {LocalTime(2021, 3, 28, 1, 50),
                                             LocalTime(2021, 3, 28, 2, 30),
                                             LocalTime(2021, 3, 28, 3, 10)};
    const Progress progress(SessionsAt(times));
    const ProgressChart chart(progress);
    const auto* sessions = qobject_cast<QLineSeries*>(chart.chart()->series().at(0));
    ASSERT_EQ(sessions->count(), 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(sessions->at(i).x() - sessions->at(0).x(),
                  static_cast<qreal>(times[i] - times[0]) * 1000)
            << i;
    }
}

TEST(ProgressChartTest, TimeAxisNamesTheYearWhenTheSessionsLieInMoreThanOne) {
    const TimeZone berlin("Europe/Berlin");
    const struct {
        const char* what;
        std::vector<std::int64_t> times;
        bool withYear;
    } cases[] = {
        {"one year", {LocalTime(2013, 3, 5, 9, 7), LocalTime(2013, 11, 20, 17, 0)}, false},
        {"three years", {LocalTime(2012, 12, 30, 9, 0), LocalTime(2014, 1, 2, 9, 0)}, true},
        {"hours across a new year",
         {LocalTime(2012, 12, 31, 23, 0), LocalTime(2013, 1, 1, 1, 0)},
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Progress progress(SessionsAt(test.times));
        ProgressChart chart(progress);
        chart.resize(900, 400);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        const QStringList labels = TimeLabels(chart);
        ASSERT_FALSE(labels.isEmpty());
        static const QRegularExpression year("\\b(19|20)\\d\\d\\b");
        for (const QString& label : labels) {
            EXPECT_EQ(year.match(label).hasMatch(), test.withYear) << label.toStdString();
        }
    }
}

}  // namespace
