// CDialog on a DialogState: building the window and its controls from the template, modal runs,
// the default OK and cancel, and data exchange.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog.h"

#include <QLineEdit>
#include <set>

#include "application.h"
#include "control_state.h"
#include "control_widgets.h"
#include "dialog_state.h"
#include "resources.h"

namespace {

// Every CDialog whose window is built: BuildWindow adds it, DestroyWindow removes it, and
// DestroyOpenDialogs empties the set when the run ends.
std::set<CDialog*> openDialogs;

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog() {
    // The window goes with the object, which also takes the object out of openDialogs, so the set
    // keeps no pointer to a destroyed dialog.
    DestroyWindow();
}

DialogState* CDialog::Window() const {
    // BuildWindow is where this class fills state_, always with a DialogState, which makes the
    // downcast hold.
    return static_cast<DialogState*>(state_.get());
}

CWnd* CDialog::Owner() const {
    CWnd* owner = parent_ != nullptr ? parent_ : AfxGetMainWnd();
    // A dialog that is itself the main window gets no owner, so DoModal does not disable it and
    // BuildWindow does not make it its own owner.
    return owner != this ? owner : nullptr;
}

BOOL CDialog::BuildWindow(UINT templateId, CWnd* placeIn) {
    const DialogTemplate* layout = FindDialogTemplate(int(templateId));
    if (layout == nullptr) {
        return FALSE;
    }
    DestroyWindow();  // a window built before goes, with its controls
    auto window =
        std::make_unique<DialogState>(*layout, [this](UINT message, WPARAM wParam, LPARAM lParam) {
            SendMessage(message, wParam, lParam);
        });
    for (const auto& control : layout->controls) {
        // Controls are added in template order, which fixes controls_ and so the tab order.
        AddControl(control, layout->name, *window);
    }
    window->Place(*layout, placeIn != nullptr ? placeIn->state_.get() : nullptr);
    if (CWnd* owner = Owner(); owner != nullptr && owner->state_) {
        window->SetOwner(*owner->state_);
    }
    state_ = std::move(window);
    // Added only once state_ holds the window, so every dialog in the set has one to destroy.
    openDialogs.insert(this);
    return TRUE;
}

// A control's notification goes to the dialog, unless the dialog is exchanging data.
void CDialog::AddControl(const ControlTemplate& control, const std::string& dialogName,
                         const DialogState& window) {
    QWidget* widget = CreateControlWidget(control, dialogName, window.Client());
    auto child = std::make_unique<CWnd>();
    child->state_ = std::make_unique<ControlState>(widget, window);
    // The code goes in the high word and the id in the low word: id 1001 with EN_CHANGE gives
    // MAKEWPARAM(1001, EN_CHANGE); lParam is the child CWnd, which lives as long as controls_
    // holds it.
    ConnectNotifications(widget, [this, id = control.id, sender = child.get()](UINT code) {
        DialogState* dialog = Window();
        // While UpdateData runs, DDX_Text's own SetWindowText would otherwise come back as
        // EN_CHANGE; exchanging counts nested exchanges.
        if (dialog != nullptr && dialog->exchanging == 0) {
            SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)),
                        reinterpret_cast<LPARAM>(sender));
        }
    });
    controls_.push_back({control.id, std::move(child)});
}

void CDialog::Initialise() {
    // A TRUE from OnInitDialog leaves the focus to the dialog manager: the first tab stop.
    if (OnInitDialog()) {
        for (const auto& control : controls_) {
            QWidget* child = control.window->state_->Widget();
            // Only controls that take tab focus and are visible in the dialog qualify; when none
            // does, no control gets the focus.
            if (child->focusPolicy() == Qt::StrongFocus && child->isVisibleTo(Window()->Widget())) {
                child->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

INT_PTR CDialog::DoModal() {
    CWnd* owner = Owner();
    if (!BuildWindow(templateId_, owner)) {
        return -1;
    }
    // Only an owner that was enabled is disabled and enabled again, so an owner an outer modal run
    // had disabled stays disabled when this run returns.
    bool ownerWasEnabled = owner != nullptr && owner->IsWindowEnabled();
    if (ownerWasEnabled) {
        owner->EnableWindow(FALSE);
    }
    Initialise();
    // OnInitDialog may have called EndDialog or DestroyWindow; then the window is never shown and
    // there is no modal run.
    if (Window() != nullptr && !Window()->Dismissed()) {
        ShowWindow(SW_SHOW);
        Window()->RunModal();
    }
    // -1 when the window was destroyed during the run; otherwise the result EndDialog gave.
    int result = Window() != nullptr ? Window()->Result() : -1;
    if (ownerWasEnabled) {
        owner->EnableWindow(TRUE);
    }
    // The object stays, so DoModal can build and run the window again.
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    parent_ = parent;
    // A modeless dialog is placed on the screen, not in its parent, but the parent set above is
    // still its owner.
    if (!BuildWindow(templateId, nullptr)) {
        return FALSE;
    }
    Initialise();
    // The template is found again by the same id; BuildWindow has just found it, so it is not null
    // here.
    if (Window() != nullptr && FindDialogTemplate(int(templateId))->visible &&
        !Window()->Dismissed()) {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void CDialog::EndDialog(int result) {
    if (DialogState* window = Window()) {
        window->Dismiss(result);
    }
}

BOOL CDialog::DestroyWindow() {
    if (!state_) {
        return FALSE;
    }
    openDialogs.erase(this);
    controls_.clear();
    state_.reset();
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    DialogState* window = Window();
    if (window == nullptr) {
        return FALSE;
    }
    // A counter rather than a flag, so an UpdateData nested in DoDataExchange does not unmute
    // notifications early.
    ++window->exchanging;
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    --window->exchanging;
    if (!exchange.m_failed) {
        return TRUE;
    }
    // The control DDX touched last is the one whose value failed; when it is IDC_STATIC or no
    // control, focus stays put.
    if (CWnd* control = GetDlgItem(exchange.m_idLastControl)) {
        control->SetFocus();
        if (auto* line = qobject_cast<QLineEdit*>(control->state_->Widget())) {
            line->selectAll();
        }
    }
    return FALSE;
}

CWnd* CDialog::GetDlgItem(int id) const {
    for (const auto& control : controls_) {
        if (control.id == id) {
            return control.window.get();
        }
    }
    return nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL) {
    return Window() != nullptr ? Window()->SystemMenu() : nullptr;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed validation leaves the dialog open.
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only clicks of IDOK and IDCANCEL are handled here; every other message goes to CWnd.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return 0;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return 0;
        }
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void DDX_Text(CDataExchange* exchange, int id, std::string& value) {
    // Set before the lookup, so a failing validation refers to this id even when there is no such
    // control.
    exchange->m_idLastControl = id;
    CWnd* control = exchange->m_pDlgWnd->GetDlgItem(id);
    if (control == nullptr) {
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        value = control->GetWindowText();
    } else {
        control->SetWindowText(value);
    }
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    exchange->m_idLastControl = id;
    CWnd* control = exchange->m_pDlgWnd->GetDlgItem(id);
    if (control == nullptr) {
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        value = int(control->SendMessage(BM_GETCHECK));
    } else {
        control->SendMessage(BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DestroyOpenDialogs() {
    // Each DestroyWindow erases its dialog from the set, so taking the first one again each time
    // avoids an invalidated iterator and the loop ends.
    while (!openDialogs.empty()) {
        (*openDialogs.begin())->DestroyWindow();
    }
}
