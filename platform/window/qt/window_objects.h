// What the layer's handles point at: loaded pictures and icons, and painting contexts.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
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
