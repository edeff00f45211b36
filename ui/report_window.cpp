// The report window: one instance for the run, refreshed and shown at every time-up.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_window.h"

#include <cstdlib>

#include "application.h"
#include "dialog.h"
#include "report_format.h"
#include "res/resource.h"

namespace {

class Report : public CDialog {
  public:
    Report() : CDialog(IDD_REPORT) {}

    std::string m_text;

  protected:
    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        DDX_Text(exchange, IDC_TEXT, m_text);
    }

    const MessageMap& GetMessageMap() const override {
        static const MessageMap map = {Command(BN_CLICKED, IDOK, &Report::OnOkClicked)};
        return map;
    }

    // OK (or Enter) ends the program.
    void OnOkClicked() {
        CDialog::OnOK();
        std::exit(0);
    }
};

Report* reportWindow = nullptr;

// The report as the window shows it: the column heading in the user's language, the table as it
// is. The report file keeps the English heading: it is a file format.
std::string ShownReport(const std::string& report) {
    char heading[200] = "";
    if (!report.starts_with(kColumnHeading) ||
        LoadStringA(AfxGetInstanceHandle(), IDS_REPORT_HEADING, heading, sizeof heading) == 0) {
        return report;
    }
    return heading + report.substr(kColumnHeading.size());
}

}  // namespace

void OpenReport() {
    ModelessOnce(reportWindow, IDD_REPORT);
}

void ShowReport(const std::string& report) {
    if (reportWindow == nullptr) {
        return;
    }
    reportWindow->m_text = ShownReport(report);
    reportWindow->UpdateData(FALSE);
    reportWindow->ShowWindow(SW_SHOW);
}
