// The drill engine's operations and its process-wide state; all screen and sound work is left to
// the DrillView.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_engine.h"

#include "ascii_case.h"
#include "clock_text.h"
#include "letter_table.h"
#include "path_separator.h"
#include "random15.h"
#include "settings_record.h"
#include "wrap_int32.h"

DrillEngine drillEngine;

namespace {

constexpr std::int32_t kTickMilliseconds = 1000;
constexpr std::int32_t kEndedTickMilliseconds = 1000000;

// The entry at `current`, or nullptr when `current` lies outside the list (an empty list, or a
// list rebuilt smaller without a redraw): nothing is then shown, played or judged.
LetterEntry* EntryAt(std::int32_t position) {
    if (position < 0 || position >= activeList.count) {
        return nullptr;
    }
    return &activeList.entries[position];
}

}  // namespace

void DrillEngine::PickNext() {
    // A draw of kRandomMax would give position count, outside the list; drawing again keeps the
    // other positions equally likely.
    int draw = NextRandom();
    while (draw == kRandomMax) {
        draw = NextRandom();
    }
    current = static_cast<std::int32_t>(static_cast<double>(draw) / 32767.0 * activeList.count);
}

std::string DrillEngine::PicturePath() const {
    const LetterEntry* entry = EntryAt(current);
    const char* file = settings.pictureOn != 0 && entry != nullptr ? entry->picture : "blank.bmp";
    // Whole, whatever the folder's length: a path cut short would name no file.
    return settings.appFolder + kPathSeparator + file;
}

void DrillEngine::Begin(DrillView& view) {
    Redraw(view);
}

void DrillEngine::Redraw(DrillView& view) {
    PickNext();
    view.ShowPicture(PicturePath());
    const LetterEntry* entry = EntryAt(current);
    if (settings.soundOn != 0 && entry != nullptr) {
        view.PlayWave(entry->sound, SoundMode::Background);
    }
}

char DrillEngine::ShownLetter() const {
    const LetterEntry* entry = EntryAt(current);
    return entry != nullptr ? entry->letter : '\0';
}

void DrillEngine::RepeatSound(DrillView& view) {
    if (settings.soundOn == 0) {
        return;
    }
    const std::int32_t counted = ticks;
    ticks = WrappingAdd(counted, 1);
    if (counted > 4) {
        if (const LetterEntry* entry = EntryAt(current)) {
            view.PlayWave(entry->sound, SoundMode::Repeat);
        }
        ticks = 0;
    }
}

void DrillEngine::CountDown(DrillView& view) {
    if (settings.useTimer == 0) {
        view.RestartTick(kTickMilliseconds);
        return;
    }
    remaining = WrappingAdd(remaining, -1);
    if (remaining > 0) {
        view.ShowClock(FormatClockText(remaining));
        view.RestartTick(kTickMilliseconds);
        return;
    }
    view.RestartTick(kEndedTickMilliseconds);
    view.ShowClock("00:00:00");
    view.PlayWave("applause.wav", SoundMode::Background);
    view.TimeUp();
}

void DrillEngine::Answer(DrillView& view, std::string_view text) {
    if (LetterEntry* shown = EntryAt(current)) {
        const char typed = text.empty() ? '\0' : text.front();
        if (AsciiCapital(typed) == AsciiCapital(shown->letter)) {
            shown->correct = WrappingAdd(shown->correct, 1);
            view.RestartTick(kTickMilliseconds);
            PickNext();
            view.PlayWave("correct.wav", SoundMode::Wait);
            view.ShowPicture(PicturePath());
            if (settings.soundOn != 0) {
                view.PlayWave(activeList.entries[current].sound, SoundMode::Background);
                remaining = WrappingAdd(remaining, -1);
            }
        } else {
            shown->wrong = WrappingAdd(shown->wrong, 1);
        }
    }
    view.RestartTick(kTickMilliseconds);
    remaining = WrappingAdd(remaining, -1);
    view.ClearAnswer();
}
