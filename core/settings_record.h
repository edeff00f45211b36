// The process-wide drill options; loading and saving them is the settings store's job.
#pragma once

#include <cstdint>

struct Settings {
    std::int32_t pictureOn;
    std::int32_t soundOn;
    std::int32_t useTimer;
    std::int32_t maxTimer;  // countdown length in whole seconds
    char appFolder[256];    // folder of the running executable
    char reportPath[256];   // full path of "report.txt"
};

extern Settings settings;
