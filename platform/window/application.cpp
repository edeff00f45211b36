// The application object, the framework's global calls and the run of the application.
#include "application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <thread>

#include "control_widgets.h"
#include "window_state.h"

namespace {

CWinApp* theApplication = nullptr;

// The dialogs' font, the classic shell dialog font's stand-in: it has Arial's metrics, which
// Liberation Sans shares, so texts fit the places their templates give them.
constexpr char kShellDialogFamily[] = "Liberation Sans";

}  // namespace

CWinApp::CWinApp(const char*) {
    theApplication = this;
}

CWinApp::~CWinApp() {
    theApplication = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return LoadIconW(nullptr, MAKEINTRESOURCEW(WORD(id)));
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return theApplication;
}

CWnd* AfxGetMainWnd() {
    return theApplication ? theApplication->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return nullptr;
}

void AfxEnableControlContainer() {}

void InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {}

int RunApplication(int argc, char** argv) {
    static int toolkitArgc = argc;
    // Menu bars stay inside their windows, whose sizes count them, even on a desktop that offers a
    // global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication toolkit(toolkitArgc, argv);
    QApplication::setStyle(CreateWindowStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    // A steady text cursor: a blinking one would wake the program twice a second to repaint.
    QApplication::setCursorFlashTime(0);
    // The dialogs' font as the default too: a line edit lays its text out once with the default,
    // before its dialog's font reaches it, and would load a second font for that alone.
    QFont shellFont = QApplication::font();
    shellFont.setFamilies({kShellDialogFamily, shellFont.family()});
    QApplication::setFont(shellFont);
    InstallDisabledDialogFilter(&toolkit);
    // The font database is filled from fontconfig's files at its first use, the first text laid
    // out. A second thread fills it while this one builds the windows; the database is
    // thread-safe, so the first layout waits only for what is left.
    std::thread fillFontDatabase([] { QFontDatabase::families(); });
    if (theApplication != nullptr) {
        theApplication->InitInstance();
    }
    fillFontDatabase.join();
    // Windows still open when the program returns close with it.
    WindowState::CloseAll();
    return 0;
}
