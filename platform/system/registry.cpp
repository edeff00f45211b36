// The registry calls over the machine's hive and the account's: a key handle holds the key as
// both hives held it at open, and its writes are merged into the account's hive at close.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Held from open to close by OpenKeyUnderLock's and OpenSharedHiveKey's handles.
    std::unique_ptr<HiveFolderLock> lock = nullptr;
    bool shared = false;  // OpenSharedHiveKey's: a hive that several users write in turn
};

namespace {

RegistryKey localMachine{"HKEY_LOCAL_MACHINE", {}, HiveKey("HKEY_LOCAL_MACHINE"), {}, {}};

std::optional<std::string> machineHiveInUse;

thread_local HiveFailure lastFailure;

// Keeps why a call fails, for LastHiveFailure, and gives back its result.
LONG Fail(LONG result, HiveFailure::Cause cause, std::string hive, int error = 0) {
    lastFailure = {cause, std::move(hive), error};
    return result;
}

// A key that RegOpenKeyExA gave out, as opposed to a root.
bool IsOpenKey(HKEY key) {
    return key != nullptr && key != &localMachine;
}

// Reads and parses the hive file at target (HiveTarget's of hivePath); text gets its bytes. On
// failure, failure says why, naming hivePath.
LONG ReadHive(const std::string& hivePath, const std::string& target, std::optional<Hive>& hive,
              std::string& text, HiveFailure& failure) {
    std::optional<std::string> bytes = ReadFileBytes(target);
    if (!bytes) {
        const int error = errno;
        struct stat file;
        const bool regular = stat(target.c_str(), &file) != 0 || S_ISREG(file.st_mode);
        failure = regular ? HiveFailure{HiveFailure::kUnreadable, hivePath, error}
                          : HiveFailure{HiveFailure::kNotRegularFile, hivePath};
        return ERROR_ACCESS_DENIED;
    }
    text = std::move(*bytes);
    hive = ParseHive(text);
    if (!hive) {
        failure = {HiveFailure::kUnparseable, hivePath};
        return ERROR_BADDB;
    }
    return ERROR_SUCCESS;
}

// The first section of keyPath in the hive at hivePath, or why there is none (and, where the
// hive could not be read, failure says why).
LONG ReadKey(const std::string& hivePath, const std::string& keyPath, std::optional<HiveKey>& key,
             HiveFailure& failure) {
    std::optional<std::string> target = hivePath.empty() ? std::nullopt : HiveTarget(hivePath);
    if (!target) {
        return ERROR_FILE_NOT_FOUND;
    }
    std::optional<Hive> hive;
    std::string text;
    if (LONG result = ReadHive(hivePath, *target, hive, text, failure); result != ERROR_SUCCESS) {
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

// Why the file at target, which hivePath leads to, may not be replaced by this process, or
// nothing. A hive its owner made read-only stays as it is, and so does another user's hive,
// which only root could give back to its owner, unless it is shared: anyone its folder lets
// replace a file replaces it, whatever the file's own permissions (a class's teachers write its
// settings, which they may only read, through the class folder); the new file is made in the
// target's folder.
std::optional<LONG> RefuseReplacing(const std::string& hivePath, const std::string& target,
                                    bool shared) {
    if ((!shared && access(target.c_str(), W_OK) != 0) ||
        access(HiveFolder(target).c_str(), W_OK | X_OK) != 0) {
        return Fail(ERROR_ACCESS_DENIED, HiveFailure::kUnwritable, hivePath, errno);
    }
    struct stat file;
    if (!shared && geteuid() != 0 && stat(target.c_str(), &file) == 0 && file.st_uid != geteuid()) {
        return Fail(ERROR_ACCESS_DENIED, HiveFailure::kOtherOwner, hivePath);
    }
    return std::nullopt;
}

LONG MergeIntoUserHive(const RegistryKey& handle) {
    const std::string& hivePath = handle.userHivePath;
    if (hivePath.empty()) {
        return Fail(ERROR_FILE_NOT_FOUND, HiveFailure::kNoAccountFolder, hivePath);
    }
    std::optional<HiveFolderLock> lock;  // taken here unless the handle holds it since its open
    if (handle.lock == nullptr) {
        if (!MakeHiveFolder(hivePath)) {
            return Fail(ERROR_ACCESS_DENIED, HiveFailure::kUnwritable, hivePath, errno);
        }
        if (!lock.emplace(hivePath).Held()) {
            return Fail(ERROR_ACCESS_DENIED, HiveFailure::kUnwritable, hivePath, errno);
        }
    }
    // Whoever runs the program, the machine hive is written by the install and its administrator
    // only, also where the account's hive leads there through a link or XDG_CONFIG_HOME.
    const std::string machineHive = MachineHivePath();
    if (!machineHive.empty() && IsSameHiveFile(hivePath, machineHive)) {
        return Fail(ERROR_ACCESS_DENIED, HiveFailure::kMachineHive, hivePath);
    }
    std::optional<std::string> target = HiveTarget(hivePath);
    std::optional<Hive> hive;
    std::string before;
    if (target) {
        HiveFailure failure;
        if (LONG result = ReadHive(hivePath, *target, hive, before, failure);
            result != ERROR_SUCCESS) {
            lastFailure = std::move(failure);
            return result;
        }
    } else if (IsSymbolicLink(hivePath)) {
        // the file it leads to is its owner's to make
        return Fail(ERROR_FILE_NOT_FOUND, HiveFailure::kBrokenLink, hivePath);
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
    if (target) {
        if (std::optional<LONG> refused = RefuseReplacing(hivePath, *target, handle.shared)) {
            return *refused;
        }
    }
    bool written =
        target ? ReplaceHiveFile(*target, text, !handle.shared) : CreateHiveFile(hivePath, text);
    return written ? ERROR_SUCCESS
                   : Fail(ERROR_ACCESS_DENIED, HiveFailure::kUnwritable, hivePath, errno);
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

namespace {

// RegOpenKeyExA's open, with the account's hive at userHivePath and the machine hive at
// machineHivePath (none when empty).
LONG OpenKey(HKEY parent, const char* subKey, const std::string& userHivePath,
             const std::string& machineHivePath, HKEY* result) {
    std::string path = parent->path;
    if (subKey != nullptr && subKey[0] != '\0') {
        path = path + "\\" + subKey;
    }
    std::optional<HiveKey> userKey;
    std::optional<HiveKey> machineKey;
    HiveFailure userFailure;
    HiveFailure machineFailure;
    LONG userResult = ReadKey(userHivePath, path, userKey, userFailure);
    LONG machineResult = ReadKey(machineHivePath, path, machineKey, machineFailure);
    if (!userKey && !machineKey) {
        // The account's hive's own trouble first, then the machine's, else the missing key.
        if (userResult != ERROR_FILE_NOT_FOUND) {
            lastFailure = std::move(userFailure);
            return userResult;
        }
        if (machineResult != ERROR_FILE_NOT_FOUND) {
            lastFailure = std::move(machineFailure);
            return machineResult;
        }
        return Fail(ERROR_FILE_NOT_FOUND,
                    userHivePath.empty() ? HiveFailure::kNoAccountFolder : HiveFailure::kNoKey,
                    userHivePath);
    }
    *result = new RegistryKey{path,
                              userHivePath,
                              userKey ? std::move(*userKey) : HiveKey(path),
                              std::move(machineKey),
                              {}};
    return ERROR_SUCCESS;
}

// Whether the key opens, in a handle closed at once.
bool KeyOpens(HKEY parent, const char* subKey, const std::string& userHivePath) {
    HKEY key = nullptr;
    if (OpenKey(parent, subKey, userHivePath, MachineHivePath(), &key) != ERROR_SUCCESS) {
        return false;
    }
    delete key;
    return true;
}

}  // namespace

LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, DWORD desiredAccess, HKEY* result) {
    if (parent == nullptr || result == nullptr || desiredAccess != KEY_ALL_ACCESS) {
        return ERROR_INVALID_PARAMETER;
    }
    return OpenKey(parent, subKey, UserHivePath(), MachineHivePath(), result);
}

LONG OpenKeyUnderLock(HKEY parent, const char* subKey, HKEY* result) {
    if (parent == nullptr || result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    // A folder yet to be made is made only where there is a key to write to.
    const std::string hivePath = UserHivePath();
    std::error_code error;
    std::unique_ptr<HiveFolderLock> lock;
    if (!hivePath.empty() && (std::filesystem::is_directory(HiveFolder(hivePath), error) ||
                              (KeyOpens(parent, subKey, hivePath) && MakeHiveFolder(hivePath)))) {
        lock = std::make_unique<HiveFolderLock>(hivePath);
    }
    if (LONG opened = OpenKey(parent, subKey, hivePath, MachineHivePath(), result);
        opened != ERROR_SUCCESS) {
        return opened;
    }
    if (lock != nullptr && lock->Held()) {
        (*result)->lock = std::move(lock);  // the reads just made are what the close merges into
    }
    return ERROR_SUCCESS;
}

LONG OpenSharedHiveKey(const std::string& hivePath, const char* subKey, HKEY* result) {
    if (hivePath.empty() || result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    if (IsSymbolicLink(hivePath)) {
        return Fail(ERROR_ACCESS_DENIED, HiveFailure::kSymbolicLink, hivePath);
    }
    auto lock = std::make_unique<HiveFolderLock>(hivePath);
    if (!lock->Held()) {
        return Fail(ERROR_ACCESS_DENIED, HiveFailure::kUnwritable, hivePath, errno);
    }
    if (LONG opened = OpenKey(HKEY_LOCAL_MACHINE, subKey, hivePath, "", result);
        opened != ERROR_SUCCESS) {
        return opened;
    }
    (*result)->lock = std::move(lock);
    (*result)->shared = true;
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

const HiveFailure& LastHiveFailure() {
    return lastFailure;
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
