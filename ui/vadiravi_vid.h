// The application object: prepares the drill's data and runs the main window.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "application.h"

class VadiraviVid : public CWinApp {
  public:
    VadiraviVid() = default;
    BOOL InitInstance() override;

  protected:
    const MessageMap& GetMessageMap() const override;
};
