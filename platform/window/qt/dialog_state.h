// A dialog's window: the top-level widget built from its template, with the menu bar and the
// client area that the dialog's controls go on, its system menu, enabled state, data-exchange
// depth, modal run and painting.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QPainter>
#include <memory>

#include "control_widgets.h"
#include "menu.h"
#include "resource_script.h"
#include "window_state.h"

class DialogState : public WindowState {
  public:
    // Builds the window of the template, its controls left to the dialog, which puts them on
    // Client() and then calls Place. send takes the messages for the dialog.
    DialogState(const DialogTemplate& layout, DialogSender send);
    ~DialogState() override;

    // Sizes the window to its contents and moves it: centred on the screen, or at the template's
    // place in the owner's client area (on the screen without an owner).
    void Place(const DialogTemplate& layout, const WindowState* owner);
    // Makes the window the owner's: the desktop keeps it above the owner's top-level window and
    // treats it as that window's dialog (transient for it; its parent, under Wayland).
    void SetOwner(const WindowState& owner);

    QWidget* Client() const { return client_; }
    // Null when the template asks for none.
    CMenu* SystemMenu() const { return systemMenu_.get(); }
    // Null but while the dialog's WM_PAINT handler runs.
    QPainter* Painter() const { return painter_; }

    // Hides the window; a modal run returns with result.
    void Dismiss(int result);
    bool Dismissed() const { return dismissed_; }
    int Result() const { return result_; }
    // Runs the toolkit's events until Dismiss.
    void RunModal();

    // Nested data exchanges under way: the controls' notifications are not sent meanwhile.
    int exchanging = 0;

    void Enable(bool enable) override { enabled_ = enable; }
    bool IsEnabled() const override { return enabled_; }
    bool TakesInput() const override { return enabled_; }
    QWidget* ClientArea() const override { return client_; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void PaintClient(QPainter& painter);
    void PopUpSystemMenu(const QPoint& where);

    DialogSender send_;
    QWidget* client_ = nullptr;
    std::unique_ptr<CMenu> systemMenu_;
    bool enabled_ = true;
    QEventLoop* modalLoop_ = nullptr;
    bool dismissed_ = false;
    int result_ = 0;
    QPainter* painter_ = nullptr;
};
