// What every window does the same way: showing, the focus and timers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_state.h"

#include <QGuiApplication>

namespace {

// Under Wayland only the compositor moves the activation from window to window: it gives it to a
// window that shows, and takes a request from the program (an activation token) as the window
// asking for attention, which desktops show by marking it urgent. So the program asks for it only
// where it may take it itself, as under X11.
bool MayActivateWindows() {
    static const bool may = !QGuiApplication::platformName().startsWith("wayland");
    return may;
}

}  // namespace

WindowState::~WindowState() = default;

void WindowState::Show() {
    widget_->show();
    widget_->raise();
    if (MayActivateWindows()) {
        widget_->activateWindow();
    }
}

void WindowState::Focus() {
    if (!TakesInput()) {
        return;
    }
    if (widget_->hasFocus()) {
        return;  // moving it again would only make the toolkit re-polish the widget
    }
    // Focus moved to another top-level window activates that window.
    QWidget* top = widget_->window();
    if (top->isVisible() && !top->isActiveWindow() && MayActivateWindows()) {
        top->activateWindow();
    }
    widget_->setFocus(Qt::OtherFocusReason);
}

void WindowState::SetTimer(UINT_PTR id, UINT milliseconds, std::function<void()> tick) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
    }
    timer->start(int(milliseconds));
}
