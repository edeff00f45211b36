// CWnd on the toolkit's side of its window: focus, showing, enabling, texts, timers and messages;
// CPaintDC and the free window calls.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include "application.h"
#include "dialog_state.h"
#include "window_objects.h"

// Destroying the window destroys its state. For a dialog's top-level state, that also deletes the
// widget and removes the dialog from the open dialogs.
CWnd::CWnd() = default;
CWnd::~CWnd() = default;

void CWnd::SetFocus() {
    if (state_) {
        state_->Focus();
    }
}

// Every command the program gives shows the window (SW_SHOW), raised and active.
void CWnd::ShowWindow(int) {
    if (state_) {
        state_->Show();
    }
}

void CWnd::EnableWindow(BOOL enable) {
    if (state_) {
        state_->Enable(enable != FALSE);
    }
}

// A window without state, whether not yet built or already destroyed, reports FALSE here, as it
// does from IsWindowVisible and IsIconic.
BOOL CWnd::IsWindowEnabled() const {
    return state_ && state_->IsEnabled();
}

BOOL CWnd::IsWindowVisible() const {
    return state_ && state_->Widget()->isVisible();
}

BOOL CWnd::IsIconic() const {
    return state_ && state_->Widget()->isMinimized();
}

// The rectangle is measured from the client area's own corner, so left and top stay 0 and right
// and bottom give its size: a 300 by 200 area gives {0, 0, 300, 200}. With no state or no client
// area, all four are 0.
void CWnd::GetClientRect(RECT* rect) const {
    QWidget* area = state_ ? state_->ClientArea() : nullptr;
    *rect = {0, 0, area ? area->width() : 0, area ? area->height() : 0};
}

std::string CWnd::GetWindowText() const {
    return state_ ? state_->Text() : std::string();
}

void CWnd::SetWindowText(const std::string& text) {
    if (state_) {
        state_->SetText(text);
    }
}

void CWnd::SetTimer(UINT_PTR id, UINT milliseconds, void*) {
    if (state_) {
        // Each tick comes back as WM_TIMER with the timer's id in wParam, through SendMessage, so
        // it takes the same path as any other message. The callback argument is not used.
        state_->SetTimer(id, milliseconds, [this, id] { SendMessage(WM_TIMER, id); });
    }
}

// The window's state gets the first look at a message. Only when it does not answer does the
// message go on to the message table and then to default processing.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!state_) {
        return 0;
    }
    LRESULT result = 0;
    if (state_->Answer(message, wParam, lParam, &result)) {
        return result;
    }
    return WindowProc(message, wParam, lParam);
}

void CWnd::SetIcon(HICON icon, BOOL big) {
    SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Dispatch(message, wParam, lParam, &result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

// Commands that no window handles go to the application object's message table.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // System commands get the default handling, and a WM_COMMAND that no table row took goes on to
    // the application object. Every other message answers 0.
    if (message == WM_SYSCOMMAND) {
        CWnd::OnSysCommand(UINT(wParam), lParam);
    } else if (message == WM_COMMAND && AfxGetApp() != nullptr) {
        AfxGetApp()->Dispatch(message, wParam, lParam, &result);
    }
    return result;
}

void CWnd::OnSysCommand(UINT id, LPARAM) {
    // The low four bits of a system command id are masked off, so 0xF061 counts as SC_CLOSE
    // (0xF060). Closing is then sent as a click on IDCANCEL, with wParam MAKEWPARAM(2, 0) = 2,
    // through the window's own message path.
    if ((id & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    }
}

// Only a dialog's window paints, while its WM_PAINT handler runs.
CPaintDC::CPaintDC(CWnd* window) {
    // A null window, or a control's state, gives a context with a null painter, on which DrawIcon
    // draws nothing.
    auto* dialog = window ? dynamic_cast<DialogState*>(window->state_.get()) : nullptr;
    context_ = std::make_unique<DeviceContext>(DeviceContext{dialog ? dialog->Painter() : nullptr});
}
CPaintDC::~CPaintDC() = default;

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window ? window->SendMessage(message, wParam, lParam) : 0;
}

void DrawIcon(HDC context, int x, int y, HICON icon) {
    if (context != nullptr && context->painter != nullptr && icon != nullptr) {
        context->painter->drawPixmap(x, y, icon->icon.pixmap(kIconSize, kIconSize));
    }
}

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}
