// What every window does the same way: showing, the focus and timers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_state.h"

WindowState::~WindowState() = default;

void WindowState::Show() {
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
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
    if (top->isVisible() && !top->isActiveWindow()) {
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
