// The registry calls over the machine's hive and the account's: a key handle holds the key as
// both hives held it at open, and its writes are merged into the account's hive at close.
#include "registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "file_bytes.h"
#include "hive_file.h"
#include "module_path.h"
#include "reg_hive.h"
#include "user_folders.h"

struct RegistryKey {
    std::string path;                   // from the root, e.g. HKEY_LOCAL_MACHINE\SOFTWARE
    std::string userHivePath;           // empty for a root, or when the account has no folder
    HiveKey userKey;                    // the account's as read at open, with this handle's writes
    std::optional<HiveKey> machineKey;  // the machine's as read at open
    std::vector<HiveValue> writes;      // in the order made, to merge into the file at close
};

namespace {

RegistryKey localMachine{"HKEY_LOCAL_MACHINE", {}, HiveKey("HKEY_LOCAL_MACHINE"), {}, {}};

std::optional<std::string> machineHiveInUse;

// A key that RegOpenKeyExA gave out, as opposed to a root.
bool IsOpenKey(HKEY key) {
    return key != nullptr && key != &localMachine;
}

// Reads and parses the hive file at target (HiveTarget's); text gets its bytes.
LONG ReadHive(const std::string& target, std::optional<Hive>& hive, std::string& text) {
    std::optional<std::string> bytes = ReadFileBytes(target);
    if (!bytes) {
        return ERROR_ACCESS_DENIED;  // unreadable, or not a regular file
    }
    text = std::move(*bytes);
    hive = ParseHive(text);
    return hive ? ERROR_SUCCESS : ERROR_BADDB;
}

// The first section of keyPath in the hive at hivePath, or why there is none.
LONG ReadKey(const std::string& hivePath, const std::string& keyPath, std::optional<HiveKey>& key) {
    std::optional<std::string> target = hivePath.empty() ? std::nullopt : HiveTarget(hivePath);
    if (!target) {
        return ERROR_FILE_NOT_FOUND;
    }
    std::optional<Hive> hive;
    std::string text;
    if (LONG result = ReadHive(*target, hive, text); result != ERROR_SUCCESS) {
        return result;
    }
    HiveKey* found = FindKey(*hive, keyPath);
    if (found == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    key = std::move(*found);
    return ERROR_SUCCESS;
}

bool IsSymbolicLink(const std::string& path) {
    struct stat link;
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
}

LONG MergeIntoUserHive(const RegistryKey& handle) {
    const std::string& hivePath = handle.userHivePath;
    if (hivePath.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (!MakeHiveFolder(hivePath)) {
        return ERROR_ACCESS_DENIED;
    }
    HiveFolderLock lock(hivePath);
    if (!lock.Held()) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<std::string> target = HiveTarget(hivePath);
    std::optional<Hive> hive;
    std::string before;
    if (target) {
        if (LONG result = ReadHive(*target, hive, before); result != ERROR_SUCCESS) {
            return result;
        }
    } else if (IsSymbolicLink(hivePath)) {
        return ERROR_FILE_NOT_FOUND;  // the file it leads to is its owner's to make
    } else {
        hive.emplace();
    }
    HiveKey* key = FindKey(*hive, handle.path);
    if (key == nullptr) {
        key = &hive->keys.emplace_back(handle.path);
    }
    for (const HiveValue& value : handle.writes) {
        key->SetValue(value);
    }
    const std::string text = WriteHive(*hive);
    if (target && text == before) {
        return ERROR_SUCCESS;  // the file holds every value already: nothing to write or sync
    }
    // A hive its owner made read-only stays as it is; the new file is made in the target's
    // folder and renamed there.
    if (target && (access(target->c_str(), W_OK) != 0 ||
                   access(HiveFolder(*target).c_str(), W_OK | X_OK) != 0)) {
        return ERROR_ACCESS_DENIED;
    }
    bool written = target ? ReplaceHiveFile(*target, text) : CreateHiveFile(hivePath, text);
    return written ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

// The install prefix of the running program: the folder above its own folder.
std::string ProgramPrefix() {
    std::string prefix = ExecutableFolder();
    PathRemoveFileSpecA(prefix.data());
    return prefix.c_str();
}

}  // namespace

extern const HKEY HKEY_LOCAL_MACHINE = &localMachine;

std::string UserHivePath() {
    std::string folder = UserConfigFolder();
    return folder.empty() ? folder : folder + "/system.reg";
}

std::string MachineHivePathFor(std::string_view prefix) {
    std::string folder = std::filesystem::path(prefix).lexically_normal().string();
    while (folder.ends_with('/')) {
        folder.pop_back();
    }
    if (folder == "/usr") {
        return "/etc/dudevar/system.reg";
    }
    if (folder.starts_with("/opt/")) {
        return "/etc" + folder + "/system.reg";
    }
    return folder + "/etc/dudevar/system.reg";
}

std::string MachineHivePath() {
    if (!machineHiveInUse) {
        std::string prefix = ProgramPrefix();
        machineHiveInUse = prefix.empty() ? "" : MachineHivePathFor(prefix);
    }
    return *machineHiveInUse;
}

void UseMachineHive(std::string path) {
    machineHiveInUse = std::move(path);
}

LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, DWORD desiredAccess, HKEY* result) {
    if (parent == nullptr || result == nullptr || desiredAccess != KEY_ALL_ACCESS) {
        return ERROR_INVALID_PARAMETER;
    }
    std::string path = parent->path;
    if (subKey != nullptr && subKey[0] != '\0') {
        path = path + "\\" + subKey;
    }
    const std::string userHivePath = UserHivePath();
    std::optional<HiveKey> userKey;
    std::optional<HiveKey> machineKey;
    LONG userResult = ReadKey(userHivePath, path, userKey);
    LONG machineResult = ReadKey(MachineHivePath(), path, machineKey);
    if (!userKey && !machineKey) {
        return userResult != ERROR_FILE_NOT_FOUND ? userResult : machineResult;
    }
    *result = new RegistryKey{path,
                              userHivePath,
                              userKey ? std::move(*userKey) : HiveKey(path),
                              std::move(machineKey),
                              {}};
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
    const std::string_view valueName = name != nullptr ? name : "";
    const HiveValue* value = key->userKey.FindValue(valueName);
    if (value == nullptr && key->machineKey) {
        value = key->machineKey->FindValue(valueName);
    }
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
    key->userKey.SetValue(value);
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
    return closing->writes.empty() ? ERROR_SUCCESS : MergeIntoUserHive(*closing);
}
