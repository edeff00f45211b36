// The save dialog of "Export CSV", in which the name typed is the name written, quotes and all,
// and the export through it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <functional>
#include <string>

#include "outcome.h"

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

// "Export CSV": asks for the file's name in a SaveFileDialog that suggests name, makes the text
// with csv and writes it there, replacing a file of that name whole or not at all (a full disk
// leaves the old one as it was). Returns "Exported to PATH.", or nothing when the dialog was
// cancelled or the text could not be made or written, which a message box then said.
QString ExportCsvFile(QWidget* parent, const QString& name,
                      const std::function<Outcome(std::string& csv)>& csv);
