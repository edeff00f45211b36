// The framework's widgets on Qt: dialog and client widgets, controls from templates, menu bars
// and the input filters.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>

#include "dialog_units.h"
#include "resources.h"
#include "text_bytes.h"
#include "window_objects.h"

namespace {

// Input from the user in any form: keys and shortcuts, the mouse and its wheel, the context
// menu, drags and drops, input-method text (dead keys, compose), touch, tablet and gestures.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::Gesture:
        case QEvent::GestureOverride:
        case QEvent::NativeGesture:
            return true;
        default:
            return false;
    }
}

// A disabled top-level window takes no input of any kind, and looks as it did (hovering
// highlights nothing either).
class DisabledWindowFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!IsUserInput(event->type())) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        auto* dialog = widget ? dynamic_cast<DialogWidget*>(widget->window()) : nullptr;
        if (dialog == nullptr || dialog->TakesInput()) {
            return false;
        }
        // An accepted override claims the key for the widget, so no shortcut is looked up; the
        // key itself is then filtered as any other. A drag stays refused: the source keeps its
        // data.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        }
        return true;
    }
};

// Enter in a multi-line edit presses the dialog's default button, as in any dialog.
class MultiLineEnterFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        auto* dialog = static_cast<QWidget*>(target)->window();
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->isDefault()) {
                button->click();
                return true;
            }
        }
        return false;
    }
};

QWidget* NewMultiLineEdit(const ControlTemplate& control, const QString& text, QWidget* parent) {
    auto* edit = new QPlainTextEdit(text, parent);
    edit->setReadOnly(control.style.readOnly);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(control.style.hScroll || control.style.autoHScroll
                              ? QPlainTextEdit::NoWrap
                              : QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(control.style.vScroll ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(control.style.hScroll ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    edit->installEventFilter(new MultiLineEnterFilter(edit));
    if (!control.style.border) {
        edit->setFrameShape(QFrame::NoFrame);
    }
    return edit;
}

QWidget* NewControlWidget(const ControlTemplate& control, const std::string& dialogName,
                          QWidget* parent) {
    QString text = TranslatedText(dialogName, control.text);
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new PictureButton(control.style.bitmap ? QString() : text, parent);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::AutoCheckBox:
            return new QCheckBox(text, parent);
        case ControlKind::Edit:
            if (control.style.multiLine) {
                return NewMultiLineEdit(control, text, parent);
            } else {
                auto* edit = new QLineEdit(text, parent);
                edit->setReadOnly(control.style.readOnly);
                edit->setFrame(control.style.border);
                return edit;
            }
        case ControlKind::LeftText: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::StaticIcon: {
            auto* label = new QLabel(parent);
            if (HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(WORD(control.image)))) {
                label->setPixmap(icon->icon.pixmap(kIconSize, kIconSize));
            }
            return label;
        }
        case ControlKind::StaticBitmap: {
            auto* label = new QLabel(parent);
            label->setPixmap(QPixmap(BitmapResourceFile(control.image)));
            return label;
        }
    }
    return new QWidget(parent);
}

}  // namespace

void DialogWidget::reject() {
    links_.send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// The close box and Alt+F4 arrive as the system menu's Close.
void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (links_.takesInput()) {
        links_.send(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        links_.send(WM_COMMAND, ID_HELP, 0);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The right-click menu stands in for the system menu.
void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    links_.showSystemMenu(event->globalPos());
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    paint_(painter);
}

void PictureButton::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (image_.isNull()) {
        return;
    }
    // The picture's size is its pixels' at its own ratio, whatever the screen's: where the two
    // differ it is scaled, smoothly.
    const QSizeF size = image_.deviceIndependentSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size),
        image_);
}

QWidget* CreateControlWidget(const ControlTemplate& control, const std::string& dialogName,
                             QWidget* client) {
    QWidget* widget = NewControlWidget(control, dialogName, client);
    widget->setObjectName(QString::fromStdString(control.name));
    widget->setGeometry(DialogRect(control.x, control.y, control.width, control.height));
    bool focusable = control.kind != ControlKind::LeftText &&
                     control.kind != ControlKind::StaticIcon &&
                     control.kind != ControlKind::StaticBitmap;
    if (focusable) {
        widget->setFocusPolicy(control.style.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    widget->setVisible(control.style.visible);
    return widget;
}

void ConnectNotifications(QWidget* control, std::function<void(UINT code)> notify) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, [notify] { notify(BN_CLICKED); });
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(line, &QLineEdit::textChanged, [notify] { notify(EN_CHANGE); });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, [notify] { notify(EN_CHANGE); });
    }
}

QMenuBar* CreateMenuBar(int menuId, const DialogSender& send, QWidget* parent) {
    const MenuTemplate* menu = FindMenu(menuId);
    if (menu == nullptr) {
        return nullptr;
    }
    auto* bar = new QMenuBar(parent);
    bar->setFont(parent->font());  // the dialog's: one font fewer to load than the theme's
    for (const auto& popup : menu->popups) {
        QMenu* drop = bar->addMenu(TranslatedText(kResourceTableContext, popup.text));
        for (const auto& item : popup.items) {
            QAction* action = drop->addAction(TranslatedText(kResourceTableContext, item.text));
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            QObject::connect(action, &QAction::triggered, [action, send, item] {
                action->setChecked(item.checked);  // the template's check mark stays
                send(WM_COMMAND, MAKEWPARAM(WORD(item.command), 0), 0);
            });
        }
    }
    return bar;
}

QStyle* CreateWindowStyle() {
    // A menu bar makes its overflow button at once, and the default style then decodes that
    // button's icon from six PNG files: about 1 ms and 100 KB at every start. The menu bars of
    // these fixed-size windows never overflow, so the button is never shown and needs no icon.
    class WindowStyle : public QProxyStyle {
      public:
        QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                           const QWidget* widget) const override {
            if (pixmap == SP_ToolBarHorizontalExtensionButton) {
                return QIcon();
            }
            return QProxyStyle::standardIcon(pixmap, option, widget);
        }
    };
    return new WindowStyle;
}

void InstallDisabledDialogFilter(QObject* application) {
    application->installEventFilter(new DisabledWindowFilter(application));
}
