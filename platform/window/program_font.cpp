// The programs' font made the toolkit's default.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_font.h"

#include <QApplication>
#include <QFont>

namespace {

// The classic shell dialog font's stand-in: it has Arial's metrics, which Liberation Sans shares,
// so texts fit the places the dialog templates give them. A desktop with only these fonts would
// otherwise give its default family to Liberation Mono.
constexpr char kProgramFamily[] = "Liberation Sans";

}  // namespace

// A font made here, not a copy of the toolkit's default: under Wayland the toolkit makes its
// default before it knows the screen, at 100 dpi rather than the screen's 96, and a copy keeps
// that. Text measured with it but drawn on a window, as a chart measures its axis labels, would
// then need more room than it takes, and the chart would shorten the labels to "...".
void UseProgramFont() {
    const QFont desktop = QApplication::font();
    QFont font(QStringList{kProgramFamily, desktop.family()});
    if (desktop.pointSizeF() > 0) {
        font.setPointSizeF(desktop.pointSizeF());
    } else {
        font.setPixelSize(desktop.pixelSize());
    }
    QApplication::setFont(font);
}
