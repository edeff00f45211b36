// The drill's main window: carries the engine's requests out on screen and turns ticks and typed
// answers into engine calls. The engine itself is in core/.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "dialog.h"
#include "drill_engine.h"

class RuzarodaDiv : public CDialog, private DrillView {
  public:
    explicit RuzarodaDiv(CWnd* parent = nullptr);

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    const MessageMap& GetMessageMap() const override;

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    void OnTimer(UINT_PTR id);
    HCURSOR OnQueryDragIcon();
    void OnAnswerChanged();
    void OnPictureButton();
    void OnSetupButton();
    void OnHelpAbout();

  private:
    void ShowPicture(const std::string& path) override;
    void PlayWave(const std::string& name, SoundMode mode) override;
    void RestartTick(std::int32_t milliseconds) override;
    void ShowClock(const std::string& text) override;
    void ClearAnswer() override;
    void TimeUp() override;

    void FocusAnswerBox();

    HICON m_hIcon;
    std::string m_answer;
    std::string m_clock;
};
