// Times the progress window from the start of main to the end of its first paint, with the
// report files given, as dudevar-progress would read them; prints the milliseconds and quits.
// Usage: progress_start_bench FILE...
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "progress_window.h"
#include "report_sources.h"

namespace {

// Reports the time at the end of the watched window's first paint, then quits.
class FirstPaint : public QObject {
  public:
    FirstPaint(const QElapsedTimer& clock, qint64 readMilliseconds)
        : clock_(clock), readMilliseconds_(readMilliseconds) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Runs once the paint in progress, the window's children's included, is done.
            QTimer::singleShot(0, [this] {
                std::printf("start-up to first paint: %lld ms (reading the files: %lld ms)\n",
                            static_cast<long long>(clock_.elapsed()),
                            static_cast<long long>(readMilliseconds_));
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& clock_;
    qint64 readMilliseconds_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    ReportFiles files = ReadReportFiles(std::vector<std::string>(argv + 1, argv + argc));
    if (!files.unread.empty()) {
        std::fprintf(stderr, "%s\n", CannotReadText(files.unread.front()).c_str());
        return 1;
    }
    const qint64 readMilliseconds = clock.elapsed();
    ProgressWindow window(std::move(files));
    FirstPaint firstPaint(clock, readMilliseconds);
    window.installEventFilter(&firstPaint);
    window.show();
    return application.exec();
}
