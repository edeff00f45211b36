// A control's window: the widget built from its template on the dialog's client area, and the
// picture a button was given.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "dialog_state.h"
#include "window_objects.h"

class ControlState : public WindowState {
  public:
    ControlState(QWidget* widget, const DialogState& dialog)
        : WindowState(widget), dialog_(dialog) {}

    void Enable(bool enable) override { Widget()->setEnabled(enable); }
    bool IsEnabled() const override { return Widget()->isEnabled(); }
    bool TakesInput() const override { return dialog_.IsEnabled(); }
    QWidget* ClientArea() const override { return Widget(); }
    std::string Text() const override;
    // A line or label that shows the text already is left alone: setting it again would lay it
    // out, repaint it and tell input methods and accessibility about it for nothing.
    void SetText(const std::string& text) override;
    bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    const DialogState& dialog_;
    std::unique_ptr<BitmapObject> image_;
};
