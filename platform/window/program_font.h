// The font both programs write in: the drill's windows and the progress view.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the programs' font family, Liberation Sans (with the desktop's default family behind it
// for any character it lacks), the application's default font, at the desktop's size. Call it
// once the toolkit's application object exists.
void UseProgramFont();
