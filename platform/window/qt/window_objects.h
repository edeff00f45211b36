// What the layer's handles point at: loaded pictures and icons, and painting contexts.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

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

// Icons are drawn at this size, and the system metrics give it.
constexpr int kIconSize = 32;
