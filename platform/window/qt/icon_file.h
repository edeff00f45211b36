// Icons from the bytes of an icon file (.ico) whose images are device-independent bitmaps, read
// with the toolkit's own BMP reader: no image plugin is loaded for them.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>

// Each size's deepest image, its 1-bit mask made transparency; an empty icon when the bytes are
// not such a file.
QIcon IconFromFile(const QByteArray& file);
