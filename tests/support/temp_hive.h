// Throw-away hives for one test, the account's and a machine hive, and shortcuts to the settings
// key's values.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "file_bytes.h"
#include "reg_hive.h"
#include "registry.h"

inline constexpr char kSettingsKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR";

// A hive text holding the settings key with the given value lines (each ending in CR LF).
inline std::string HiveWithSettingsKey(std::string_view valueLines) {
    return "REGEDIT4\r\n\r\n[" + std::string(kSettingsKey) + "]\r\n" + std::string(valueLines) +
           "\r\n";
}

// The account's hive in a throw-away folder (XDG_CONFIG_HOME points at it while the object
// lives), and a machine hive beside it, which the registry calls read in place of the install's;
// neither file exists until it is written.
class TempHive {
  public:
    TempHive() {
        char pattern[] = "/tmp/dudevar-settings-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directory(root / "dudevar");
        std::filesystem::create_directory(root / "machine");
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        UseMachineHive(MachinePath());
    }
    ~TempHive() {
        UseMachineHive("");
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root);
    }
    TempHive(const TempHive&) = delete;
    TempHive& operator=(const TempHive&) = delete;

    std::filesystem::path Folder() const { return root / "dudevar"; }
    std::filesystem::path Path() const { return Folder() / "system.reg"; }

    std::filesystem::path MachinePath() const { return root / "machine" / "system.reg"; }

    void Write(std::string_view text) const { std::ofstream(Path(), std::ios::binary) << text; }
    // The file's bytes, or nothing when there is no file.
    std::optional<std::string> Read() const { return ReadFileBytes(Path()); }
    void WriteMachine(std::string_view text) const {
        std::ofstream(MachinePath(), std::ios::binary) << text;
    }
    std::optional<std::string> ReadMachine() const { return ReadFileBytes(MachinePath()); }

    std::filesystem::path root;
};

inline LONG OpenSettingsKey(HKEY* key) {
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\DUDEVAR", 0, KEY_ALL_ACCESS, key);
}

inline LONG SetNumber(HKEY key, const char* name, std::int32_t number) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                          sizeof number);
}

// The settings key's value as the hive file holds it now, or nothing when the file, key or value
// is missing.
inline std::optional<HiveValue> StoredValue(const std::filesystem::path& hivePath,
                                            std::string_view name) {
    std::optional<Hive> hive = ParseHive(ReadFileBytes(hivePath).value_or(""));
    HiveKey* key = hive ? FindKey(*hive, kSettingsKey) : nullptr;
    const HiveValue* value = key ? key->FindValue(name) : nullptr;
    return value ? std::optional<HiveValue>(*value) : std::nullopt;
}

// A 4-byte value read as a number.
inline std::optional<std::int32_t> StoredNumber(const std::filesystem::path& hivePath,
                                                std::string_view name) {
    std::optional<HiveValue> value = StoredValue(hivePath, name);
    if (!value || value->data.size() != 4) {
        return std::nullopt;
    }
    std::int32_t number;
    std::memcpy(&number, value->data.data(), sizeof number);
    return number;
}
