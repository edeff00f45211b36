// The registry calls over one hive file: a key handle holds the key as read at open, and its
// writes are merged into the file at close.
#include "registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "reg_hive.h"

struct RegistryKey {
    std::string path;               // from the root, e.g. HKEY_LOCAL_MACHINE\SOFTWARE
    std::string hivePath;           // empty for a root
    HiveKey key;                    // as read at open, with this handle's writes applied
    std::vector<HiveValue> writes;  // in the order made, to merge into the file at close
};

namespace {

RegistryKey localMachine{"HKEY_LOCAL_MACHINE", {}, {}, {}};

bool IsOpenKey(HKEY key) {
    return key != nullptr && !key->hivePath.empty();
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

std::optional<std::string> ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        done += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    return true;
}

// Writes the text to a file beside the hive, flushes it to disk and renames it over the hive, so
// that the hive is at every moment either the whole old file or the whole new one. The fixed
// name of the new file is safe because only the holder of the folder lock writes it.
bool ReplaceHive(const std::string& hivePath, const std::string& text) {
    struct stat hive;
    if (stat(hivePath.c_str(), &hive) != 0) {
        return false;
    }
    std::string newPath = hivePath + ".new";
    int fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool written = fchmod(fd, hive.st_mode & 07777) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || rename(newPath.c_str(), hivePath.c_str()) != 0) {
        unlink(newPath.c_str());
        return false;
    }
    int folder = open(FolderOf(hivePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);  // makes the rename itself durable
        close(folder);
    }
    return true;
}

// An exclusive advisory lock (flock) on the hive's folder while the hive is read, merged and
// replaced. The folder is locked rather than the file because the file is replaced: a lock on
// the old file would not keep a second writer off the new one.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(fd_);
                fd_ = -1;
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

  private:
    int fd_;
};

LONG MergeIntoHive(const RegistryKey& handle) {
    FolderLock lock(FolderOf(handle.hivePath));
    if (!lock.Held()) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<std::string> text = ReadFileText(handle.hivePath);
    if (!text) {
        return ERROR_FILE_NOT_FOUND;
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
        SetValue(*key, value);
    }
    return ReplaceHive(handle.hivePath, WriteHive(*hive)) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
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
        access(FolderOf(hivePath).c_str(), W_OK | X_OK) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<std::string> text = ReadFileText(hivePath);
    if (!text) {
        return ERROR_ACCESS_DENIED;
    }
    std::optional<Hive> hive = ParseHive(*text);
    if (!hive) {
        return ERROR_BADDB;
    }
    const HiveKey* key = FindKey(*hive, path);
    if (key == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = new RegistryKey{path, hivePath, *key, {}};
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
    const HiveValue* value = FindValue(key->key, name != nullptr ? name : "");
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
    SetValue(key->key, value);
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
