// Dialog units, the templates' measure, in pixels: the fixed base units of the 8-point dialog
// font, 6/4 px across and 13/8 px down, rounded as the classic MulDiv does.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

// A rectangle in dialog units, in pixels: each edge is converted, so the size is that of the
// edges' difference.
QRect DialogRect(int x, int y, int width, int height);
