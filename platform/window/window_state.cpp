// Per-window state: the messages that act on the widgets themselves, control notifications,
// the system menu's popup, and the list of open dialogs.
#include "window_state.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <set>

#include "control_widgets.h"
#include "dialog.h"
#include "text_bytes.h"

namespace {

// Holds the dialogs whose top-level state is attached. A top-level state's destructor erases its
// dialog, and CloseAll empties the set that way.
std::set<CWnd*> openDialogs;

}  // namespace

WindowState::~WindowState() {
    delete image;
    controls.clear();
    timers.clear();
    // Only a dialog's top-level state deletes its widget and leaves the open set; a control's
    // state does neither.
    if (topLevel) {
        openDialogs.erase(window);
        delete widget;
    }
}

// The state must be top-level. Only then does its destructor erase the dialog from openDialogs,
// which CloseAll needs in order to end its loop.
void WindowState::Attach(CWnd* dialog, std::unique_ptr<WindowState> state) {
    dialog->state_ = std::move(state);
    openDialogs.insert(dialog);
}

std::unique_ptr<CWnd> WindowState::NewControl(CDialog* dialog, const ControlTemplate& control,
                                              QWidget* client) {
    auto window = std::make_unique<CWnd>();
    window->state_ = std::make_unique<WindowState>();
    WindowState* state = window->state_.get();
    state->window = window.get();
    state->dialog = dialog;
    state->id = control.id;
    state->widget = CreateControlWidget(control, client);
    ConnectNotifications(state->widget, [state](UINT code) { state->Notify(code); });
    return window;
}

void WindowState::CloseAll() {
    // Each reset runs the state's destructor, which erases the entry, so the set shrinks by one
    // each time and begin() is taken afresh.
    while (!openDialogs.empty()) {
        (*openDialogs.begin())->state_.reset();
    }
}

void WindowState::Notify(UINT code) {
    WindowState* owner = Of(dialog);
    // Notifications that arrive while the dialog is exchanging data, or after its state is gone,
    // are dropped, not queued. wParam carries the id in the low word and the code in the high
    // word: id 1001 with EN_CHANGE (0x300) gives 0x030003E9.
    if (owner == nullptr || owner->exchanging > 0) {
        return;
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)),
                        reinterpret_cast<LPARAM>(window));
}

LRESULT WindowState::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_SETIMAGE:
            if (auto* button = dynamic_cast<PictureButton*>(widget);
                button && wParam == IMAGE_BITMAP) {
                // The button takes the new bitmap and deletes the one it held, and a null lParam
                // clears the picture. Other widgets, or another image type, take no ownership of
                // the bitmap.
                delete image;
                image = reinterpret_cast<HBITMAP>(lParam);
                button->SetImage(image ? image->image : QImage());
            }
            return 0;
        case BM_SETCHECK:
            if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                box->setChecked(wParam == BST_CHECKED);
            }
            return 0;
        case BM_GETCHECK: {
            auto* box = qobject_cast<QCheckBox*>(widget);
            return box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        }
        case WM_SETICON:
            if (topLevel && lParam != 0) {
                widget->setWindowIcon(reinterpret_cast<HICON>(lParam)->icon);
            }
            return 0;
        case WM_ICONERASEBKGND:
            if (painter != nullptr) {
                painter->fillRect(client->rect(), client->palette().window());
            }
            // Answered 1 whether or not a painter is set.
            return 1;
        default:
            return window->WindowProc(message, wParam, lParam);
    }
}

void WindowState::ShowSystemMenu(const QPoint& where) {
    if (!systemMenu) {
        return;
    }
    QMenu menu;
    for (const auto& item : systemMenu->state_->items) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            menu.addAction(ToolkitText(item.text))->setData(QVariant::fromValue(item.id));
        }
    }
    // exec returns null when the menu is dismissed, and then nothing is sent.
    if (QAction* chosen = menu.exec(where)) {
        window->SendMessage(WM_SYSCOMMAND, chosen->data().value<UINT_PTR>(), 0);
    }
}
