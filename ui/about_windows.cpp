// MyAbout (modeless, created once) and CAboutDlg (modal, built afresh each time).
#include "about_windows.h"

#include <string>

#include "framework.h"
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
    if (myAboutWindow == nullptr) {
        myAboutWindow = new MyAbout();
        myAboutWindow->Create(IDD_MYABOUT, nullptr);
        myAboutWindow->m_text = kNotice;
    }
    myAboutWindow->UpdateData(FALSE);
    myAboutWindow->ShowWindow(SW_SHOW);
}

void ShowAboutBox() {
    CAboutDlg box;
    box.DoModal();
}
