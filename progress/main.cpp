// dudevar-progress: the grown-up's view of the drill's reports, as a window in the user's language
// or from a terminal.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "class_window.h"
#include "command_line.h"
#include "program_font.h"
#include "progress_window.h"
#include "report_sources.h"
#include "translations.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = RunCommandLine(arguments, std::cout, std::cerr)) {
        return *status;
    }
    QApplication application(argc, argv);
    InstallTranslations();
    UseProgramFont();  // the drill's font family, on every install
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QString(":/progress/icon-%1.png").arg(size));
    }
    application.setWindowIcon(icon);

    if (const std::optional<std::string> folder = ClassToShow(arguments)) {
        if (!ShowClassWindow(QString::fromStdString(*folder), nullptr)) {
            return 1;
        }
        return application.exec();
    }
    ProgressWindow window(ReadReportFiles(ExistingReportPaths()));
    QObject::connect(&window, &ProgressWindow::classChosen,
                     [&window](const QString& folder) { ShowClassWindow(folder, &window); });
    window.show();
    return application.exec();
}
