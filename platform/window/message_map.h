// Command targets and their message tables: which handler a message, or a control's
// notification, goes to.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "window_api.h"

class CCmdTarget;

// One row of a message table: the message, and for WM_COMMAND the notification code and the
// control or command id.
struct MessageEntry {
    UINT message;
    UINT code;
    UINT id;
    std::function<LRESULT(CCmdTarget&, WPARAM, LPARAM)> handler;
};
using MessageMap = std::vector<MessageEntry>;

class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    // Runs the table's handler for the message; false when the table has none.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

  protected:
    virtual const MessageMap& GetMessageMap() const;
};

// WM_COMMAND with a notification code from a control, or a menu command (code 0).
template <class Target>
MessageEntry Command(UINT code, UINT id, void (Target::*handler)()) {
    return {WM_COMMAND, code, id, [handler](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<Target&>(target).*handler)();
                return 0;
            }};
}

// Any other message; the handler takes nothing, wParam, or wParam and lParam.
template <class Target, class Result, class... Args>
MessageEntry WindowMessage(UINT message, Result (Target::*handler)(Args...)) {
    return {message, 0, 0, [handler](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                auto& self = static_cast<Target&>(target);
                if constexpr (sizeof...(Args) == 0 && std::is_void_v<Result>) {
                    (self.*handler)();
                    return 0;
                } else if constexpr (sizeof...(Args) == 0) {
                    return reinterpret_cast<LRESULT>((self.*handler)());
                } else if constexpr (sizeof...(Args) == 1) {
                    (self.*handler)(static_cast<Args>(wParam)...);
                    return 0;
                } else {
                    (self.*handler)(static_cast<UINT>(wParam), lParam);
                    return 0;
                }
            }};
}
