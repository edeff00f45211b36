// The application object and the framework's global calls.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

namespace {

// The one application object's address: each CWinApp constructed replaces it, and destroying any
// CWinApp sets it back to null.
CWinApp* theApplication = nullptr;

}  // namespace

CWinApp::CWinApp(const char*) {
    theApplication = this;
}

CWinApp::~CWinApp() {
    theApplication = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return LoadIconW(nullptr, MAKEINTRESOURCEW(WORD(id)));
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return theApplication;
}

CWnd* AfxGetMainWnd() {
    // Null before the application object exists, after it is destroyed, or while it has not set
    // m_pMainWnd.
    return theApplication ? theApplication->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return nullptr;
}

void AfxEnableControlContainer() {}

void InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {}
