// Takes a typed name that holds a quote as one name, where the toolkit's dialog would split it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "file_bytes.h"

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
            QString("%1 already exists.\nDo you want to replace it?").arg(typed.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    typedPath_ = typed.absoluteFilePath();
    QDialog::accept();
}

QString ExportCsvFile(QWidget* parent, const QString& name,
                      const std::function<Outcome(std::string& csv)>& csv) {
    SaveFileDialog dialog(parent, "Export CSV", name, "CSV files (*.csv)");
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QString path = dialog.ChosenPath();
    std::string text;
    const Outcome made = csv(text);
    const int error = made.Worked() ? ReplaceFile(QFile::encodeName(path).toStdString(), text) : 0;
    if (!made.Worked() || error != 0) {
        QMessageBox::warning(
            parent, "Export CSV",
            QString("%1 could not be written: %2")
                .arg(path, QString::fromStdString(made.Worked() ? FileErrorText(error)
                                                                : made.Message())));
        return {};
    }
    return QString("Exported to %1.").arg(path);
}
