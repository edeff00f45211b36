// The run of the application: the toolkit set up for the windows in the user's language, the
// application object's InitInstance, and the windows left open closed before the toolkit goes.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontDatabase>

#include <thread>

#include "application.h"
#include "control_widgets.h"
#include "dialog.h"
#include "program_font.h"
#include "translations.h"

int RunApplication(int argc, char** argv) {
    static int toolkitArgc = argc;
    // Menu bars stay inside their windows, whose sizes count them, even on a desktop that offers a
    // global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication toolkit(toolkitArgc, argv);
    InstallTranslations();
    QApplication::setStyle(CreateWindowStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    // A steady text cursor: a blinking one would wake the program twice a second to repaint.
    QApplication::setCursorFlashTime(0);
    // The dialogs' font family as the default too: a line edit lays its text out once with the
    // default, before its dialog's font reaches it, and would load a second font for that alone.
    UseProgramFont();
    InstallDisabledDialogFilter(&toolkit);
    // The font database is filled from fontconfig's files at its first use, the first text laid
    // out. A second thread fills it while this one builds the windows; the database is
    // thread-safe, so the first layout waits only for what is left.
    std::thread fillFontDatabase([] { QFontDatabase::families(); });
    if (AfxGetApp() != nullptr) {
        AfxGetApp()->InitInstance();
    }
    fillFontDatabase.join();
    // Windows still open when the program returns close with it.
    DestroyOpenDialogs();
    return 0;
}
