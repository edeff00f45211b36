// dudevar-progress: the grown-up's view of the drill's reports, as a window in the user's language
// or from a terminal.
#include <QApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "progress_window.h"
#include "report_sources.h"
#include "translations.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status =
            RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr)) {
        return *status;
    }
    QApplication application(argc, argv);
    InstallTranslations();
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QString(":/progress/icon-%1.png").arg(size));
    }
    application.setWindowIcon(icon);

    const std::vector<std::string> paths = ExistingReportPaths();
    ReportReading reading;
    const Outcome read = ReadReportFiles(paths, reading);
    ProgressWindow window(std::move(reading), paths, read.Message());
    window.show();
    return application.exec();
}
