// The dialog framework on Qt Widgets: resources, dialogs and their controls, message dispatch,
// timers, data exchange, menus and the modal loop. Templates are parsed by resource_script.cpp.
#include "framework.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "host_path.h"
#include "resource_script.h"

// What a bitmap handle points at: LoadImageA makes one, and a picture button's state deletes it
// when BM_SETIMAGE replaces it or when the button's state is destroyed.
struct BitmapObject {
    QImage image;
};

// What an icon handle points at; LoadIconW keeps one per resource id for the whole process, so
// handles are never deleted by their users.
struct IconObject {
    QIcon icon;
};

// Holds the painter of the paint in progress, or null when the device context was made outside
// one; DrawIcon draws through it and refuses when it is null.
struct DeviceContext {
    QPainter* painter;
};

// The items appended to a CMenu, kept as plain data; ShowSystemMenu turns them into a fresh popup
// menu each time it opens.
struct MenuState {
    struct Item {
        UINT flags;
        UINT_PTR id;
        std::string text;
    };
    std::vector<Item> items;
};

namespace {

// Pixel size used for icons in static icon controls and in DrawIcon, and the size GetSystemMetrics
// reports for icons.
constexpr int kIconSize = 32;

// Set by the CWinApp constructor and cleared by its destructor; WM_COMMAND messages that no
// window's message table takes go on to this object's table.
CWinApp* theApplication = nullptr;
// Every dialog whose window BuildWindow made and whose state still lives; a dialog's state removes
// it when destroyed, and CloseAll empties the set that way.
std::set<CWnd*> openDialogs;

// ---- Resources, embedded under ":/res".

struct Resources {
    // Stays empty when resources.txt is missing or does not parse, so every lookup through it then
    // fails; dialogs are keyed by template id.
    ResourceTable table;
    std::map<int, DialogTemplate> dialogs;
    QString styleSheet;
};

// Gives an empty array when the file cannot be opened, so the parsers see empty text instead of an
// error.
QByteArray ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Built once on the first call as a function-local static, so every lookup shares one parse; a
// template that fails to parse is left out, and of two templates with one id the one read last
// stays.
const Resources& LoadedResources() {
    static const Resources resources = [] {
        Resources loaded;
        QByteArray script = ReadResource(":/res/resources.txt");
        if (auto table = ParseResourceTable({script.constData(), size_t(script.size())})) {
            loaded.table = std::move(*table);
        }
        QDirIterator files(":/res", {"*.dlg"}, QDir::Files);
        while (files.hasNext()) {
            QByteArray text = ReadResource(files.next());
            if (auto dialog = ParseDialogTemplate({text.constData(), size_t(text.size())})) {
                loaded.dialogs[dialog->id] = std::move(*dialog);
            }
        }
        loaded.styleSheet = QString::fromUtf8(ReadResource(":/res/look.qss"));
        return loaded;
    }();
    return resources;
}

// Linear search that returns the first entry with the id, or null when none has it.
const ResourceEntry* FindEntry(const std::vector<ResourceEntry>& entries, int id) {
    for (const auto& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

QString ResourceFile(const std::string& name) {
    return ":/res/" + QString::fromStdString(name);
}

// One byte per character in both directions, so text survives the trip unchanged as long as it
// holds only Latin-1 characters.
QString FromText(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string ToText(const QString& text) {
    QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The classic shell dialog font has Arial's metrics, which Liberation Sans shares, so texts fit
// the places their templates give them.
QFont TemplateFont(const DialogTemplate& layout) {
    QFont font = QApplication::font();
    if (layout.fontName == "MS Shell Dlg") {
        // Liberation Sans comes first, with the application font's own family as the fallback
        // where it is not installed.
        font.setFamilies({"Liberation Sans", font.family()});
    }
    font.setPointSize(layout.fontPoints);
    return font;
}

// Both corners are converted and the size is their difference, so a control ending where the next
// begins lands on the same pixel edge instead of each size being rounded on its own.
QRect DialogRect(int x, int y, int width, int height) {
    int left = DialogUnitsToPixelsX(x);
    int top = DialogUnitsToPixelsY(y);
    return QRect(left, top, DialogUnitsToPixelsX(x + width) - left,
                 DialogUnitsToPixelsY(y + height) - top);
}

// Whether an uncompressed BMP's rows all lie inside the file; the toolkit's reader would take a
// file cut short and leave the missing rows unset.
bool RowsInsideFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // 34 bytes cover the 14-byte file header and the info header up to the end of its compression
    // field at offset 30.
    QByteArray head = file.read(34);
    if (head.size() < 34) {
        return true;  // no full header: the reader refuses the file itself
    }
    // Reads a little-endian unsigned number of the given byte count from the header, as BMP stores
    // them.
    auto number = [&head](int at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            value = value << 8 | quint8(head[at + i]);
        }
        return value;
    };
    const quint32 compression = number(30, 4);
    // A header size below 40 is the old core header; compression 0 is plain rows and 3 is bit
    // fields, the only two with a fixed row size.
    if (number(14, 4) < 40 || (compression != 0 && compression != 3)) {
        return true;  // old core header or run lengths: left to the reader
    }
    // Width and height are signed; a negative height means rows stored top down, hence the
    // absolute value below.
    const qint64 width = qint32(number(18, 4));
    const qint64 height = qint32(number(22, 4));
    // Rows are padded to whole 4-byte words: a width of 10 at 24 bits per pixel gives (240 + 31) /
    // 32 * 4 = 32 bytes per row.
    const qint64 stride = (width * number(28, 2) + 31) / 32 * 4;
    // Pixel data offset plus all rows must fit: offset 54 with 10 rows of 32 bytes needs a file of
    // at least 374 bytes.
    return qint64(number(10, 4)) + stride * qAbs(height) <= file.size();
}

// ---- Widgets that carry the framework's behaviour.

class DialogWidget;

// Push button that shows a bitmap centred at the bitmap's own pixel size.
class PictureButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    // Drawn over the standard button face; set through BM_SETIMAGE, and a null image draws only
    // the button.
    QImage image;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (image.isNull()) {
            return;
        }
        // The copy takes the screen's pixel ratio, so at ratio 2 a 64 by 64 bitmap counts as 32 by
        // 32 and is drawn one image pixel per device pixel.
        QImage shown = image;
        shown.setDevicePixelRatio(devicePixelRatioF());
        QSizeF size = shown.deviceIndependentSize();
        QPainter painter(this);
        // Centring: a 100-pixel-wide button with a 32-pixel image draws it from x = 34.
        painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                          shown);
    }
};

// Client area below the menu bar; the window's WM_PAINT handler draws on it.
class ClientWidget : public QWidget {
  public:
    // Painting goes to the dialog's WM_PAINT handler, so the dialog must outlive this widget.
    ClientWidget(QWidget* parent, CDialog* dialog) : QWidget(parent), dialog_(dialog) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CDialog* dialog_;
};

}  // namespace

// ---- Per-window state: the widget and everything the framework keeps for it.

struct WindowState {
    // Back pointer from the state to the window object that owns it.
    CWnd* window = nullptr;
    QWidget* widget = nullptr;
    // True for dialogs, false for controls; it decides who deletes the widget and whether enabling
    // uses the flag below or the widget's own state.
    bool topLevel = false;
    // Dialogs.
    QWidget* client = nullptr;
    // Each control's window object, in template order; GetDlgItem searches this list.
    std::vector<std::unique_ptr<CWnd>> controls;
    // One toolkit timer per timer id, restarted rather than duplicated by a second SetTimer with
    // the same id.
    std::map<UINT_PTR, std::unique_ptr<QTimer>> timers;
    // Present only when the template asks for a system menu, with Close as its first item.
    std::unique_ptr<CMenu> systemMenu;
    // Used for top-level windows only: the widget itself stays enabled so it keeps its look, and
    // DisabledWindowFilter drops its input instead.
    bool enabled = true;
    // Above zero while DoDataExchange runs; Notify sends nothing then, so values written into
    // controls do not come back as change notifications.
    int exchanging = 0;
    // The running modal loop, set only inside DoModal; EndDialog exits it.
    QEventLoop* modalLoop = nullptr;
    // Set by EndDialog; DoModal and Create skip showing a dialog whose OnInitDialog already ended
    // it.
    bool ended = false;
    int modalResult = 0;
    // Non-null only while ClientWidget::paintEvent dispatches WM_PAINT.
    QPainter* painter = nullptr;
    // Controls.
    CDialog* dialog = nullptr;
    int id = -1;
    ControlKind kind = ControlKind::LeftText;
    // Bitmap handed over by BM_SETIMAGE, owned here.
    HBITMAP image = nullptr;

    // Controls go first and only delete their bitmaps; their widgets are children of the client
    // and die with the dialog widget, which only a top-level state deletes after leaving
    // openDialogs.
    ~WindowState() {
        delete image;
        controls.clear();
        timers.clear();
        if (topLevel) {
            openDialogs.erase(window);
            delete widget;
        }
    }

    // Null for a null window and for a window whose state was never built or was already released.
    static WindowState* Of(CWnd* window) { return window ? window->state_.get() : nullptr; }

    // Each reset runs this destructor, which erases the dialog from openDialogs, so the loop ends
    // once every state is gone.
    static void CloseAll() {
        while (!openDialogs.empty()) {
            (*openDialogs.begin())->state_.reset();
        }
    }

    // Sends a control's notification to its dialog, unless the dialog is exchanging data.
    void Notify(UINT code) {
        WindowState* owner = Of(dialog);
        if (owner == nullptr || owner->exchanging > 0) {
            return;
        }
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)),
                            reinterpret_cast<LPARAM>(window));
    }

    // Messages the window itself answers; the rest go through the message table.
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case BM_SETIMAGE:
                // A non-picture button or a non-bitmap image type leaves everything as it was;
                // otherwise the new bitmap is taken over and the old one deleted.
                if (auto* button = dynamic_cast<PictureButton*>(widget);
                    button && wParam == IMAGE_BITMAP) {
                    delete image;
                    image = reinterpret_cast<HBITMAP>(lParam);
                    button->image = image ? image->image : QImage();
                    button->update();
                }
                return 0;
            case BM_SETCHECK:
                if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                    box->setChecked(wParam == BST_CHECKED);
                }
                return 0;
            case BM_GETCHECK: {
                auto* box = qobject_cast<QCheckBox*>(widget);
                // Anything that is not a check box reports unchecked.
                return box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
            }
            case WM_SETICON:
                // Controls and null icons are ignored; big and small icons both set the one window
                // icon.
                if (topLevel && lParam != 0) {
                    widget->setWindowIcon(reinterpret_cast<HICON>(lParam)->icon);
                }
                return 0;
            case WM_ICONERASEBKGND:
                // Fills only while a paint is in progress, and reports the background as erased
                // either way.
                if (painter != nullptr) {
                    painter->fillRect(client->rect(), client->palette().window());
                }
                return 1;
            default:
                return window->WindowProc(message, wParam, lParam);
        }
    }

    // Dismissing the popup without a choice sends nothing; a chosen item's id goes out as
    // WM_SYSCOMMAND.
    void ShowSystemMenu(const QPoint& where) {
        if (!systemMenu) {
            return;
        }
        QMenu menu;
        for (const auto& item : systemMenu->state_->items) {
            if (item.flags & MF_SEPARATOR) {
                menu.addSeparator();
            } else {
                menu.addAction(FromText(item.text))->setData(QVariant::fromValue(item.id));
            }
        }
        if (QAction* chosen = menu.exec(where)) {
            window->SendMessage(WM_SYSCOMMAND, chosen->data().value<UINT_PTR>(), 0);
        }
    }
};

namespace {

class DialogWidget : public QDialog {
  public:
    explicit DialogWidget(CDialog* dialog) : dialog_(dialog) {}
    CDialog* dialog() const { return dialog_; }

  protected:
    // Escape.
    void reject() override { dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)); }
    // The close box and Alt+F4 arrive as the system menu's Close.
    void closeEvent(QCloseEvent* event) override {
        // The toolkit never closes the window by itself; the dialog decides through SC_CLOSE, and
        // a disabled dialog drops the request.
        event->ignore();
        if (dialog_->IsWindowEnabled()) {
            dialog_->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        // F1 becomes an ID_HELP command, which reaches the application's table if the dialog's own
        // does not take it.
        if (event->key() == Qt::Key_F1) {
            dialog_->SendMessage(WM_COMMAND, ID_HELP, 0);
            return;
        }
        QDialog::keyPressEvent(event);
    }
    // The system menu's stand-in.
    void contextMenuEvent(QContextMenuEvent* event) override {
        WindowState::Of(dialog_)->ShowSystemMenu(event->globalPos());
    }

  private:
    CDialog* dialog_;
};

// The painter is published only for the duration of WM_PAINT, so a CPaintDC made inside the
// handler finds it and none made later can use a dead painter.
void ClientWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    WindowState* state = WindowState::Of(dialog_);
    state->painter = &painter;
    dialog_->SendMessage(WM_PAINT);
    state->painter = nullptr;
}

// A disabled top-level window takes no mouse or key input, and looks as it did.
class DisabledWindowFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Installed on the application, so it sees every widget's events; only the input kinds listed
    // are dropped, and only when their top-level window is a disabled dialog.
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                break;
            default:
                return false;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        auto* dialog = widget ? dynamic_cast<DialogWidget*>(widget->window()) : nullptr;
        return dialog != nullptr && !dialog->dialog()->IsWindowEnabled();
    }
};

// Enter in a multi-line edit presses the dialog's default button, as in any dialog.
class MultiLineEnterFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returning true keeps the key from the edit; with no default button the key goes on to the
    // edit, which inserts a line break.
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

// The caller sets name, geometry, focus policy and visibility; this only picks the widget kind and
// its kind-specific options.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent) {
    QString text = FromText(control.text);
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            // A bitmap button gets no text; its picture arrives later through BM_SETIMAGE.
            auto* button = new PictureButton(control.style.bitmap ? QString() : text, parent);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::AutoCheckBox:
            return new QCheckBox(text, parent);
        case ControlKind::Edit:
            if (control.style.multiLine) {
                auto* edit = new QPlainTextEdit(text, parent);
                edit->setReadOnly(control.style.readOnly);
                edit->setTabChangesFocus(true);
                // Lines wrap at the widget's width unless the template asks for horizontal
                // scrolling.
                edit->setLineWrapMode(control.style.hScroll || control.style.autoHScroll
                                          ? QPlainTextEdit::NoWrap
                                          : QPlainTextEdit::WidgetWidth);
                edit->setVerticalScrollBarPolicy(control.style.vScroll ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
                edit->setHorizontalScrollBarPolicy(control.style.hScroll ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
                // The filter is parented to the edit and is deleted with it.
                edit->installEventFilter(new MultiLineEnterFilter(edit));
                if (!control.style.border) {
                    edit->setFrameShape(QFrame::NoFrame);
                }
                return edit;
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
            if (HICON icon =
                    LoadIconW(nullptr, MAKEINTRESOURCEW(WORD(std::atoi(control.text.c_str()))))) {
                label->setPixmap(icon->icon.pixmap(kIconSize, kIconSize));
            }
            return label;
        }
        case ControlKind::StaticBitmap: {
            auto* label = new QLabel(parent);
            const auto* entry =
                FindEntry(LoadedResources().table.bitmaps, std::atoi(control.text.c_str()));
            if (entry != nullptr) {
                label->setPixmap(QPixmap(ResourceFile(entry->value)));
            }
            return label;
        }
    }
    // Reached only for a kind the switch does not list; the control then shows nothing.
    return new QWidget(parent);
}

// Hooks a control's user actions to its dialog's notifications.
void ConnectNotifications(WindowState* state) {
    QWidget* widget = state->widget;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, [state] { state->Notify(BN_CLICKED); });
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(line, &QLineEdit::textChanged, [state] { state->Notify(EN_CHANGE); });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, [state] { state->Notify(EN_CHANGE); });
    }
}

// Uses the first menu with the id and gives null when none has it.
QMenuBar* CreateMenuBar(int menuId, CDialog* dialog, QWidget* parent) {
    for (const auto& menu : LoadedResources().table.menus) {
        if (menu.id != menuId) {
            continue;
        }
        auto* bar = new QMenuBar(parent);
        for (const auto& popup : menu.popups) {
            QMenu* drop = bar->addMenu(FromText(popup.text));
            for (const auto& item : popup.items) {
                QAction* action = drop->addAction(FromText(item.text));
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                // Triggering toggles a checkable action, so the handler puts the template's check
                // state back before sending the command with code 0, which only table entries with
                // code 0 match.
                QObject::connect(action, &QAction::triggered, [action, dialog, item] {
                    action->setChecked(item.checked);  // the template's check mark stays
                    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(item.command), 0), 0);
                });
            }
        }
        return bar;
    }
    return nullptr;
}

}  // namespace

// ---- Command targets and windows.

const MessageMap& CCmdTarget::GetMessageMap() const {
    // The base table is empty, so Dispatch finds nothing for a class that defines no table.
    static const MessageMap empty;
    return empty;
}

// The first matching entry wins. Messages other than WM_COMMAND match on the message alone;
// WM_COMMAND also needs id and code, so MAKEWPARAM(IDOK, BN_CLICKED) matches only an entry with id
// IDOK and code BN_CLICKED.
bool CCmdTarget::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    for (const auto& entry : GetMessageMap()) {
        bool matches =
            entry.message == message &&
            (message != WM_COMMAND || (entry.code == HIWORD(wParam) && entry.id == LOWORD(wParam)));
        if (matches) {
            *result = entry.handler(*this, wParam, lParam);
            return true;
        }
    }
    return false;
}

CMenu::CMenu() : state_(std::make_unique<MenuState>()) {}
CMenu::~CMenu() = default;

BOOL CMenu::AppendMenuA(UINT flags, UINT_PTR id, const char* text) {
    // A null text is stored as empty; appending never fails.
    state_->items.push_back({flags, id, text ? text : ""});
    return TRUE;
}

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

// Gives the first control with the id, or null without a state or match.
CWnd* CWnd::GetDlgItem(int id) const {
    if (!state_) {
        return nullptr;
    }
    for (const auto& control : state_->controls) {
        if (control->state_->id == id) {
            return control.get();
        }
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return state_ ? state_->id : 0;
}

// Gives null without setting focus when the window's dialog is disabled, so a disabled dialog
// cannot take focus this way.
CWnd* CWnd::SetFocus() {
    if (!state_) {
        return nullptr;
    }
    QWidget* top = state_->widget->window();
    auto* dialog = dynamic_cast<DialogWidget*>(top);
    if (dialog != nullptr && !dialog->dialog()->IsWindowEnabled()) {
        return nullptr;
    }
    // Focus moved to another top-level window activates that window.
    if (top->isVisible() && !top->isActiveWindow()) {
        top->activateWindow();
    }
    state_->widget->setFocus(Qt::OtherFocusReason);
    return this;
}

// Any command other than SW_HIDE shows, raises and activates; the result is whether the window was
// visible before.
BOOL CWnd::ShowWindow(int command) {
    if (!state_) {
        return FALSE;
    }
    BOOL wasVisible = state_->widget->isVisible();
    if (command == SW_HIDE) {
        state_->widget->hide();
    } else {
        state_->widget->show();
        state_->widget->raise();
        state_->widget->activateWindow();
    }
    return wasVisible;
}

// The result is whether the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!state_) {
        return FALSE;
    }
    BOOL wasDisabled = !IsWindowEnabled();
    if (state_->topLevel) {
        state_->enabled = enable != FALSE;
    } else {
        state_->widget->setEnabled(enable != FALSE);
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    if (!state_) {
        return FALSE;
    }
    return state_->topLevel ? state_->enabled : state_->widget->isEnabled();
}

BOOL CWnd::IsWindowVisible() const {
    return state_ && state_->widget->isVisible();
}

BOOL CWnd::IsIconic() const {
    return state_ && state_->widget->isMinimized();
}

void CWnd::GetClientRect(RECT* rect) const {
    // A dialog reports its client area below the menu bar, a control its widget, a window without
    // state an empty rectangle.
    QWidget* area = state_ ? (state_->client ? state_->client : state_->widget) : nullptr;
    *rect = {0, 0, area ? area->width() : 0, area ? area->height() : 0};
}

std::string CWnd::GetWindowText() const {
    if (!state_) {
        return {};
    }
    QWidget* widget = state_->widget;
    if (state_->topLevel) {
        return ToText(widget->windowTitle());
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return ToText(line->text());
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        // Line breaks come back as CR LF; DDX_Text turns them into single breaks again when
        // loading.
        return ToText(text->toPlainText().replace('\n', "\r\n"));
    }
    // Check boxes are buttons, so they report their label.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return ToText(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return ToText(label->text());
    }
    return {};
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT milliseconds, void*) {
    if (!state_) {
        return 0;
    }
    // A second call with the same id restarts the existing timer at the new interval and does not
    // connect a second handler; the timer repeats until stopped.
    auto& timer = state_->timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { SendMessage(WM_TIMER, id); });
    }
    timer->start(int(milliseconds));
    return id;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Dispatch is synchronous: the handler has run when this returns, and a window without state
    // answers 0.
    return state_ ? state_->Handle(message, wParam, lParam) : 0;
}

// The argument is ignored; null when the template has no system menu.
CMenu* CWnd::GetSystemMenu(BOOL) {
    return state_ ? state_->systemMenu.get() : nullptr;
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    return icon;
}

// The message table first; what it does not take goes to the virtual default handler.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Dispatch(message, wParam, lParam, &result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

// Unmatched commands go to the application's table and give 0 whatever happens there; other
// messages give 0 as well.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (message == WM_SYSCOMMAND) {
        // Called without virtual dispatch, so a window's own OnSysCommand runs only through its
        // message table.
        CWnd::OnSysCommand(UINT(wParam), lParam);
    } else if (message == WM_COMMAND && theApplication != nullptr) {
        theApplication->Dispatch(message, wParam, lParam, &result);
    }
    return result;
}

void CWnd::OnSysCommand(UINT id, LPARAM) {
    // The low four bits of a system command are masked off before comparing; Close becomes an
    // IDCANCEL click.
    if ((id & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    }
}

// ---- Dialogs.

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}
CDialog::~CDialog() = default;

// Gives false for an unknown template and builds nothing then; the owner serves only to place the
// window.
bool CDialog::BuildWindow(UINT templateId, CWnd* owner) {
    const auto& dialogs = LoadedResources().dialogs;
    auto found = dialogs.find(int(templateId));
    if (found == dialogs.end()) {
        return false;
    }
    const DialogTemplate& layout = found->second;
    templateId_ = templateId;

    auto state = std::make_unique<WindowState>();
    state->window = this;
    state->topLevel = true;
    // Made without a parent, so the window state owns it and deletes it in its destructor.
    auto* widget = new DialogWidget(this);
    state->widget = widget;
    widget->setObjectName(QString("dialog%1").arg(layout.id));
    widget->setWindowTitle(FromText(layout.caption));
    // A title bar only; the close button and system menu come only with the template's sysMenu
    // flag.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (layout.sysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        state->systemMenu = std::make_unique<CMenu>();
        state->systemMenu->AppendMenuA(MF_STRING, SC_CLOSE, "&Close");
    }
    widget->setWindowFlags(flags);
    widget->setFont(TemplateFont(layout));
    widget->setStyleSheet(LoadedResources().styleSheet);

    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The window takes exactly the size of menu bar plus client area and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
    if (layout.menu != 0) {
        column->setMenuBar(CreateMenuBar(layout.menu, this, widget));
    }
    state->client = new ClientWidget(widget, this);
    state->client->setFixedSize(DialogRect(0, 0, layout.width, layout.height).size());
    column->addWidget(state->client);

    for (const auto& control : layout.controls) {
        auto window = std::make_unique<CWnd>();
        window->state_ = std::make_unique<WindowState>();
        WindowState* controlState = window->state_.get();
        controlState->window = window.get();
        controlState->dialog = this;
        controlState->id = control.id;
        controlState->kind = control.kind;
        // Controls are children of the client area, so their template coordinates start below the
        // menu bar.
        QWidget* child = CreateControlWidget(control, state->client);
        controlState->widget = child;
        child->setObjectName(control.id == -1 ? QString("static")
                                              : QString("id%1").arg(control.id));
        child->setGeometry(DialogRect(control.x, control.y, control.width, control.height));
        // Static controls keep their default focus policy and so never take focus.
        bool focusable = control.kind != ControlKind::LeftText &&
                         control.kind != ControlKind::StaticIcon &&
                         control.kind != ControlKind::StaticBitmap;
        if (focusable) {
            // Controls without a tab stop still take focus when clicked.
            child->setFocusPolicy(control.style.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        }
        child->setVisible(control.style.visible);
        ConnectNotifications(controlState);
        state->controls.push_back(std::move(window));
    }

    widget->adjustSize();
    // Template position in dialog units, relative to the owner's client area when there is one; a
    // centred template uses the middle of its screen instead.
    QPoint origin = DialogRect(layout.x, layout.y, 0, 0).topLeft();
    WindowState* ownerState = WindowState::Of(owner);
    if (layout.center) {
        QRect screen = widget->screen()->availableGeometry();
        origin = screen.center() - QPoint(widget->width() / 2, widget->height() / 2);
    } else if (ownerState != nullptr && ownerState->client != nullptr) {
        origin = ownerState->client->mapToGlobal(origin);
    }
    widget->move(origin);

    // The state is installed and registered only once everything is built, so a failed lookup
    // above leaves the dialog untouched.
    state_ = std::move(state);
    openDialogs.insert(this);
    return true;
}

// A FALSE from OnInitDialog leaves the focus where the handler put it.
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

// Gives -1 when the template is missing or the state is gone, else the value passed to EndDialog.
INT_PTR CDialog::DoModal() {
    // The owner defaults to the main window, but never the dialog itself.
    CWnd* owner = parent_ != nullptr ? parent_ : AfxGetMainWnd();
    if (owner == this) {
        owner = nullptr;
    }
    if (!BuildWindow(templateId_, owner)) {
        return -1;
    }
    // Only an owner that was enabled is disabled, and only then re-enabled, so an owner already
    // disabled stays so.
    bool ownerWasEnabled = owner != nullptr && owner->IsWindowEnabled();
    if (ownerWasEnabled) {
        owner->EnableWindow(FALSE);
    }
    Initialise();
    // OnInitDialog may already have called EndDialog; then the window is never shown and no loop
    // runs.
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
    // The window is destroyed here, so each DoModal builds it anew from its template.
    state_.reset();
    return result;
}

// Returns right after setting up; the window is shown only when its template is marked visible,
// and it stays until its state is released.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    parent_ = parent;
    if (!BuildWindow(templateId, nullptr)) {
        return FALSE;
    }
    Initialise();
    // The lookup cannot fail here, since BuildWindow just found the same template.
    const auto& layout = LoadedResources().dialogs.at(int(templateId));
    if (state_ && layout.visible && !state_->ended) {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

// Hides the window but keeps its state; a modeless dialog ended this way can still be shown again.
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

// The counter brackets the exchange so nested calls also suppress notifications; with a state it
// always gives TRUE.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!state_) {
        return FALSE;
    }
    ++state_->exchanging;
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    --state_->exchanging;
    return TRUE;
}

// Loads the members into the controls; a handler overriding it must call it to keep that.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// Saves the controls into the members and ends the dialog with IDOK; there is no path where saving
// refuses.
void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// IDOK and IDCANCEL clicks that the message table does not take reach the virtual OnOK and
// OnCancel here.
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

// A missing control leaves the value as it was.
void DDX_Text(CDataExchange* exchange, int id, std::string& value) {
    CWnd* control = exchange->m_pDlgWnd->GetDlgItem(id);
    WindowState* state = WindowState::Of(control);
    if (state == nullptr) {
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        value = control->GetWindowText();
    } else if (auto* line = qobject_cast<QLineEdit*>(state->widget)) {
        line->setText(FromText(value));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(state->widget)) {
        text->setPlainText(FromText(value).replace("\r\n", "\n"));
    } else if (auto* label = qobject_cast<QLabel*>(state->widget)) {
        label->setText(FromText(value));
    } else if (auto* button = qobject_cast<QAbstractButton*>(state->widget)) {
        button->setText(FromText(value));
    }
}

// Saving stores the button state value: checked 1, unchecked 0. Loading checks only for 1, so any
// other value, 2 for example, leaves the box unchecked.
void DDX_Check(CDataExchange* exchange, int id, int& value) {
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

// Outside a paint the painter is null, and DrawIcon through this context then returns FALSE.
CPaintDC::CPaintDC(CWnd* window)
    : context_(std::make_unique<DeviceContext>(
          DeviceContext{WindowState::Of(window) ? WindowState::Of(window)->painter : nullptr})) {}
CPaintDC::~CPaintDC() = default;

// ---- The application object and free functions.

CWinApp::CWinApp(const char*) {
    // Only the last application object constructed is the one that receives commands.
    theApplication = this;
}

CWinApp::~CWinApp() {
    theApplication = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return LoadIconW(nullptr, MAKEINTRESOURCEW(WORD(id)));
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return theApplication;
}

CWnd* AfxGetMainWnd() {
    return theApplication ? theApplication->m_pMainWnd : nullptr;
}

// There is no instance handle; the resource functions here ignore the one passed.
HINSTANCE AfxGetInstanceHandle() {
    return nullptr;
}

void AfxEnableControlContainer() {}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    return TRUE;
}

// Only bitmaps from files are loaded; the caller owns the result, until it is handed to a button
// through BM_SETIMAGE.
HANDLE LoadImageA(HINSTANCE, const char* name, UINT type, int, int, UINT flags) {
    if (name == nullptr || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) {
        return nullptr;
    }
    QString path = QString::fromLocal8Bit(HostPath(name));
    if (!RowsInsideFile(path)) {
        return nullptr;
    }
    QImageReader reader(path, "bmp");
    // Pixels the file does not set (skipped runs) are palette entry 0, not whatever the memory
    // held: the reader fills in an image of the right size and format as it is.
    QImage image(reader.size(), reader.imageFormat());
    image.fill(0);
    if (!reader.read(&image)) {
        return nullptr;
    }
    return new BitmapObject{std::move(image)};
}

HICON LoadIconW(HINSTANCE, const wchar_t* resource) {
    // Icons are shared and live as long as the process, as loaded icon resources do.
    static auto* loaded = new std::map<int, std::unique_ptr<IconObject>>;
    // The resource pointer carries the integer id itself, as MAKEINTRESOURCEW builds it.
    int id = int(reinterpret_cast<std::uintptr_t>(resource));
    auto& icon = (*loaded)[id];
    if (!icon) {
        const auto* entry = FindEntry(LoadedResources().table.icons, id);
        // A miss leaves a null entry, so the next call for the id looks it up again.
        if (entry == nullptr) {
            return nullptr;
        }
        icon = std::make_unique<IconObject>(IconObject{QIcon(ResourceFile(entry->value))});
    }
    return icon.get();
}

// Copies at most bufferSize - 1 bytes and always ends with a terminator: a 10-character string
// into a 4-byte buffer gives 3 characters and returns 3. A size of 0 or less writes nothing.
int LoadStringA(HINSTANCE, UINT id, char* buffer, int bufferSize) {
    const auto* entry = FindEntry(LoadedResources().table.strings, int(id));
    if (entry == nullptr || bufferSize <= 0) {
        return 0;
    }
    size_t length = std::min(entry->value.size(), size_t(bufferSize - 1));
    std::memcpy(buffer, entry->value.data(), length);
    buffer[length] = '\0';
    return int(length);
}

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}

// Window handles are the window objects themselves; a null handle answers 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window ? window->SendMessage(message, wParam, lParam) : 0;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    return window ? window->EnableWindow(enable) : FALSE;
}

BOOL IsIconic(HWND window) {
    return window ? window->IsIconic() : FALSE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (window == nullptr) {
        return FALSE;
    }
    window->GetClientRect(rect);
    return TRUE;
}

BOOL DrawIcon(HDC context, int x, int y, HICON icon) {
    if (context == nullptr || context->painter == nullptr || icon == nullptr) {
        return FALSE;
    }
    // Icons are drawn at the fixed icon size, whatever size their files hold.
    context->painter->drawPixmap(x, y, icon->icon.pixmap(kIconSize, kIconSize));
    return TRUE;
}

int RunApplication(int argc, char** argv) {
    // Kept static because the toolkit application keeps a reference to its argument count for as
    // long as it lives.
    static int toolkitArgc = argc;
    QApplication toolkit(toolkitArgc, argv);
    // No window closing ends the program; it ends when InitInstance returns.
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit.installEventFilter(new DisabledWindowFilter(&toolkit));
    // There is no main event loop here: events run only inside modal loops started from
    // InitInstance, and the result of InitInstance does not change the exit code.
    if (theApplication != nullptr) {
        theApplication->InitInstance();
    }
    // Windows still open when the program returns close with it.
    WindowState::CloseAll();
    return 0;
}
