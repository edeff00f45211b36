// The Setup window: filling its boxes from the settings, and applying, saving or dropping the
// choices made in it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_window.h"

#include <cstdio>
#include <string>
#include <utility>

#include "application.h"
#include "clock_text.h"
#include "dialog.h"
#include "drill_engine.h"
#include "letter_table.h"
#include "res/resource.h"
#include "settings_record.h"
#include "settings_store.h"

std::int32_t setupShowing = 0;

namespace {

// The check box of the character at a letter-table position.
int CharacterBoxId(int position) {
    return position < kFirstSmallLetter ? IDC_BOX_A + position
                                        : IDC_BOX_SMALL_A + position - kFirstSmallLetter;
}

// Refuses, saying why, a Max Time that would count the clock down too soon for Setup to be
// reached again. With the clock off the Max Time is not used, so any text is taken; where the
// class sets both, the user can change neither, and nothing is refused.
void DDV_ShortestMaxTime(CDataExchange* exchange, int useTimer, const std::string& maxTime) {
    const ClassSet& byClass = SetByClass();
    if (exchange->m_bSaveAndValidate && !(byClass.useTimer && byClass.maxTimer) &&
        IsCountdownTooShort(useTimer, ParseClockText(maxTime))) {
        std::string reason;
        AfxFormatString1(reason, IDS_MAX_TIME_TOO_SHORT, FormatClockText(kShortestMaxTime).c_str());
        char caption[200] = "";
        LoadStringA(AfxGetInstanceHandle(), IDS_MAX_TIME, caption, sizeof caption);
        MessageBoxA(exchange->m_pDlgWnd, reason.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
        exchange->Fail();
    }
}

class Setup : public CDialog {
  public:
    Setup() : CDialog(IDD_SETUP) {}

    int m_useTimer = 0;
    std::string m_maxTime;
    std::function<void()> redrawMainWindow;

    void SetBox(int id, bool checked) {
        SendMessageA(GetDlgItem(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }

    bool IsBoxChecked(int id) {
        return SendMessageA(GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

  protected:
    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        DDX_Check(exchange, IDC_USE_TIMER, m_useTimer);
        DDX_Text(exchange, IDC_MAX_TIME, m_maxTime);
        DDV_ShortestMaxTime(exchange, m_useTimer, m_maxTime);
    }

    const MessageMap& GetMessageMap() const override {
        static const MessageMap map = {
            Command(BN_CLICKED, IDOK, &Setup::OnOkClicked),
            Command(BN_CLICKED, IDCANCEL, &Setup::OnCancelClicked),
            Command(BN_CLICKED, IDC_SELECT_ALL, &Setup::OnSelectAll),
            Command(BN_CLICKED, IDC_CLEAR_ALL, &Setup::OnClearAll),
        };
        return map;
    }

    // A refused Max Time leaves the window open and nothing changed.
    void OnOkClicked() {
        if (!UpdateData(TRUE)) {
            return;
        }
        for (int position = 0; position < kLetterCount; ++position) {
            letterTable.entries[position].enabled = IsBoxChecked(CharacterBoxId(position)) ? 1 : 0;
        }
        settings.pictureOn = IsBoxChecked(IDC_PICTURE_BOX) ? 1 : 0;
        settings.soundOn = IsBoxChecked(IDC_SOUND_BOX) ? 1 : 0;
        settings.useTimer = m_useTimer != 0 ? 1 : 0;
        settings.maxTimer = ParseClockText(m_maxTime);
        // The save may take values another program stored meanwhile and that were left alone
        // here; the countdown and the active list follow what it leaves in the settings.
        SaveSettings();
        drillEngine.remaining = CountdownStart(settings.useTimer, settings.maxTimer);
        const char shownBefore = drillEngine.ShownLetter();
        BuildActiveList();
        // Only a character that left the list, or moved, is drawn anew: otherwise the screen and
        // the speakers stay as they were.
        if (drillEngine.ShownLetter() != shownBefore) {
            redrawMainWindow();
        }
        setupShowing = 0;
        CDialog::OnOK();
    }

    void OnCancelClicked() {
        setupShowing = 0;
        CDialog::OnCancel();
    }

    void OnSelectAll() { SetAllCharacterBoxes(true); }
    void OnClearAll() { SetAllCharacterBoxes(false); }

    // Also puts Use Timer and Max Time back to what they were when the window was shown. The
    // characters a class sets keep their boxes.
    void SetAllCharacterBoxes(bool checked) {
        for (int position = 0; position < kLetterCount; ++position) {
            if (!SetByClass().characters[position]) {
                SetBox(CharacterBoxId(position), checked);
            }
        }
        UpdateData(FALSE);
    }
};

Setup* setupWindow = nullptr;

// Greys out the boxes of the values the account's classes set, and shows the line that says so;
// outside a class the window is as its template makes it.
void ShowClassSetValues(Setup& window) {
    const ClassSet& byClass = SetByClass();
    if (!byClass.Any()) {
        return;
    }
    for (int position = 0; position < kLetterCount; ++position) {
        window.GetDlgItem(CharacterBoxId(position))->EnableWindow(!byClass.characters[position]);
    }
    window.GetDlgItem(IDC_PICTURE_BOX)->EnableWindow(!byClass.picture);
    window.GetDlgItem(IDC_SOUND_BOX)->EnableWindow(!byClass.sound);
    window.GetDlgItem(IDC_USE_TIMER)->EnableWindow(!byClass.useTimer);
    window.GetDlgItem(IDC_MAX_TIME)->EnableWindow(!byClass.maxTimer);
    char note[200] = "";
    LoadStringA(AfxGetInstanceHandle(), IDS_CLASS_NOTE, note, sizeof note);
    CWnd* line = window.GetDlgItem(IDC_CLASS_NOTE);
    line->SetWindowText(note);
    line->ShowWindow(SW_SHOW);
}

}  // namespace

void ShowSetup(std::function<void()> redrawMainWindow) {
    if (ModelessOnce(setupWindow, IDD_SETUP, ShowClassSetValues) == nullptr) {
        return;
    }
    setupWindow->redrawMainWindow = std::move(redrawMainWindow);
    for (int position = 0; position < kLetterCount; ++position) {
        setupWindow->SetBox(CharacterBoxId(position), letterTable.entries[position].enabled == 1);
    }
    setupWindow->SetBox(IDC_PICTURE_BOX, settings.pictureOn != 0);
    setupWindow->SetBox(IDC_SOUND_BOX, settings.soundOn != 0);
    setupWindow->m_useTimer = settings.useTimer != 0 ? 1 : 0;
    char maxTime[200];
    std::snprintf(maxTime, sizeof maxTime, "%s", FormatClockText(settings.maxTimer).c_str());
    setupWindow->m_maxTime = maxTime;
    setupWindow->UpdateData(FALSE);
    setupShowing = 1;
    setupWindow->ShowWindow(SW_SHOW);
}
