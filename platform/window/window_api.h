// Window-system types, message numbers and the free window, picture and icon calls the program
// makes; the classes that wrap windows are in window.h and dialog.h.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "win_types.h"

class CWnd;
struct BitmapObject;
struct IconObject;
struct DeviceContext;

using HWND = CWnd*;
using HANDLE = void*;
using HBITMAP = BitmapObject*;
using HICON = IconObject*;
using HCURSOR = HICON;
using HDC = DeviceContext*;
using HINSTANCE = void*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

struct RECT {
    LONG left, top, right, bottom;
};

// Messages.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_SETIMAGE = 0x00F7;

// Notification codes carried in the high word of WM_COMMAND's wParam.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT BN_SETFOCUS = 6;
constexpr UINT BN_KILLFOCUS = 7;
constexpr UINT EN_CHANGE = 0x0300;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_STATIC = -1;  // a control without an id of its own
constexpr UINT ID_HELP = 0xE146;
constexpr UINT SC_CLOSE = 0xF060;

constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;
constexpr int SW_SHOW = 5;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_LOADFROMFILE = 0x0010;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;

constexpr WORD LOWORD(WPARAM value) {
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(WPARAM value) {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return (WPARAM{high} << 16) | low;
}
inline const wchar_t* MAKEINTRESOURCEW(WORD id) {
    return reinterpret_cast<const wchar_t*>(static_cast<std::uintptr_t>(id));
}

// Loads a BMP file (1, 4, 8, 24 or 32 bits per pixel, RLE too) with LR_LOADFROMFILE; the name is
// the file's path as the host writes it. Returns null when the file is missing, unreadable or cut
// short, or declares a picture larger than 1112 x 880 pixels. Where a screen has more device
// pixels than pixels, the same picture drawn at twice the size, in the file named with "@2x"
// before its extension (letters/A@2x.bmp for letters/A.bmp), is loaded in its place when it
// loads; it shows at the size of the file's own, with twice the detail.
// A bitmap handed to a button with BM_SETIMAGE belongs to the button from then on.
HANDLE LoadImageA(HINSTANCE instance, const char* name, UINT type, int width, int height,
                  UINT flags);
// Icons come from the program's icon resources.
HICON LoadIconW(HINSTANCE instance, const wchar_t* resource);
// Strings come from the program's string resources, in the user's language.
int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int bufferSize);
// text := the string resource of that id (empty when there is none) with each "%1" in it
// replaced by argument.
void AfxFormatString1(std::string& text, UINT id, const char* argument);
int GetSystemMetrics(int index);
// A modal box with one line of text and an OK button, over the owner window (or none); returns
// IDOK when it is closed.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
// A null window takes no message and answers 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void DrawIcon(HDC context, int x, int y, HICON icon);

// Start-up services with nothing to prepare here; kept so start-up reads as it is ordered.
struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
void InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);
