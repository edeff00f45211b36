// What the layer's handles point at: loaded pictures and icons, painting contexts and menus.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "window_api.h"

struct BitmapObject {
    QImage image;
};

struct IconObject {
    QIcon icon;
};

struct DeviceContext {
    QPainter* painter;
};

struct MenuState {
    struct Item {
        UINT flags;
        UINT_PTR id;
        std::string text;
    };
    std::vector<Item> items;
};

// Icons are drawn at this size, and the system metrics give it.
constexpr int kIconSize = 32;
