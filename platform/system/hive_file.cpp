// Folder locking and atomic replacement of the hive file with POSIX calls.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hive_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "file_bytes.h"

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
            const int error = errno;
            close(fd_);
            fd_ = -1;
            errno = error;
        }
    }
}

HiveFolderLock::~HiveFolderLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

namespace {

// The extended attribute that holds a file's access control list, beyond its permissions.
constexpr char kAccessAclName[] = "system.posix_acl_access";

// Gives the open new file the access control list of the file at target, when it has one.
bool CopyAccessAcl(int fd, const std::string& target) {
    std::vector<char> acl(256);
    ssize_t size;
    while ((size = getxattr(target.c_str(), kAccessAclName, acl.data(), acl.size())) < 0 &&
           errno == ERANGE) {
        acl.resize(acl.size() * 2);
    }
    if (size < 0) {
        return errno == ENODATA || errno == ENOTSUP;  // only the permissions to keep
    }
    return fsetxattr(fd, kAccessAclName, acl.data(), static_cast<std::size_t>(size), 0) == 0;
}

// Where root makes a file or a folder in a folder of another account (its home, entered with
// that account's HOME as sudo -E keeps it), the new one goes to that account, which would
// otherwise no longer be let save its own settings.
bool GiveToFolderOwner(int fd, const std::string& folder) {
    struct stat owner;
    if (geteuid() != 0 || stat(folder.c_str(), &owner) != 0 || owner.st_uid == 0) {
        return true;
    }
    return fchown(fd, owner.st_uid, owner.st_gid) == 0;
}

// Gives the open new file the replaced file's group, permissions and access control list, and
// with keepOwner its owner too.
bool TakeOver(int fd, const std::string& target, const struct stat& replaced, bool keepOwner) {
    struct stat made;
    if (fstat(fd, &made) != 0) {
        return false;
    }
    const uid_t owner = keepOwner ? replaced.st_uid : made.st_uid;
    if ((made.st_uid != owner || made.st_gid != replaced.st_gid) &&
        fchown(fd, owner, replaced.st_gid) != 0) {
        return false;
    }
    return fchmod(fd, replaced.st_mode & 07777) == 0 && CopyAccessAcl(fd, target);
}

// Writes text to a new file beside target, flushes it to disk, renames it over target and
// flushes the folder. The new file takes over the replaced file's group, permissions and access
// control list, and with keepOwner its owner, or, with none replaced, gets the permissions the
// umask leaves and the folder's owner where root makes it in another account's folder. Its fixed
// name is safe because
// every writer holds the hive's folder lock (two hive paths in different folders linked to one
// file would not be kept apart); anything at that name is unlinked (a link goes, not what it
// leads to), and the open makes a new file or fails.
bool WriteBesideAndRename(const std::string& target, const std::string& text,
                          const struct stat* replaced, bool keepOwner) {
    const std::string newPath = target + ".new";
    if (unlink(newPath.c_str()) != 0 && errno != ENOENT) {
        return false;
    }
    int fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  replaced != nullptr ? 0600 : 0666);
    if (fd < 0) {
        return false;
    }
    bool written = (replaced != nullptr ? TakeOver(fd, target, *replaced, keepOwner)
                                        : GiveToFolderOwner(fd, HiveFolder(target))) &&
                   WriteAll(fd, text) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(newPath.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(newPath.c_str());
        errno = error;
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

bool ReplaceHiveFile(const std::string& target, const std::string& text, bool keepOwner) {
    struct stat hive;
    return stat(target.c_str(), &hive) == 0 && WriteBesideAndRename(target, text, &hive, keepOwner);
}

bool MakeHiveFolder(const std::string& hivePath) {
    std::vector<std::string> missing;
    struct stat there;
    for (std::string folder = HiveFolder(hivePath);
         !folder.empty() && lstat(folder.c_str(), &there) != 0 && errno == ENOENT;
         folder = HiveFolder(folder)) {
        missing.push_back(folder);
    }
    int error = 0;
    for (auto folder = missing.rbegin(); folder != missing.rend() && error == 0; ++folder) {
        if (mkdir(folder->c_str(), 0777) != 0 && errno != EEXIST) {
            error = errno;
            break;
        }
        const int fd = open(folder->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            GiveToFolderOwner(fd, HiveFolder(*folder));
            close(fd);
        }
    }
    std::error_code look;
    if (std::filesystem::is_directory(HiveFolder(hivePath), look)) {
        return true;
    }
    errno = error != 0 ? error : ENOTDIR;
    return false;
}

bool CreateHiveFile(const std::string& hivePath, const std::string& text) {
    return WriteBesideAndRename(hivePath, text, nullptr, false);
}

bool IsSameHiveFile(const std::string& hivePath, const std::string& otherPath) {
    struct stat hive;
    struct stat other;
    if (stat(hivePath.c_str(), &hive) == 0) {
        return stat(otherPath.c_str(), &other) == 0 && hive.st_dev == other.st_dev &&
               hive.st_ino == other.st_ino;
    }
    const std::string otherFile = HiveTarget(otherPath).value_or(otherPath);
    const std::string name = hivePath.substr(hivePath.rfind('/') + 1);
    return name == otherFile.substr(otherFile.rfind('/') + 1) &&
           stat(HiveFolder(hivePath).c_str(), &hive) == 0 &&
           stat(HiveFolder(otherFile).c_str(), &other) == 0 && hive.st_dev == other.st_dev &&
           hive.st_ino == other.st_ino;
}
