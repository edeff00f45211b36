// The report window: one instance for the run, refreshed and shown at every time-up.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_window.h"

#include <cstdlib>

#include "dialog.h"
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

}  // namespace

void OpenReport() {
    ModelessOnce(reportWindow, IDD_REPORT);
}

void ShowReport(const std::string& report) {
    if (reportWindow == nullptr) {
        return;
    }
    reportWindow->m_text = report;
    reportWindow->UpdateData(FALSE);
    reportWindow->ShowWindow(SW_SHOW);
}
