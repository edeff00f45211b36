// Identifiers of the program's dialog templates, controls, commands, menus, icons and strings.
#pragma once

// Dialog templates.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDD_MAIN = 102;
constexpr unsigned IDD_SETUP = 129;
constexpr unsigned IDD_REPORT = 130;
constexpr unsigned IDD_MYABOUT = 131;

// Other resources.
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDR_MAINFRAME = 128;  // the program icon
constexpr unsigned IDB_BANNER = 135;
constexpr unsigned IDR_MAINMENU = 136;

// Commands.
constexpr unsigned IDM_ABOUTBOX = 16;  // system menu
constexpr unsigned ID_HELP_ABOUT = 32771;

// Main window controls and its tick timer.
constexpr int IDC_PICTURE = 1000;
constexpr int IDC_ANSWER = 1001;
constexpr int IDC_SETUP = 1002;
constexpr int IDC_CLOCK = 1069;
constexpr unsigned ID_TICK = 101;

// Setup window controls.
constexpr int IDC_SELECT_ALL = 1000;
constexpr int IDC_CLEAR_ALL = 1002;
constexpr int IDC_FIRST_CAPITAL_BOX = 1003;  // 1003-1038: A-Z, then 0-9
constexpr int IDC_PICTURE_BOX = 1039;
constexpr int IDC_SOUND_BOX = 1040;
constexpr int IDC_FIRST_SMALL_BOX = 1041;  // 1041-1066: a-z
constexpr int IDC_USE_TIMER = 1067;
constexpr int IDC_MAX_TIME = 1068;

// Report and MyAbout windows.
constexpr int IDC_TEXT = 1001;
