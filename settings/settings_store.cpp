// The settings' registry key: LoadSettings and SaveSettings step by step, over the platform's
// registry and executable-path calls.
#include "settings_store.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "drill_engine.h"
#include "letter_table.h"
#include "module_path.h"
#include "registry.h"
#include "settings_record.h"

// REG_DWORD data is little-endian, and the integers are read and written in place as held.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr const char* kKeyPath = "SOFTWARE\\QUORVEX\\DUDEVAR";
constexpr DWORD kPathLimit = 200;      // bytes for the executable's path and the work copy
constexpr int kFirstSmallLetter = 36;  // table positions from here on hold 'a' to 'z'

LONG OpenSettingsKey(HKEY* key) {
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKeyPath, 0, KEY_ALL_ACCESS, key);
}

// "A" to "Z" and "0" to "9" for the first 36 table entries, "as" to "zs" for the small letters.
void ValueName(int position, char (&name)[3]) {
    const char* format = position < kFirstSmallLetter ? "%c" : "%cs";
    std::snprintf(name, sizeof name, format, letterTable.entries[position].letter);
}

// Reads a value into place; a missing value, or one longer than 4 bytes, gives the default.
void ReadNumber(HKEY key, const char* name, std::int32_t& field, std::int32_t fallback) {
    DWORD size = sizeof field;
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&field), &size) !=
        ERROR_SUCCESS) {
        field = fallback;
    }
}

void WriteNumber(HKEY key, const char* name, const std::int32_t& field) {
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&field), sizeof field);
}

void WriteEnabledFlags(HKEY key) {
    for (int position = 0; position < kLetterCount; ++position) {
        char name[3];
        ValueName(position, name);
        WriteNumber(key, name, letterTable.entries[position].enabled);
    }
}

// appFolder from the executable's path, then reportPath from appFolder. A path of 200
// characters or more comes back cut and would name the wrong folder, so both stay empty then,
// and the report skips its file.
void FindPaths() {
    DWORD length = GetModuleFileNameA(nullptr, settings.appFolder, kPathLimit);
    if (length == 0 || length == kPathLimit) {
        settings.appFolder[0] = '\0';
        settings.reportPath[0] = '\0';
        return;
    }
    PathRemoveFileSpecA(settings.appFolder);
    FormReportPath();
}

}  // namespace

void FormReportPath() {
    char folder[kPathLimit];
    std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(sizeof folder - 1),
                  settings.appFolder);
    char* separator = std::strrchr(folder, '/');
    if (separator == nullptr) {
        separator = std::strrchr(folder, '\\');
    }
    if (separator != nullptr) {
        *separator = '\0';
    }
    std::snprintf(settings.reportPath, sizeof settings.reportPath, "%s\\%s", folder, "report.txt");
}

int LoadSettings() {
    HKEY key;
    if (OpenSettingsKey(&key) != ERROR_SUCCESS) {
        return -1;
    }
    FindPaths();
    ReadNumber(key, "PICTURE", settings.pictureOn, 1);
    ReadNumber(key, "SOUND", settings.soundOn, 1);
    ReadNumber(key, "USE_TIMER", settings.useTimer, 1);
    ReadNumber(key, "MAX_TIMER", settings.maxTimer, 300);
    drillEngine.remaining = settings.maxTimer;
    for (int position = 0; position < kLetterCount; ++position) {
        char name[3];
        ValueName(position, name);
        ReadNumber(key, name, letterTable.entries[position].enabled, 1);
    }
    RegCloseKey(key);
    SaveSettings();  // makes the defaults just taken stored values
    return 0;
}

int SaveSettings() {
    HKEY key;
    if (OpenSettingsKey(&key) != ERROR_SUCCESS) {
        return -1;
    }
    RegSetValueExA(key, "APP_FOLDER", 0, REG_SZ, reinterpret_cast<const BYTE*>(settings.appFolder),
                   static_cast<DWORD>(std::strlen(settings.appFolder) + 1));
    WriteNumber(key, "PICTURE", settings.pictureOn);
    WriteNumber(key, "SOUND", settings.soundOn);
    WriteNumber(key, "USE_TIMER", settings.useTimer);
    WriteNumber(key, "MAX_TIMER", settings.maxTimer);
    WriteEnabledFlags(key);
    RegCloseKey(key);
    return 0;
}

LONG SaveEnabledFlags() {
    HKEY key;
    const LONG opened = OpenSettingsKey(&key);
    if (opened != ERROR_SUCCESS) {
        return opened;
    }
    WriteEnabledFlags(key);
    return RegCloseKey(key);
}
