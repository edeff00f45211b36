// Building a dialog's window from its template, its modal run, painting, the system menu's popup
// and the messages that act on the top-level widget.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_state.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "dialog_units.h"
#include "resources.h"
#include "text_bytes.h"
#include "window_objects.h"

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

}  // namespace

DialogState::DialogState(const DialogTemplate& layout, DialogSender send)
    : WindowState(new DialogWidget(
          {[this](UINT message, WPARAM wParam, LPARAM lParam) { send_(message, wParam, lParam); },
           [this] { return enabled_; }, [this](const QPoint& where) { PopUpSystemMenu(where); }})),
      send_(std::move(send)) {
    QWidget* widget = Widget();
    widget->setObjectName(QString::fromStdString(layout.name));
    widget->setWindowTitle(TranslatedText(layout.name, layout.caption));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (layout.sysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        systemMenu_ = std::make_unique<CMenu>();
        systemMenu_->AppendMenuA(
            MF_STRING, SC_CLOSE,
            ProgramText(QCoreApplication::translate("DialogState", "&Close")).c_str());
    }
    widget->setWindowFlags(flags);
    widget->setFont(TemplateFont(layout));
    widget->setStyleSheet(LoadedResources().styleSheet);

    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    if (layout.menu != 0) {
        column->setMenuBar(CreateMenuBar(layout.menu, send_, widget));
    }
    client_ = new ClientWidget(widget, [this](QPainter& painter) { PaintClient(painter); });
    client_->setFixedSize(DialogRect(0, 0, layout.width, layout.height).size());
    column->addWidget(client_);
}

DialogState::~DialogState() {
    delete Widget();
}

void DialogState::Place(const DialogTemplate& layout, const WindowState* owner) {
    QWidget* widget = Widget();
    widget->adjustSize();
    QPoint origin;
    if (layout.center) {
        QRect screen = widget->screen()->availableGeometry();
        origin = screen.center() - QPoint(widget->width() / 2, widget->height() / 2);
    } else {
        origin = DialogRect(layout.x, layout.y, 0, 0).topLeft();
        if (owner != nullptr) {
            origin = owner->ClientArea()->mapToGlobal(origin);
        }
    }
    widget->move(origin);
}

void DialogState::SetOwner(const WindowState& owner) {
    QWidget* top = owner.Widget()->window();
    top->winId();  // the native windows, which carry the link
    Widget()->winId();
    Widget()->windowHandle()->setTransientParent(top->windowHandle());
}

void DialogState::Dismiss(int result) {
    dismissed_ = true;
    result_ = result;
    Widget()->hide();
    if (modalLoop_ != nullptr) {
        modalLoop_->exit(0);
    }
}

void DialogState::RunModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

std::string DialogState::Text() const {
    return ProgramText(Widget()->windowTitle());
}

void DialogState::SetText(const std::string& text) {
    Widget()->setWindowTitle(ToolkitText(text));
}

bool DialogState::Answer(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case WM_SETICON:
            if (lParam != 0) {
                Widget()->setWindowIcon(reinterpret_cast<HICON>(lParam)->icon);
            }
            *result = 0;
            return true;
        case WM_ICONERASEBKGND:
            if (painter_ != nullptr) {
                painter_->fillRect(client_->rect(), client_->palette().window());
            }
            *result = 1;
            return true;
        default:
            return false;
    }
}

void DialogState::PaintClient(QPainter& painter) {
    painter_ = &painter;
    send_(WM_PAINT, 0, 0);
    painter_ = nullptr;
}

// The system menu's items as a popup; a chosen item is sent as WM_SYSCOMMAND.
void DialogState::PopUpSystemMenu(const QPoint& where) {
    if (!systemMenu_) {
        return;
    }
    QMenu menu;
    for (const auto& item : systemMenu_->Items()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            menu.addAction(ToolkitText(item.text))->setData(QVariant::fromValue(item.id));
        }
    }
    if (QAction* chosen = menu.exec(where)) {
        send_(WM_SYSCOMMAND, chosen->data().value<UINT_PTR>(), 0);
    }
}
