// The registry calls over one hive file: a key handle holds the key as read at open, and its
// writes are merged into the file at close.
#include "registry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "file_bytes.h"
#include "hive_file.h"
#include "reg_hive.h"

struct RegistryKey {
    std::string path;               // from the root, e.g. HKEY_LOCAL_MACHINE\SOFTWARE
    std::string hivePath;           // empty for a root
    HiveKey key;                    // as read at open, with this handle's writes applied
    std::vector<HiveValue> writes;  // in the order made, to merge into the file at close
};

namespace {

RegistryKey localMachine{"HKEY_LOCAL_MACHINE", {}, HiveKey("HKEY_LOCAL_MACHINE"), {}};

bool IsOpenKey(HKEY key) {
    return key != nullptr && !key->hivePath.empty();
}

// Reads and parses the hive file at target (HiveTarget's).
LONG ReadHive(const std::string& target, std::optional<Hive>& hive) {
    std::optional<std::string> text = ReadFileBytes(target);
    if (!text) {
        return ERROR_ACCESS_DENIED;  // unreadable, or not a regular file
    }
    hive = ParseHive(*text);
    return hive ? ERROR_SUCCESS : ERROR_BADDB;
}

LONG MergeIntoHive(const RegistryKey& handle) {
    HiveFolderLock lock(handle.hivePath);
    if (!lock.Held()) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<std::string> target = HiveTarget(handle.hivePath);
    if (!target) {
        return ERROR_FILE_NOT_FOUND;
    }
    std::optional<Hive> hive;
    if (LONG result = ReadHive(*target, hive); result != ERROR_SUCCESS) {
        return result;
    }
    HiveKey* key = FindKey(*hive, handle.path);
    if (key == nullptr) {
        return ERROR_KEY_DELETED;
    }
    for (const HiveValue& value : handle.writes) {
        key->SetValue(value);
    }
    return ReplaceHiveFile(*target, WriteHive(*hive)) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

}  // namespace

extern const HKEY HKEY_LOCAL_MACHINE = &localMachine;

std::string RegistryHivePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else if (home != nullptr && home[0] == '/') {
        folder = std::string(home) + "/.config";
    } else {
        return "";
    }
    return folder + "/dudevar/system.reg";
}

LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, DWORD desiredAccess, HKEY* result) {
    if (parent == nullptr || result == nullptr || desiredAccess != KEY_ALL_ACCESS) {
        return ERROR_INVALID_PARAMETER;
    }
    std::string path = parent->path;
    if (subKey != nullptr && subKey[0] != '\0') {
        path = path + "\\" + subKey;
    }
    std::string hivePath = RegistryHivePath();
    std::optional<std::string> target = hivePath.empty() ? std::nullopt : HiveTarget(hivePath);
    if (!target) {
        return ERROR_FILE_NOT_FOUND;
    }
    // The close makes the new file in the target's folder and renames it there.
    if (access(target->c_str(), R_OK | W_OK) != 0 ||
        access(HiveFolder(*target).c_str(), W_OK | X_OK) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<Hive> hive;
    if (LONG result = ReadHive(*target, hive); result != ERROR_SUCCESS) {
        return result;
    }
    HiveKey* key = FindKey(*hive, path);
    if (key == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = new RegistryKey{path, hivePath, std::move(*key), {}};
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size) {
    if (!IsOpenKey(key)) {
        return ERROR_INVALID_HANDLE;
    }
    if (reserved != nullptr || (data != nullptr && size == nullptr)) {
        return ERROR_INVALID_PARAMETER;
    }
    const HiveValue* value = key->key.FindValue(name != nullptr ? name : "");
    if (value == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    DWORD stored = static_cast<DWORD>(value->data.size());
    if (type != nullptr) {
        *type = value->type;
    }
    if (data != nullptr && stored > *size) {
        *size = stored;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr) {
        std::copy(value->data.begin(), value->data.end(), data);
    }
    if (size != nullptr) {
        *size = stored;
    }
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size) {
    if (!IsOpenKey(key)) {
        return ERROR_INVALID_HANDLE;
    }
    std::string valueName = name != nullptr ? name : "";
    // A line end in a name could not be written to the hive's one-line-per-value text.
    if (reserved != 0 || (data == nullptr && size != 0) ||
        valueName.find('\n') != std::string::npos) {
        return ERROR_INVALID_PARAMETER;
    }
    HiveValue value{valueName, type, std::vector<BYTE>(data, data + size)};
    key->key.SetValue(value);
    key->writes.push_back(std::move(value));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE) {
        return ERROR_SUCCESS;
    }
    if (!IsOpenKey(key)) {
        return ERROR_INVALID_HANDLE;
    }
    std::unique_ptr<RegistryKey> closing(key);
    return closing->writes.empty() ? ERROR_SUCCESS : MergeIntoHive(*closing);
}
