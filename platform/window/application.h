// The application object and the process-wide framework calls: the one CWinApp, its main window,
// and the entry that runs it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message_map.h"

class CWinApp : public CCmdTarget {
  public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;

  protected:
    // The standard Help command's handler: no help content is shipped, so it does nothing.
    void OnHelp();
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// Embedded controls need no hosting here; kept so start-up reads as it is ordered.
void AfxEnableControlContainer();

// The program's entry: creates the toolkit, runs the application object's InitInstance and
// closes every window left when it returns.
int RunApplication(int argc, char** argv);
