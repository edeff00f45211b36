// A small window for the end-to-end tests that drags a text when it is pressed: the text and the
// window's place on the screen come from the command line (drag_source TEXT X Y).
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace {

class DragSource : public QWidget {
  public:
    explicit DragSource(const QString& text) : text_(text) {}

  protected:
    // The drag starts at the press itself, with no distance to cover first.
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setText(text_);
        auto* drag = new QDrag(this);  // the toolkit deletes it when the drag is over
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

  private:
    QString text_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.setWindowTitle("drag source");
    source.setGeometry(QString(argv[2]).toInt(), QString(argv[3]).toInt(), 100, 100);
    source.show();
    return application.exec();
}
