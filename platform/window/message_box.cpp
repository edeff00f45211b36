// MessageBoxA on the toolkit's message box.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>

#include "text_bytes.h"
#include "window.h"
#include "window_state.h"

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    // The box is parented to the owner's widget when the owner has one, and has no parent
    // otherwise.
    QMessageBox box(owner != nullptr && owner->state_ ? owner->state_->Widget() : nullptr);
    box.setWindowTitle(ToolkitText(caption != nullptr ? caption : ""));
    box.setText(ToolkitText(text != nullptr ? text : ""));
    // Only the exclamation bits give a warning icon; every other type shows no icon.
    box.setIcon((type & MB_ICONEXCLAMATION) == MB_ICONEXCLAMATION ? QMessageBox::Warning
                                                                  : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // The box has only an OK button, so every call returns IDOK, whatever buttons type asks for.
    return IDOK;
}
