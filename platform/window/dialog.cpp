// CDialog on a DialogWidget: building the window from its template, modal runs, the default OK
// and cancel, and data exchange.
#include "dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "application.h"
#include "control_widgets.h"
#include "resources.h"
#include "text_bytes.h"
#include "window_state.h"

namespace {

// The template's font: the application's default, which is the classic shell dialog font's
// stand-in, at the template's size.
QFont TemplateFont(const DialogTemplate& layout) {
    QFont font = QApplication::font();
    font.setPointSize(layout.fontPoints);
    // The texts are plain Latin, which needs no shaping; without it a text that changes every
    // second, the clock's, costs little to lay out.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Where the window goes: centred on the screen, or at the template's place in the owner's client
// area (on the screen when there is no owner).
QPoint WindowOrigin(const DialogTemplate& layout, QWidget* widget, CWnd* owner) {
    if (layout.center) {
        QRect screen = widget->screen()->availableGeometry();
        return screen.center() - QPoint(widget->width() / 2, widget->height() / 2);
    }
    QPoint origin = DialogRect(layout.x, layout.y, 0, 0).topLeft();
    WindowState* ownerState = WindowState::Of(owner);
    if (ownerState != nullptr && ownerState->client != nullptr) {
        origin = ownerState->client->mapToGlobal(origin);
    }
    return origin;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}
CDialog::~CDialog() = default;

bool CDialog::BuildWindow(UINT templateId, CWnd* owner) {
    const DialogTemplate* layout = FindDialogTemplate(int(templateId));
    if (layout == nullptr) {
        return false;
    }
    auto state = std::make_unique<WindowState>();
    state->window = this;
    state->topLevel = true;
    auto* widget = new DialogWidget(this);
    state->widget = widget;
    widget->setObjectName(QString::fromStdString(layout->name));
    widget->setWindowTitle(ToolkitText(layout->caption));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (layout->sysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        state->systemMenu = std::make_unique<CMenu>();
        state->systemMenu->AppendMenuA(MF_STRING, SC_CLOSE, "&Close");
    }
    widget->setWindowFlags(flags);
    widget->setFont(TemplateFont(*layout));
    widget->setStyleSheet(LoadedResources().styleSheet);

    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    if (layout->menu != 0) {
        column->setMenuBar(CreateMenuBar(layout->menu, this, widget));
    }
    state->client = new ClientWidget(widget, this);
    state->client->setFixedSize(DialogRect(0, 0, layout->width, layout->height).size());
    column->addWidget(state->client);

    for (const auto& control : layout->controls) {
        state->controls.push_back(WindowState::NewControl(this, control, state->client));
    }

    widget->adjustSize();
    widget->move(WindowOrigin(*layout, widget, owner));
    WindowState::Attach(this, std::move(state));
    return true;
}

void CDialog::Initialise() {
    // A TRUE from OnInitDialog leaves the focus to the dialog manager: the first tab stop.
    if (OnInitDialog()) {
        for (const auto& control : state_->controls) {
            QWidget* child = control->state_->widget;
            if (child->focusPolicy() == Qt::StrongFocus && child->isVisibleTo(state_->widget)) {
                child->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

INT_PTR CDialog::DoModal() {
    CWnd* owner = parent_ != nullptr ? parent_ : AfxGetMainWnd();
    if (owner == this) {
        owner = nullptr;
    }
    if (!BuildWindow(templateId_, owner)) {
        return -1;
    }
    bool ownerWasEnabled = owner != nullptr && owner->IsWindowEnabled();
    if (ownerWasEnabled) {
        owner->EnableWindow(FALSE);
    }
    Initialise();
    if (state_ && !state_->ended) {
        ShowWindow(SW_SHOW);
        QEventLoop loop;
        state_->modalLoop = &loop;
        loop.exec();
    }
    int result = state_ ? state_->modalResult : -1;
    if (ownerWasEnabled) {
        owner->EnableWindow(TRUE);
    }
    state_.reset();
    return result;
}

bool CDialog::Create(UINT templateId, CWnd* parent) {
    parent_ = parent;
    if (!BuildWindow(templateId, nullptr)) {
        return false;
    }
    Initialise();
    if (state_ && FindDialogTemplate(int(templateId))->visible && !state_->ended) {
        ShowWindow(SW_SHOW);
    }
    return true;
}

void CDialog::EndDialog(int result) {
    if (!state_) {
        return;
    }
    state_->ended = true;
    state_->modalResult = result;
    state_->widget->hide();
    if (state_->modalLoop != nullptr) {
        state_->modalLoop->exit(0);
    }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!state_) {
        return FALSE;
    }
    ++state_->exchanging;
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    --state_->exchanging;
    if (!exchange.m_failed) {
        return TRUE;
    }
    if (CWnd* control = GetDlgItem(exchange.m_idLastControl)) {
        control->SetFocus();
        if (auto* line = qobject_cast<QLineEdit*>(WindowState::Of(control)->widget)) {
            line->selectAll();
        }
    }
    return FALSE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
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
    exchange->m_idLastControl = id;
    CWnd* control = exchange->m_pDlgWnd->GetDlgItem(id);
    WindowState* state = WindowState::Of(control);
    if (state == nullptr) {
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        value = control->GetWindowText();
        return;
    }
    // A line or label that shows the text already is left alone: setting it again would lay it
    // out, repaint it and tell input methods and accessibility about it for nothing.
    const QString text = ToolkitText(value);
    if (auto* line = qobject_cast<QLineEdit*>(state->widget)) {
        if (line->text() != text) {
            line->setText(text);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(state->widget)) {
        edit->setPlainText(QString(text).replace("\r\n", "\n"));
    } else if (auto* label = qobject_cast<QLabel*>(state->widget)) {
        if (label->text() != text) {
            label->setText(text);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(state->widget)) {
        button->setText(text);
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
