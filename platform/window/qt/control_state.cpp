// A control's text by the kind of its widget, and the button and check box messages.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_state.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "control_widgets.h"
#include "text_bytes.h"

// A multi-line edit's line ends are CR LF on the program's side.
std::string ControlState::Text() const {
    // The widget's kind is tried in turn: line edit, multi-line edit, button, then label. A widget
    // of none of these gives an empty string.
    QWidget* widget = Widget();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return ProgramText(line->text());
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        // The edit's text has LF line ends, and each becomes CR LF, so "a\nb" is returned as
        // "a\r\nb".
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

void ControlState::SetText(const std::string& value) {
    const QString text = ToolkitText(value);
    QWidget* widget = Widget();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() != text) {
            line->setText(text);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // This is the reverse of Text: CR LF pairs become LF. The edit is set even when its text
        // is unchanged.
        edit->setPlainText(QString(text).replace("\r\n", "\n"));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != text) {
            label->setText(text);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

bool ControlState::Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case BM_SETIMAGE:
            if (auto* button = dynamic_cast<PictureButton*>(Widget());
                button && wParam == IMAGE_BITMAP) {
                // image_ takes ownership of the handle and deletes the picture set before it. An
                // lParam of zero gives null and clears the picture.
                image_.reset(reinterpret_cast<HBITMAP>(lParam));
                button->SetImage(image_ ? image_->image : QImage());
            }
            *result = 0;
            return true;
        case BM_SETCHECK:
            if (auto* box = qobject_cast<QCheckBox*>(Widget())) {
                // Any wParam other than BST_CHECKED unchecks the box.
                box->setChecked(wParam == BST_CHECKED);
            }
            *result = 0;
            return true;
        case BM_GETCHECK: {
            auto* box = qobject_cast<QCheckBox*>(Widget());
            *result = box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
            return true;
        }
        default:
            // Other messages are not answered here, and false leaves them to the caller.
            return false;
    }
}
