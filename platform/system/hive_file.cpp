// Folder locking and atomic replacement of the hive file with POSIX calls.
#include "hive_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    return true;
}

}  // namespace

std::string HiveFolder(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

std::optional<std::string> HiveTarget(const std::string& hivePath) {
    std::unique_ptr<char, decltype(&std::free)> target(realpath(hivePath.c_str(), nullptr),
                                                       &std::free);
    return target ? std::optional<std::string>(target.get()) : std::nullopt;
}

HiveFolderLock::HiveFolderLock(const std::string& hivePath)
    : fd_(open(HiveFolder(hivePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(fd_);
            fd_ = -1;
        }
    }
}

HiveFolderLock::~HiveFolderLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

namespace {

// Writes text to a new file beside target, flushes it to disk, renames it over target and
// flushes the folder. The new file gets mode, or when there is none the permissions the umask
// leaves. The fixed name of the new file is safe because every writer holds the hive's folder
// lock (two hive paths in different folders linked to one file would not be kept apart).
bool WriteBesideAndRename(const std::string& target, const std::string& text,
                          std::optional<mode_t> mode) {
    std::string newPath = target + ".new";
    int fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode ? 0600 : 0666);
    if (fd < 0) {
        return false;
    }
    bool written = (!mode || fchmod(fd, *mode) == 0) && WriteAll(fd, text) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || rename(newPath.c_str(), target.c_str()) != 0) {
        unlink(newPath.c_str());
        return false;
    }
    int folder = open(HiveFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);  // makes the rename itself durable
        close(folder);
    }
    return true;
}

}  // namespace

bool ReplaceHiveFile(const std::string& target, const std::string& text) {
    struct stat hive;
    return stat(target.c_str(), &hive) == 0 &&
           WriteBesideAndRename(target, text, hive.st_mode & 07777);
}

bool MakeHiveFolder(const std::string& hivePath) {
    std::error_code error;
    std::filesystem::create_directories(HiveFolder(hivePath), error);
    return std::filesystem::is_directory(HiveFolder(hivePath), error);
}

bool CreateHiveFile(const std::string& hivePath, const std::string& text) {
    return WriteBesideAndRename(hivePath, text, std::nullopt);
}
