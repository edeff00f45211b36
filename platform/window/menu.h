// CMenu: the items of a window's system menu, which the program appends to and the dialog shows.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "window_api.h"

class CMenu {
  public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        std::string text;
    };

    void AppendMenuA(UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
        items_.push_back({flags, id, text ? text : ""});
    }

    // In the order appended.
    const std::vector<Item>& Items() const { return items_; }

  private:
    std::vector<Item> items_;
};
