// Windows and painting: the framework's CWnd with what the program asks of a window or a
// control, and CPaintDC for WM_PAINT handlers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "menu.h"
#include "message_map.h"

// The toolkit's side of a window, which only the framework's own code sees.
class WindowState;

class CWnd : public CCmdTarget {
  public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The window's handle, or null before it is created and after it is destroyed.
    HWND GetSafeHwnd() { return state_ ? this : nullptr; }
    // Does nothing while the window's top-level window is disabled.
    void SetFocus();
    void ShowWindow(int command);
    void EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    void GetClientRect(RECT* rect) const;
    // A dialog's caption, or a control's text; a multi-line edit's line ends are CR LF here.
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    // A timer of the same id is replaced: its next tick comes one new period from now.
    void SetTimer(UINT_PTR id, UINT milliseconds, void* callback);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetIcon(HICON icon, BOOL big);

    // Handles a message: the message table first, then the window's default processing.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  protected:
    // What a message gets when the message table has no row for it.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of system commands: SC_CLOSE cancels a dialog.
    void OnSysCommand(UINT id, LPARAM lParam);
    // Default painting: the toolkit has already painted the window.
    void OnPaint() {}

  private:
    friend class CDialog;
    friend class CPaintDC;
    friend int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
    // A dialog's window or a control's; null before the window is built and after it is
    // destroyed.
    std::unique_ptr<WindowState> state_;
};

// Painting context of a WM_PAINT handler.
class CPaintDC {
  public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    HDC GetSafeHdc() const { return context_.get(); }

  private:
    std::unique_ptr<DeviceContext> context_;
};
