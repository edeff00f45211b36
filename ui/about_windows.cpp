// MyAbout (modeless, created once) and CAboutDlg (modal, built afresh each time).
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_windows.h"

#include <string>

#include "dialog.h"
#include "res/resource.h"

namespace {

constexpr const char* kNotice =
    " Copyright (C) 2026 dudevar team\r\n"
    " \r\n"
    " https://dudevar.example.org\r\n"
    "\r\n"
    " All rights reserved.\r\n";

class MyAbout : public CDialogEx {
  public:
    MyAbout() : CDialogEx(IDD_MYABOUT) {}

    std::string m_text;

  protected:
    void DoDataExchange(CDataExchange* exchange) override {
        CDialogEx::DoDataExchange(exchange);
        DDX_Text(exchange, IDC_TEXT, m_text);
    }

    const MessageMap& GetMessageMap() const override {
        static const MessageMap map = {Command(BN_CLICKED, IDOK, &MyAbout::OnOK)};
        return map;
    }
};

class CAboutDlg : public CDialog {
  public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};

MyAbout* myAboutWindow = nullptr;

}  // namespace

void ShowMyAbout() {
    MyAbout* about = ModelessOnce(myAboutWindow, IDD_MYABOUT,
                                  [](MyAbout& created) { created.m_text = kNotice; });
    if (about == nullptr) {
        return;
    }
    about->UpdateData(FALSE);
    about->ShowWindow(SW_SHOW);
}

void ShowAboutBox() {
    CAboutDlg box;
    box.DoModal();
}
