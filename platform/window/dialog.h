// Dialogs built from templates, modal and modeless, their controls, default OK and cancel, data
// exchange between members and controls, and the one-instance modeless dialogs of the program.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "window.h"

class CDialog;
class DialogState;
struct ControlTemplate;

struct CDataExchange {
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CDialog* m_pDlgWnd;
    int m_idLastControl = IDC_STATIC;  // the control exchanged last
    BOOL m_failed = FALSE;

    // A validation of the value just exchanged refused it (and has said why): the exchange
    // fails, and the control exchanged last gets the focus with its text selected.
    void Fail() { m_failed = TRUE; }
};

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // A dialog belongs to its owner, the parent it was given, else the application's main
    // window: the desktop keeps it above that window.

    // Builds the window, placed in its owner's client area, initialises it and runs it until
    // EndDialog; the owner takes no input meanwhile. Returns EndDialog's result, or -1 when the
    // window cannot be built.
    virtual INT_PTR DoModal();
    // Builds the window, placed on the screen; it shows at once when its template is visible.
    // FALSE when there is no such template.
    [[nodiscard]] BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Hides the window; a modal run returns result.
    void EndDialog(int result);
    // Destroys the window with its controls; the object stays, and may build it again. FALSE
    // when there is no window.
    BOOL DestroyWindow();
    // Runs DoDataExchange; notifications from the controls are ignored meanwhile. FALSE when a
    // validation failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The control of that id, or null.
    CWnd* GetDlgItem(int id) const;
    // Null when the template has no system menu.
    CMenu* GetSystemMenu(BOOL revert);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

  protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    // IDOK and IDCANCEL commands go to OnOK and OnCancel.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Control {
        int id;
        std::unique_ptr<CWnd> window;
    };

    // The owner: the parent, else the application's main window; null for the main window.
    CWnd* Owner() const;
    // Builds the window of the template, placed in placeIn's client area (on the screen when
    // null), and makes it the owner's.
    BOOL BuildWindow(UINT templateId, CWnd* placeIn);
    void AddControl(const ControlTemplate& control, const std::string& dialogName,
                    const DialogState& window);
    void Initialise();
    // The dialog's window, or null.
    DialogState* Window() const;

    UINT templateId_;
    CWnd* parent_;
    std::vector<Control> controls_;  // in creation order, which is the tab order
};

// The extended dialog class; nothing of its extensions is used, so it is the plain dialog.
class CDialogEx : public CDialog {
  public:
    using CDialog::CDialog;
};

// A member text with the control's text; a multi-line edit's line ends are CR LF on the member's
// side.
void DDX_Text(CDataExchange* exchange, int id, std::string& value);
// A member with a check box: 1 checked, anything else unchecked.
void DDX_Check(CDataExchange* exchange, int id, int& value);

// A modeless dialog that lives from its first use until the process ends: the first call makes
// the object, keeps it in `window`, builds its window from the template (with no parent) and then
// runs prepare on it; later calls return the same dialog. When the window cannot be built the
// object goes again and the call returns null, so the next use tries anew.
template <class Dialog, class Prepare>
Dialog* ModelessOnce(Dialog*& window, UINT templateId, Prepare prepare) {
    if (window == nullptr) {
        window = new Dialog();
        if (!window->Create(templateId, nullptr)) {
            delete window;
            window = nullptr;
            return nullptr;
        }
        prepare(*window);
    }
    return window;
}

template <class Dialog>
Dialog* ModelessOnce(Dialog*& window, UINT templateId) {
    return ModelessOnce(window, templateId, [](Dialog&) {});
}

// Destroys the windows of the dialogs still open, such as those ModelessOnce keeps: the
// application's run does so when it ends, while the toolkit is still there.
void DestroyOpenDialogs();
