// Takes a typed name that holds a quote as one name, where the toolkit's dialog would split it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file_dialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& fileName,
                               const QString& filter)
    : QFileDialog(parent, caption, QString(), filter) {
    setAcceptMode(QFileDialog::AcceptSave);
    selectFile(fileName);
}

QString SaveFileDialog::ChosenPath() const {
    return typedPath_.isEmpty() ? selectedFiles().value(0) : typedPath_;
}

void SaveFileDialog::accept() {
    typedPath_.clear();
    // The name line of the toolkit's dialog; a desktop's own dialog has none.
    auto* nameEdit = findChild<QLineEdit*>("fileNameEdit");
    if (nameEdit == nullptr || !nameEdit->text().contains('"')) {
        QFileDialog::accept();
        return;
    }
    const QFileInfo typed(directory().absoluteFilePath(nameEdit->text()));
    if (typed.isDir()) {
        setDirectory(typed.absoluteFilePath());
        nameEdit->clear();
        return;
    }
    if (typed.exists() &&
        QMessageBox::warning(
            this, windowTitle(),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(typed.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    typedPath_ = typed.absoluteFilePath();
    QDialog::accept();
}
