// Message-table lookup: the first row that matches the message (and for WM_COMMAND its code and
// id) handles it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_map.h"

const MessageMap& CCmdTarget::GetMessageMap() const {
    static const MessageMap empty;
    return empty;
}

bool CCmdTarget::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    for (const auto& entry : GetMessageMap()) {
        bool matches =
            entry.message == message &&
            (message != WM_COMMAND || (entry.code == HIWORD(wParam) && entry.id == LOWORD(wParam)));
        if (matches) {
            *result = entry.handler(*this, wParam, lParam);
            return true;
        }
    }
    return false;
}
