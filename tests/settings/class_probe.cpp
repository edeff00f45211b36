// Starts the class link and loads the settings as the drill's start does, with the machine hive
// named as the first argument and 100 ms in between in place of the toolkit's start (ample for a
// local class folder); prints each number "NAME=value", a '*' after those a class sets,
// the number of the process's threads and of the helper processes it started. With "save"
// second, stores every value as 7 after.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "class_link.h"
#include "letter_table.h"
#include "registry.h"
#include "settings_record.h"
#include "settings_store.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    UseMachineHive(argv[1]);
    StartClassLink();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    BuildLetterTable();
    if (LoadSettings() != 0) {
        return 1;
    }
    const ClassSet& byClass = SetByClass();
    std::printf("PICTURE=%d%s\nSOUND=%d%s\nUSE_TIMER=%d%s\nMAX_TIMER=%d%s\n", settings.pictureOn,
                byClass.picture ? "*" : "", settings.soundOn, byClass.sound ? "*" : "",
                settings.useTimer, byClass.useTimer ? "*" : "", settings.maxTimer,
                byClass.maxTimer ? "*" : "");
    for (int position = 0; position < kLetterCount; ++position) {
        const bool small = position >= kFirstSmallLetter;
        std::printf("%c%s=%d%s\n", kLetterOrder[position], small ? "s" : "",
                    letterTable.entries[position].enabled, byClass.characters[position] ? "*" : "");
    }
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                       std::filesystem::directory_iterator());
    std::printf("threads=%d\n", static_cast<int>(threads));
    std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
    std::printf("helpers=%d\n",
                static_cast<int>(std::distance(std::istream_iterator<std::string>(children),
                                               std::istream_iterator<std::string>())));
    if (argc > 2 && std::strcmp(argv[2], "save") == 0) {
        settings.pictureOn = settings.soundOn = settings.useTimer = settings.maxTimer = 7;
        for (LetterEntry& entry : letterTable.entries) {
            entry.enabled = 7;
        }
        return SaveSettings() == 0 ? 0 : 1;
    }
    return 0;
}
