// The toolkit widgets that carry the framework's behaviour: the dialog's top-level widget and
// client area, the picture button, the controls built from templates, the menu bar, and the
// filter that keeps input from disabled dialogs.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "resource_script.h"
#include "window_api.h"

class CDialog;

// A dialog's top-level widget: Escape, the close box, F1 and the context menu reach the dialog
// as the messages their classic counterparts send.
class DialogWidget : public QDialog {
  public:
    explicit DialogWidget(CDialog* dialog) : dialog_(dialog) {}
    CDialog* dialog() const { return dialog_; }

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    CDialog* dialog_;
};

// The client area below the menu bar; the dialog's WM_PAINT handler draws on it.
class ClientWidget : public QWidget {
  public:
    ClientWidget(QWidget* parent, CDialog* dialog) : QWidget(parent), dialog_(dialog) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CDialog* dialog_;
};

// Push button that shows a bitmap centred at the bitmap's own pixel size.
class PictureButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    void SetImage(const QImage& image);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

// A rectangle in dialog units, in pixels.
QRect DialogRect(int x, int y, int width, int height);

// The widget of a template's control, named after its id, placed and styled as the template says.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* client);

// Calls notify with BN_CLICKED or EN_CHANGE when the user clicks the button or changes the edit's
// text.
void ConnectNotifications(QWidget* control, std::function<void(UINT code)> notify);

// The menu bar of a menu resource; its items send their commands to the dialog. Null when there
// is no such menu.
QMenuBar* CreateMenuBar(int menuId, CDialog* dialog, QWidget* parent);

// The toolkit's default style for every window, less one picture that no window shows (see the
// source).
QStyle* CreateWindowStyle();

// Installs the application-wide filter by which a disabled dialog takes no input.
void InstallDisabledDialogFilter(QObject* application);
