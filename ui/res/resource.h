// Identifiers of the program's dialog templates, controls, commands, menus, icons and strings;
// the templates and the resource table name them, and the framework reads them from here.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialog templates.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDD_MAIN = 102;
constexpr unsigned IDD_SETUP = 129;
constexpr unsigned IDD_REPORT = 130;
constexpr unsigned IDD_MYABOUT = 131;

// Other resources.
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDS_MAX_TIME = 140;
constexpr unsigned IDS_MAX_TIME_TOO_SHORT = 141;
constexpr unsigned IDS_REPORT_HEADING = 142;  // the report's column heading, as the window shows it
constexpr unsigned IDS_COPYRIGHT = 143;
constexpr unsigned IDS_RIGHTS_RESERVED = 144;
constexpr unsigned IDS_CLASS_NOTE = 145;  // Setup's line where the account's classes set values
constexpr unsigned IDR_MAINFRAME = 128;   // the program icon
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

// Setup window controls: the character boxes A-Z and 0-9, then a-z, each range in table order.
constexpr int IDC_SELECT_ALL = 1000;
constexpr int IDC_CLEAR_ALL = 1002;
constexpr int IDC_BOX_A = 1003;
constexpr int IDC_BOX_B = 1004;
constexpr int IDC_BOX_C = 1005;
constexpr int IDC_BOX_D = 1006;
constexpr int IDC_BOX_E = 1007;
constexpr int IDC_BOX_F = 1008;
constexpr int IDC_BOX_G = 1009;
constexpr int IDC_BOX_H = 1010;
constexpr int IDC_BOX_I = 1011;
constexpr int IDC_BOX_J = 1012;
constexpr int IDC_BOX_K = 1013;
constexpr int IDC_BOX_L = 1014;
constexpr int IDC_BOX_M = 1015;
constexpr int IDC_BOX_N = 1016;
constexpr int IDC_BOX_O = 1017;
constexpr int IDC_BOX_P = 1018;
constexpr int IDC_BOX_Q = 1019;
constexpr int IDC_BOX_R = 1020;
constexpr int IDC_BOX_S = 1021;
constexpr int IDC_BOX_T = 1022;
constexpr int IDC_BOX_U = 1023;
constexpr int IDC_BOX_V = 1024;
constexpr int IDC_BOX_W = 1025;
constexpr int IDC_BOX_X = 1026;
constexpr int IDC_BOX_Y = 1027;
constexpr int IDC_BOX_Z = 1028;
constexpr int IDC_BOX_0 = 1029;
constexpr int IDC_BOX_1 = 1030;
constexpr int IDC_BOX_2 = 1031;
constexpr int IDC_BOX_3 = 1032;
constexpr int IDC_BOX_4 = 1033;
constexpr int IDC_BOX_5 = 1034;
constexpr int IDC_BOX_6 = 1035;
constexpr int IDC_BOX_7 = 1036;
constexpr int IDC_BOX_8 = 1037;
constexpr int IDC_BOX_9 = 1038;
constexpr int IDC_PICTURE_BOX = 1039;
constexpr int IDC_SOUND_BOX = 1040;
constexpr int IDC_BOX_SMALL_A = 1041;
constexpr int IDC_BOX_SMALL_B = 1042;
constexpr int IDC_BOX_SMALL_C = 1043;
constexpr int IDC_BOX_SMALL_D = 1044;
constexpr int IDC_BOX_SMALL_E = 1045;
constexpr int IDC_BOX_SMALL_F = 1046;
constexpr int IDC_BOX_SMALL_G = 1047;
constexpr int IDC_BOX_SMALL_H = 1048;
constexpr int IDC_BOX_SMALL_I = 1049;
constexpr int IDC_BOX_SMALL_J = 1050;
constexpr int IDC_BOX_SMALL_K = 1051;
constexpr int IDC_BOX_SMALL_L = 1052;
constexpr int IDC_BOX_SMALL_M = 1053;
constexpr int IDC_BOX_SMALL_N = 1054;
constexpr int IDC_BOX_SMALL_O = 1055;
constexpr int IDC_BOX_SMALL_P = 1056;
constexpr int IDC_BOX_SMALL_Q = 1057;
constexpr int IDC_BOX_SMALL_R = 1058;
constexpr int IDC_BOX_SMALL_S = 1059;
constexpr int IDC_BOX_SMALL_T = 1060;
constexpr int IDC_BOX_SMALL_U = 1061;
constexpr int IDC_BOX_SMALL_V = 1062;
constexpr int IDC_BOX_SMALL_W = 1063;
constexpr int IDC_BOX_SMALL_X = 1064;
constexpr int IDC_BOX_SMALL_Y = 1065;
constexpr int IDC_BOX_SMALL_Z = 1066;
constexpr int IDC_USE_TIMER = 1067;
constexpr int IDC_MAX_TIME = 1068;
constexpr int IDC_CLASS_NOTE = 1070;  // shown only where the account's classes set values

// Report and MyAbout windows.
constexpr int IDC_TEXT = 1001;
