// The toolkit widgets that carry the framework's behaviour: the dialog's top-level widget and
// client area, the picture button, the controls built from templates, the menu bar, and the
// filter that keeps input from disabled dialogs. They reach their dialog only through the links
// it gives them.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <utility>

#include "resource_script.h"
#include "window_api.h"

// Gives the dialog a message, as the classic window would receive it.
using DialogSender = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

// How a dialog's top-level widget reaches the dialog.
struct DialogLinks {
    DialogSender send;
    // False while the dialog is disabled: it then takes no input of any kind.
    std::function<bool()> takesInput;
    // The system menu as a popup at this screen point.
    std::function<void(const QPoint& where)> showSystemMenu;
};

// A dialog's top-level widget: Escape, the close box, F1 and the context menu reach the dialog
// as the messages their classic counterparts send.
class DialogWidget : public QDialog {
  public:
    explicit DialogWidget(DialogLinks links) : links_(std::move(links)) {}
    bool TakesInput() const { return links_.takesInput(); }

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    DialogLinks links_;
};

// The client area below the menu bar; paint draws on it, as the dialog's WM_PAINT handler.
class ClientWidget : public QWidget {
  public:
    ClientWidget(QWidget* parent, std::function<void(QPainter& painter)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void(QPainter& painter)> paint_;
};

// Push button that shows a bitmap centred, at the size its pixels and device pixel ratio give.
class PictureButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    void SetImage(const QImage& image);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

// The widget of a template's control, named after its id, placed and styled as the template says,
// its text in the user's language (the dialog template's name is the translations' context).
QWidget* CreateControlWidget(const ControlTemplate& control, const std::string& dialogName,
                             QWidget* client);

// Calls notify with BN_CLICKED or EN_CHANGE when the user clicks the button or changes the edit's
// text.
void ConnectNotifications(QWidget* control, std::function<void(UINT code)> notify);

// The menu bar of a menu resource; its items send their commands to the dialog. Null when there
// is no such menu.
QMenuBar* CreateMenuBar(int menuId, const DialogSender& send, QWidget* parent);

// The toolkit's default style for every window, less one picture that no window shows (see the
// source).
QStyle* CreateWindowStyle();

// Installs the application-wide filter by which a disabled dialog takes no input.
void InstallDisabledDialogFilter(QObject* application);
