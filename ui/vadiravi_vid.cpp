// Start-up in its fixed order: controls, letter table, settings, active list, random seed, then
// the main window's modal run, which is the program's whole interactive life.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vadiravi_vid.h"

#include <ctime>

#include "class_link.h"
#include "letter_table.h"
#include "main_window.h"
#include "random15.h"
#include "settings_store.h"

VadiraviVid theApp;

namespace {

// The account's classes are read from the very start of the process, before the toolkit starts,
// so that on a working file server their values are there when the settings are loaded.
[[maybe_unused]] const bool classLinkStarted = (StartClassLink(), true);

}  // namespace

const MessageMap& VadiraviVid::GetMessageMap() const {
    static const MessageMap map = {Command(0, ID_HELP, &VadiraviVid::OnHelp)};
    return map;
}

BOOL VadiraviVid::InitInstance() {
    INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), 0xFF};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();

    BuildLetterTable();
    LoadSettings();
    BuildActiveList();
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));

    RuzarodaDiv dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
