// The dialog framework the program's windows derive from: command targets with message tables,
// windows, dialogs built from templates (modal and modeless), data exchange, menus, painting and
// the application object. The widgets behind them are the layer's own business.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "user.h"

class CCmdTarget;

// One row of a message table: the message, and for WM_COMMAND the notification code and the
// control or command id.
struct MessageEntry {
    UINT message;
    UINT code;
    UINT id;
    std::function<LRESULT(CCmdTarget&, WPARAM, LPARAM)> handler;
};
using MessageMap = std::vector<MessageEntry>;

class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    // Runs the table's handler for the message; false when the table has none.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

  protected:
    virtual const MessageMap& GetMessageMap() const;
};

// WM_COMMAND with a notification code from a control, or a menu command (code 0).
template <class Target>
MessageEntry Command(UINT code, UINT id, void (Target::*handler)()) {
    return {WM_COMMAND, code, id, [handler](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<Target&>(target).*handler)();
                return 0;
            }};
}

// Any other message; the handler takes nothing, wParam, or wParam and lParam.
template <class Target, class Result, class... Args>
MessageEntry WindowMessage(UINT message, Result (Target::*handler)(Args...)) {
    return {message, 0, 0, [handler](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                auto& self = static_cast<Target&>(target);
                if constexpr (sizeof...(Args) == 0 && std::is_void_v<Result>) {
                    (self.*handler)();
                    return 0;
                } else if constexpr (sizeof...(Args) == 0) {
                    return reinterpret_cast<LRESULT>((self.*handler)());
                } else if constexpr (sizeof...(Args) == 1) {
                    (self.*handler)(static_cast<Args>(wParam)...);
                    return 0;
                } else {
                    (self.*handler)(static_cast<UINT>(wParam), lParam);
                    return 0;
                }
            }};
}

struct WindowState;
struct MenuState;

class CMenu {
  public:
    CMenu();
    ~CMenu();
    BOOL AppendMenuA(UINT flags, UINT_PTR id = 0, const char* text = nullptr);

  private:
    friend struct WindowState;
    std::unique_ptr<MenuState> state_;
};

class CWnd : public CCmdTarget {
  public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() { return state_ ? this : nullptr; }
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* SetFocus();
    BOOL ShowWindow(int command);
    BOOL EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    void GetClientRect(RECT* rect) const;
    std::string GetWindowText() const;
    // A timer of the same id is replaced: its next tick comes one new period from now.
    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds, void* callback);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CMenu* GetSystemMenu(BOOL revert);
    HICON SetIcon(HICON icon, BOOL big);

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
    friend struct WindowState;
    friend class CDialog;
    friend class CPaintDC;
    std::unique_ptr<WindowState> state_;
};

class CDialog;

struct CDataExchange {
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CDialog* m_pDlgWnd;
};

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window, initialises it and runs it until EndDialog; the owner window takes no
    // input meanwhile.
    virtual INT_PTR DoModal();
    // Builds the window without an owner; it shows at once when its template is visible.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Hides the window; a modal run returns result.
    void EndDialog(int result);
    // Runs DoDataExchange; notifications from the controls are ignored meanwhile.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

  protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    // IDOK and IDCANCEL commands go to OnOK and OnCancel.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    friend struct WindowState;
    bool BuildWindow(UINT templateId, CWnd* owner);
    void Initialise();

    UINT templateId_;
    CWnd* parent_;
};

// The extended dialog class; nothing of its extensions is used, so it is the plain dialog.
class CDialogEx : public CDialog {
  public:
    using CDialog::CDialog;
};

void DDX_Text(CDataExchange* exchange, int id, std::string& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);

// Painting context of a WM_PAINT handler.
class CPaintDC {
  public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    HDC GetSafeHdc() const { return context_.get(); }

  private:
    std::unique_ptr<DeviceContext> context_;
};

class CWinApp : public CCmdTarget {
  public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;

  protected:
    // The standard Help command's handler: no help content is shipped, so it does nothing.
    void OnHelp();
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
void AfxEnableControlContainer();

// The program's entry: creates the toolkit, runs the application object's InitInstance and
// closes every window left when it returns.
int RunApplication(int argc, char** argv);
