// CWnd on the widget behind it: focus, showing, enabling, texts, timers and messages; CMenu,
// CPaintDC and the free window calls.
#include "window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "application.h"
#include "control_widgets.h"
#include "dialog.h"
#include "text_bytes.h"
#include "window_state.h"

CMenu::CMenu() : state_(std::make_unique<MenuState>()) {}
CMenu::~CMenu() = default;

void CMenu::AppendMenuA(UINT flags, UINT_PTR id, const char* text) {
    state_->items.push_back({flags, id, text ? text : ""});
}

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

CWnd* CWnd::GetDlgItem(int id) const {
    if (!state_) {
        return nullptr;
    }
    for (const auto& control : state_->controls) {
        if (control->state_->id == id) {
            return control.get();
        }
    }
    return nullptr;
}

void CWnd::SetFocus() {
    if (!state_) {
        return;
    }
    QWidget* top = state_->widget->window();
    auto* dialog = dynamic_cast<DialogWidget*>(top);
    if (dialog != nullptr && !dialog->dialog()->IsWindowEnabled()) {
        return;
    }
    if (state_->widget->hasFocus()) {
        return;  // moving it again would only make the toolkit re-polish the widget
    }
    // Focus moved to another top-level window activates that window.
    if (top->isVisible() && !top->isActiveWindow()) {
        top->activateWindow();
    }
    state_->widget->setFocus(Qt::OtherFocusReason);
}

// Every command the program gives shows the window (SW_SHOW), raised and active.
void CWnd::ShowWindow(int) {
    if (!state_) {
        return;
    }
    state_->widget->show();
    state_->widget->raise();
    state_->widget->activateWindow();
}

void CWnd::EnableWindow(BOOL enable) {
    if (!state_) {
        return;
    }
    if (state_->topLevel) {
        state_->enabled = enable != FALSE;
    } else {
        state_->widget->setEnabled(enable != FALSE);
    }
}

BOOL CWnd::IsWindowEnabled() const {
    if (!state_) {
        return FALSE;
    }
    return state_->topLevel ? state_->enabled : state_->widget->isEnabled();
}

BOOL CWnd::IsWindowVisible() const {
    return state_ && state_->widget->isVisible();
}

BOOL CWnd::IsIconic() const {
    return state_ && state_->widget->isMinimized();
}

void CWnd::GetClientRect(RECT* rect) const {
    QWidget* area = state_ ? (state_->client ? state_->client : state_->widget) : nullptr;
    *rect = {0, 0, area ? area->width() : 0, area ? area->height() : 0};
}

std::string CWnd::GetWindowText() const {
    if (!state_) {
        return {};
    }
    QWidget* widget = state_->widget;
    if (state_->topLevel) {
        return ProgramText(widget->windowTitle());
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return ProgramText(line->text());
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        return ProgramText(text->toPlainText().replace('\n', "\r\n"));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return ProgramText(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return ProgramText(label->text());
    }
    return {};
}

void CWnd::SetTimer(UINT_PTR id, UINT milliseconds, void*) {
    if (!state_) {
        return;
    }
    auto& timer = state_->timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { SendMessage(WM_TIMER, id); });
    }
    timer->start(int(milliseconds));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return state_ ? state_->Handle(message, wParam, lParam) : 0;
}

CMenu* CWnd::GetSystemMenu(BOOL) {
    return state_ ? state_->systemMenu.get() : nullptr;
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
    if (message == WM_SYSCOMMAND) {
        CWnd::OnSysCommand(UINT(wParam), lParam);
    } else if (message == WM_COMMAND && AfxGetApp() != nullptr) {
        AfxGetApp()->Dispatch(message, wParam, lParam, &result);
    }
    return result;
}

void CWnd::OnSysCommand(UINT id, LPARAM) {
    if ((id & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    }
}

CPaintDC::CPaintDC(CWnd* window)
    : context_(std::make_unique<DeviceContext>(
          DeviceContext{WindowState::Of(window) ? WindowState::Of(window)->painter : nullptr})) {}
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
