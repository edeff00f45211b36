// A bare Qt dialog the size of the drill's window with one push button showing a picture: the
// floor against which ui_bench measures the drill; it knows nothing of the drill itself.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

namespace {

// Shows the first picture given on its button; every typed character shows the next picture in
// turn, read from its file as the drill reads each new picture.
class BareWindow : public QDialog {
  public:
    explicit BareWindow(QStringList pictures) : pictures_(std::move(pictures)) {
        setWindowTitle("bare window");
        setFixedSize(726, 499);
        button_.setGeometry(28, 28, 557, 440);
        button_.setIconSize(QSize(520, 410));
        ShowPicture();
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text().isEmpty() || event->key() == Qt::Key_Escape) {
            QDialog::keyPressEvent(event);
            return;
        }
        shown_ = (shown_ + 1) % pictures_.size();
        ShowPicture();
    }

  private:
    void ShowPicture() { button_.setIcon(QPixmap(pictures_[shown_])); }

    QStringList pictures_;
    qsizetype shown_ = 0;
    QPushButton button_{this};
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList pictures = application.arguments().mid(1);
    if (pictures.isEmpty()) {
        return 2;
    }
    BareWindow window(std::move(pictures));
    return window.exec();
}
