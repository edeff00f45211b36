// The drill's logic: picking, judging, counting, sound repeats and the countdown. It acts on the
// screen and speakers only through DrillView, which the main window implements.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class SoundMode { Background, Repeat, Wait };

class DrillView {
  public:
    virtual void ShowPicture(const std::string& path) = 0;
    virtual void PlayWave(const std::string& name, SoundMode mode) = 0;
    virtual void RestartTick(std::int32_t milliseconds) = 0;
    virtual void ShowClock(const std::string& text) = 0;
    virtual void ClearAnswer() = 0;
    virtual void TimeUp() = 0;

  protected:
    ~DrillView() = default;
};

// Reads activeList and settings; writes the counts of activeList.
struct DrillEngine {
    std::int32_t current = 0;    // position in activeList of the character shown
    std::int32_t ticks = 0;      // ticks since the sound was last repeated
    std::int32_t remaining = 0;  // seconds left on the countdown

    void Begin(DrillView& view);
    void RepeatSound(DrillView& view);
    void CountDown(DrillView& view);
    void Answer(DrillView& view, std::string_view text);
    // After the active list has been rebuilt: draw and show a character of the new list, so the
    // one on screen is the one judged. Leaves ticks and remaining alone.
    void Redraw(DrillView& view);
    // The letter of the character shown, or '\0' when `current` lies outside the list and
    // nothing is.
    char ShownLetter() const;

    void PickNext();
    std::string PicturePath() const;
};

extern DrillEngine drillEngine;
