// MyAbout (modeless, created once) and CAboutDlg (modal, built afresh each time).
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_windows.h"

#include <string>

#include "application.h"
#include "dialog.h"
#include "res/resource.h"

namespace {

constexpr char kWebAddress[] = "https://dudevar.example.org";

// The notice: the copyright line, a line of one space, the web address, an empty line and the
// rights line. The copyright and rights lines are in the user's language; every line with text
// starts with a space.
std::string Notice() {
    char copyright[200] = "";
    char rights[200] = "";
    LoadStringA(AfxGetInstanceHandle(), IDS_COPYRIGHT, copyright, sizeof copyright);
    LoadStringA(AfxGetInstanceHandle(), IDS_RIGHTS_RESERVED, rights, sizeof rights);
    return std::string(" ") + copyright + "\r\n \r\n " + kWebAddress + "\r\n\r\n " + rights +
           "\r\n";
}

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
                                  [](MyAbout& created) { created.m_text = Notice(); });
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
