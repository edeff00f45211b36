// The application object: prepares the drill's data and runs the main window.
#pragma once

#include "application.h"

class VadiraviVid : public CWinApp {
  public:
    VadiraviVid() = default;
    BOOL InitInstance() override;

  protected:
    const MessageMap& GetMessageMap() const override;
};
