// The toolkit's side of a window the framework built: the widget behind it and its timers, with
// what a dialog's top-level window (dialog_state.h) and a control on it (control_state.h) each do
// their own way.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "window_api.h"

class WindowState {
  public:
    explicit WindowState(QWidget* widget) : widget_(widget) {}
    virtual ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    QWidget* Widget() const { return widget_; }

    // Shown, raised and, where the program may activate windows, active.
    void Show();
    // Takes the focus, activating its top-level window where the program may activate windows;
    // does nothing while that window takes no input.
    void Focus();
    // Starts the timer of that id, which calls tick at every period. A timer of the same id is
    // replaced: its next tick comes one new period from now, and it keeps its first tick call.
    void SetTimer(UINT_PTR id, UINT milliseconds, std::function<void()> tick);

    virtual void Enable(bool enable) = 0;
    virtual bool IsEnabled() const = 0;
    // False while the top-level window is disabled.
    virtual bool TakesInput() const = 0;
    // The area the window's contents go in.
    virtual QWidget* ClientArea() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Answers a message that acts on the widget itself, putting its result in result; false for
    // every other message.
    virtual bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;

  private:
    QWidget* widget_;
    std::map<UINT_PTR, std::unique_ptr<QTimer>> timers_;
};
