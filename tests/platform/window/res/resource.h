// Identifiers of the window tests' own templates and resources.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialog templates.
constexpr unsigned IDD_PROBE = 500;
constexpr unsigned IDD_PICTURE = 501;
constexpr unsigned IDD_WITH_MENU = 502;

// The probe dialog: one control of each kind the tests press, type into or exchange data with.
constexpr int IDC_GO = 1000;  // the default push button
constexpr int IDC_LINE = 1001;
constexpr int IDC_NOTES = 1002;  // multi-line edit
constexpr int IDC_OTHER = 1003;
constexpr int IDC_BOX = 1004;

// The picture dialog's button.
constexpr int IDC_PICTURE = 1000;

// The menu of the dialog with a menu bar.
constexpr unsigned IDR_FILE_MENU = 900;
constexpr unsigned ID_FILE_OPEN = 901;
