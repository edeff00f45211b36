// Times the progress window from the start of main to the end of its first paint, with the
// report files given, as dudevar-progress would read them, or the teacher's view of a class
// folder; prints the milliseconds and the peak memory, and quits.
// Usage: progress_start_bench FILE... | progress_start_bench --class DIR
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "class_window.h"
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
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf(
                    "start-up to first paint: %lld ms (reading the files: %lld ms), peak memory "
                    "%ld MB\n",
                    static_cast<long long>(clock_.elapsed()),
                    static_cast<long long>(readMilliseconds_), usage.ru_maxrss / 1024);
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
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::unique_ptr<QWidget> window;
    qint64 readMilliseconds = 0;
    if (arguments.size() == 2 && arguments[0] == "--class") {
        ClassReading reading;
        if (const Outcome read = ReadClass(arguments[1], kRecentSessions, reading);
            !read.Worked()) {
            std::fprintf(stderr, "%s\n", read.Message().c_str());
            return 1;
        }
        readMilliseconds = clock.elapsed();
        window = std::make_unique<ClassWindow>(std::move(reading));
    } else {
        ReportFiles files = ReadReportFiles(arguments);
        if (!files.unread.empty()) {
            std::fprintf(stderr, "%s\n", CannotReadText(files.unread.front()).c_str());
            return 1;
        }
        readMilliseconds = clock.elapsed();
        window = std::make_unique<ProgressWindow>(std::move(files));
    }
    FirstPaint firstPaint(clock, readMilliseconds);
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}
