// The process-wide drill options; loading and saving them is the settings store's job.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

struct Settings {
    std::int32_t pictureOn;
    std::int32_t soundOn;
    std::int32_t useTimer;
    std::int32_t maxTimer;       // countdown length in whole seconds
    std::string appFolder;       // folder of the running executable
    std::string reportPath;      // full path of "report.txt"
    std::string userReportPath;  // the account's own report file, where reportPath is not writable
};

// The countdown's length when none is stored.
constexpr std::int32_t kDefaultMaxTime = 300;
// The shortest countdown that leaves time to reach Setup: a shorter one would end every run
// before a grown-up could change it.
constexpr std::int32_t kShortestMaxTime = 5;

// Whether a countdown would end too soon to reach Setup; with the clock off none runs.
constexpr bool IsCountdownTooShort(std::int32_t useTimer, std::int32_t maxTimer) {
    return useTimer != 0 && maxTimer < kShortestMaxTime;
}

// The seconds a countdown starts from: the stored length, or the default one where the stored
// one is too short to reach Setup (it stays stored, for Setup to show).
constexpr std::int32_t CountdownStart(std::int32_t useTimer, std::int32_t maxTimer) {
    return IsCountdownTooShort(useTimer, maxTimer) ? kDefaultMaxTime : maxTimer;
}

extern Settings settings;
