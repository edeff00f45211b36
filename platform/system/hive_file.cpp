// Folder locking and atomic replacement of the hive file with POSIX calls.
#include "hive_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

// The fixed name of the new file is safe because every writer holds the hive's folder lock
// (two hive paths in different folders linked to one file would not be kept apart).
bool ReplaceHiveFile(const std::string& target, const std::string& text) {
    struct stat hive;
    if (stat(target.c_str(), &hive) != 0) {
        return false;
    }
    std::string newPath = target + ".new";
    int fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool written = fchmod(fd, hive.st_mode & 07777) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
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
