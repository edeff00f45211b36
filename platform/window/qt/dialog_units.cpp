// The conversion of dialog units, halves rounded away from zero.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_units.h"

int DialogUnitsToPixelsX(int units) {
    return (units * 6 + (units >= 0 ? 2 : -2)) / 4;
}

int DialogUnitsToPixelsY(int units) {
    return (units * 13 + (units >= 0 ? 4 : -4)) / 8;
}

QRect DialogRect(int x, int y, int width, int height) {
    int left = DialogUnitsToPixelsX(x);
    int top = DialogUnitsToPixelsY(y);
    return QRect(left, top, DialogUnitsToPixelsX(x + width) - left,
                 DialogUnitsToPixelsY(y + height) - top);
}
