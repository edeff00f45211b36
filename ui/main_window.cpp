// The main window's initialisation, message handlers and DrillView requests; the Setup, Report
// and About windows it opens are their own modules.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include <cstdio>
#include <ctime>

#include "about_windows.h"
#include "application.h"
#include "class_link.h"
#include "drill_report.h"
#include "file_bytes.h"
#include "letter_table.h"
#include "report_window.h"
#include "res/resource.h"
#include "settings_record.h"
#include "setup_window.h"
#include "sound.h"

RuzarodaDiv::RuzarodaDiv(CWnd* parent)
    : CDialog(IDD_MAIN, parent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

void RuzarodaDiv::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_ANSWER, m_answer);
    DDX_Text(exchange, IDC_CLOCK, m_clock);
}

// The window's whole table. This platform never sends WM_QUERYDRAGICON, nor the picture button's
// double-click and focus notifications (the button does not ask for them); their rows stay, as
// the window has them.
const MessageMap& RuzarodaDiv::GetMessageMap() const {
    static const MessageMap map = {
        WindowMessage(WM_SYSCOMMAND, &RuzarodaDiv::OnSysCommand),
        WindowMessage(WM_PAINT, &RuzarodaDiv::OnPaint),
        WindowMessage(WM_TIMER, &RuzarodaDiv::OnTimer),
        WindowMessage(WM_QUERYDRAGICON, &RuzarodaDiv::OnQueryDragIcon),
        Command(EN_CHANGE, IDC_ANSWER, &RuzarodaDiv::OnAnswerChanged),
        Command(BN_CLICKED, IDC_PICTURE, &RuzarodaDiv::OnPictureButton),
        Command(BN_DOUBLECLICKED, IDC_PICTURE, &RuzarodaDiv::OnPictureButton),
        Command(BN_KILLFOCUS, IDC_PICTURE, &RuzarodaDiv::OnPictureButton),
        Command(BN_SETFOCUS, IDC_PICTURE, &RuzarodaDiv::OnPictureButton),
        Command(BN_CLICKED, IDC_SETUP, &RuzarodaDiv::OnSetupButton),
        Command(0, ID_HELP_ABOUT, &RuzarodaDiv::OnHelpAbout),
    };
    return map;
}

BOOL RuzarodaDiv::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        char aboutText[200];
        if (LoadStringA(AfxGetInstanceHandle(), IDS_ABOUTBOX, aboutText, sizeof aboutText) > 0) {
            systemMenu->AppendMenuA(MF_SEPARATOR);
            systemMenu->AppendMenuA(MF_STRING, IDM_ABOUTBOX, aboutText);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    SetTimer(ID_TICK, 400, nullptr);
    drillEngine.Begin(*this);
    FocusAnswerBox();
    return TRUE;
}

void RuzarodaDiv::OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        ShowAboutBox();
    } else {
        CDialog::OnSysCommand(id, lParam);
    }
}

// Minimised, the window shows its icon centred; otherwise the dialog paints as usual.
void RuzarodaDiv::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC context(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context.GetSafeHdc()), 0);
    int iconWidth = GetSystemMetrics(SM_CXICON);
    int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
    int x = (client.right - client.left - iconWidth + 1) / 2;
    int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(context.GetSafeHdc(), x, y, m_hIcon);
}

HCURSOR RuzarodaDiv::OnQueryDragIcon() {
    return m_hIcon;
}

void RuzarodaDiv::OnTimer(UINT_PTR) {
    drillEngine.RepeatSound(*this);
    if (setupShowing == 0) {
        FocusAnswerBox();
    }
    drillEngine.CountDown(*this);
}

void RuzarodaDiv::OnAnswerChanged() {
    UpdateData(TRUE);
    char answer[200];
    std::snprintf(answer, sizeof answer, "%s", m_answer.c_str());
    drillEngine.Answer(*this, answer);
}

void RuzarodaDiv::OnPictureButton() {
    FocusAnswerBox();
}

// After Setup's OK has rebuilt the active list, the drill shows a character of the new list.
void RuzarodaDiv::OnSetupButton() {
    ShowSetup([this] { drillEngine.Redraw(*this); });
}

void RuzarodaDiv::OnHelpAbout() {
    ShowMyAbout();
}

void RuzarodaDiv::FocusAnswerBox() {
    if (CWnd* answerBox = GetDlgItem(IDC_ANSWER)) {
        answerBox->SetFocus();
    }
}

void RuzarodaDiv::ShowPicture(const std::string& path) {
    CWnd* pictureButton = GetDlgItem(IDC_PICTURE);
    if (pictureButton == nullptr) {
        return;
    }
    HANDLE image = LoadImageA(AfxGetInstanceHandle(), path.c_str(), IMAGE_BITMAP, 0, 0,
                              LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    SendMessageA(pictureButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
}

void RuzarodaDiv::PlayWave(const std::string& name, SoundMode mode) {
    UINT flags = mode == SoundMode::Background ? SND_FILENAME | SND_ASYNC
                 : mode == SoundMode::Repeat   ? SND_ASYNC
                                               : SND_FILENAME;
    sndPlaySoundA(name.c_str(), flags);
}

void RuzarodaDiv::RestartTick(std::int32_t milliseconds) {
    SetTimer(ID_TICK, UINT(milliseconds), nullptr);
}

void RuzarodaDiv::ShowClock(const std::string& text) {
    m_clock = text;
    UpdateData(FALSE);
}

void RuzarodaDiv::ClearAnswer() {
    m_answer.clear();
    UpdateData(FALSE);
}

// The ending: the report window, the report itself (its block also kept for the classes, whose
// folders are written by the class link's helper process), then no more input here.
void RuzarodaDiv::TimeUp() {
    OpenReport();
    const std::time_t now = std::time(nullptr);
    std::string report = WriteDrillReport(activeList, settings.reportPath, settings.userReportPath,
                                          AppendWhole, now);
    PostToClasses(DrillReportBlock(activeList, now));
    ShowReport(report);
    EnableWindow(FALSE);
}
