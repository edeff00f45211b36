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

LONG MergeIntoHive(const RegistryKey& handle) {
    HiveFolderLock lock(handle.hivePath);
    if (!lock.Held()) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<std::string> text = ReadFileBytes(handle.hivePath);
    if (!text) {
        // A hive that became a FIFO or a device is never written to or replaced.
        return access(handle.hivePath.c_str(), F_OK) == 0 ? ERROR_ACCESS_DENIED
                                                          : ERROR_FILE_NOT_FOUND;
    }
    std::optional<Hive> hive = ParseHive(*text);
    if (!hive) {
        return ERROR_BADDB;
    }
    HiveKey* key = FindKey(*hive, handle.path);
    if (key == nullptr) {
        return ERROR_KEY_DELETED;
    }
    for (const HiveValue& value : handle.writes) {
        key->SetValue(value);
    }
    return ReplaceHiveFile(handle.hivePath, WriteHive(*hive)) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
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
    if (hivePath.empty() || access(hivePath.c_str(), F_OK) != 0) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (access(hivePath.c_str(), R_OK | W_OK) != 0 ||
        access(HiveFolder(hivePath).c_str(), W_OK | X_OK) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<std::string> text = ReadFileBytes(hivePath);
    if (!text) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<Hive> hive = ParseHive(*text);
    if (!hive) {
        return ERROR_BADDB;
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
