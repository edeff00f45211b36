// A throw-away class folder for one test (settings.reg with the empty settings key, children/
// and reports/), removed with it, and report files in it owned by the children they name.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"
#include "temp_hive.h"

// The login of the account running the test.
inline std::string OwnLogin() {
    const passwd* account = getpwuid(geteuid());
    return account != nullptr ? account->pw_name : "";
}

class TempClass {
    TempFolder made_{"dudevar-class"};  // first, so that it is there for the others

  public:
    TempClass() {
        std::filesystem::permissions(root, std::filesystem::perms(0755));
        folder = root / "3a";
        std::filesystem::create_directories(folder / "reports");
        std::filesystem::create_directory(folder / "children");
        std::ofstream(folder / "settings.reg", std::ios::binary) << HiveWithSettingsKey("");
    }

    std::filesystem::path Report(const std::string& name) const {
        return folder / "reports" / name;
    }

    // Writes reports/NAME holding bytes and gives it to the account named owner (root only may
    // give it to another account than its own); false when it could not.
    bool WriteReport(const std::string& name, const std::string& bytes,
                     const std::string& owner) const {
        std::ofstream(Report(name), std::ios::binary) << bytes;
        const passwd* account = getpwnam(owner.c_str());
        return account != nullptr && (account->pw_uid == geteuid() ||
                                      chown(Report(name).c_str(), account->pw_uid, -1) == 0);
    }

    const std::filesystem::path& root = made_.path;
    std::filesystem::path folder;  // ROOT/3a
};
