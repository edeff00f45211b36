// A class folder's layout on the school's file server: the names of its files and folders, and
// which report file belongs to which child on which machine.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The machine hive's string value that names the folder of classes; absent or empty: no classes.
inline constexpr char kClassRootValueName[] = "CLASS_ROOT";

// Inside a class folder (CLASS_ROOT/NAME, owned by the class's group):
inline constexpr char kClassSettingsName[] = "settings.reg";  // the class's settings hive
inline constexpr char kChildrenFolderName[] = "children";     // children/LOGIN.reg: one child's
inline constexpr char kReportsFolderName[] = "reports";       // the drop box of report files

// The hive in children/ that holds one child's settings: "LOGIN.reg".
inline std::string ChildSettingsName(std::string_view login) {
    return std::string(login) + ".reg";
}

// Each child's drill appends to one report file per machine, "LOGIN@HOST.txt" in reports/, so
// that no file ever has two writers, even when the same login drills on two machines at once.
inline std::string ReportFileName(std::string_view login, std::string_view host) {
    return std::string(login) + "@" + std::string(host) + ".txt";
}

struct ReportFileOwner {
    std::string login;
    std::string host;
};

// The login and machine a report file's name gives (split at its last '@', as no host name holds
// one), or nothing for a name of any other form.
inline std::optional<ReportFileOwner> ParseReportFileName(std::string_view name) {
    constexpr std::string_view kEnding = ".txt";
    if (name.size() <= kEnding.size() || name.substr(name.size() - kEnding.size()) != kEnding) {
        return std::nullopt;
    }
    name.remove_suffix(kEnding.size());
    const std::size_t at = name.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == name.size()) {
        return std::nullopt;
    }
    return ReportFileOwner{std::string(name.substr(0, at)), std::string(name.substr(at + 1))};
}
