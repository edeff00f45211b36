// The save dialog of "Export CSV", in which the name typed is the name written, quotes and all.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

// A dialog for the name of a file to save. The toolkit's own dialog reads a name holding a quote
// as a list of quoted names ("a" "b"), so that `report "final".csv` came back as "final"; this one
// takes such a name whole, in the folder it shows, and asks before replacing a file of that
// name as it does for any other. Names without a quote, and a desktop's own dialog, are left to
// QFileDialog.
class SaveFileDialog : public QFileDialog {
  public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& fileName,
                   const QString& filter);

    // The file chosen, once the dialog was accepted.
    QString ChosenPath() const;

    void accept() override;

  private:
    QString typedPath_;  // the name taken whole, when it held a quote
};
