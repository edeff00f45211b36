// What the framework keeps for each window it built: the widget behind it, and for a dialog its
// controls, timers, system menu, enabled state, data-exchange depth and modal run.
#pragma once

#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "resource_script.h"
#include "window.h"
#include "window_objects.h"

class CDialog;

struct WindowState {
    CWnd* window = nullptr;
    QWidget* widget = nullptr;
    bool topLevel = false;
    // Dialogs.
    QWidget* client = nullptr;  // the area below the menu bar that the controls sit on
    std::vector<std::unique_ptr<CWnd>> controls;
    std::map<UINT_PTR, std::unique_ptr<QTimer>> timers;
    std::unique_ptr<CMenu> systemMenu;
    bool enabled = true;
    int exchanging = 0;
    QEventLoop* modalLoop = nullptr;
    bool ended = false;
    int modalResult = 0;
    QPainter* painter = nullptr;  // while a WM_PAINT handler runs
    // Controls.
    CDialog* dialog = nullptr;
    int id = IDC_STATIC;
    HBITMAP image = nullptr;

    ~WindowState();

    static WindowState* Of(CWnd* window) { return window ? window->state_.get() : nullptr; }

    // Gives the dialog its top-level window state; it counts as open until destroyed.
    static void Attach(CWnd* dialog, std::unique_ptr<WindowState> state);
    // Builds a control of the dialog from its template, on the dialog's client area.
    static std::unique_ptr<CWnd> NewControl(CDialog* dialog, const ControlTemplate& control,
                                            QWidget* client);
    // Destroys every dialog window still open.
    static void CloseAll();

    // Sends a control's notification to its dialog, unless the dialog is exchanging data.
    void Notify(UINT code);
    // Messages the window itself answers; the rest go through the message table.
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The system menu's items as a popup at the given screen point; a chosen item is sent as
    // WM_SYSCOMMAND.
    void ShowSystemMenu(const QPoint& where);
};
