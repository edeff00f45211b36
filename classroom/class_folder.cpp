// Opening a class folder's files component by component with O_NOFOLLOW, and the owner check of
// its report files.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "file_bytes.h"

namespace {

// Splits relative at its last '/': the folder part (empty for a name alone) and the name.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view relative) {
    const std::size_t slash = relative.rfind('/');
    if (slash == std::string_view::npos) {
        return {{}, relative};
    }
    return {relative.substr(0, slash), relative.substr(slash + 1)};
}

}  // namespace

bool IsPlainName(std::string_view name) {
    // The search set is built with an explicit length of 2 so that it holds the NUL; the literal
    // alone would stop at the NUL and search for '/' only.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<ClassFolder> ClassFolder::Open(const std::string& path) {
    // O_PATH gives a descriptor good only as a base for the *at calls and fstat, so the folder
    // need not be readable here.
    const int fd = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    return ClassFolder(fd);
}

// Leaving -1 behind keeps the moved-from object's destructor from closing the descriptor now held
// here.
ClassFolder::ClassFolder(ClassFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ClassFolder& ClassFolder::operator=(ClassFolder&& other) noexcept {
    // Without this check, moving an object onto itself would close the descriptor it still holds.
    if (this != &other) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

ClassFolder::~ClassFolder() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

int ClassFolder::OpenSubfolder(std::string_view relative) const {
    // The walk starts from a duplicate so that closing each step's folder never closes fd_; an
    // empty relative returns the duplicate itself, which the caller closes.
    int folder = dup(fd_);
    bool last = relative.empty();
    // For "a/b" the first pass takes "a" and leaves "b", and the second finds no slash, takes "b"
    // and ends. A leading, doubled or trailing slash makes an empty component, which is refused,
    // so an absolute path cannot be walked.
    while (folder >= 0 && !last) {
        const std::size_t slash = relative.find('/');
        last = slash == std::string_view::npos;
        const std::string name(relative.substr(0, slash));
        relative.remove_prefix(last ? relative.size() : slash + 1);
        if (!IsPlainName(name)) {
            close(folder);
            errno = EINVAL;
            return -1;
        }
        const int next =
            openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Keeping errno matters when next is -1: the loop then ends and returns -1 with openat's
        // reason.
        CloseKeepingErrno(folder);
        folder = next;
    }
    return folder;
}

int ClassFolder::OpenFile(std::string_view relative, int flags, mode_t mode) const {
    const auto [folderPart, namePart] = SplitLast(relative);
    const std::string name(namePart);
    if (!IsPlainName(name)) {
        errno = EINVAL;
        return -1;
    }
    const int folder = OpenSubfolder(folderPart);
    if (folder < 0) {
        return -1;
    }
    // The first look keeps devices unopened (an open may act on one); the look at what was
    // opened is the one that counts.
    struct stat file;
    // A missing file is let through only with O_CREAT, for the openat below to make it.
    if (fstatat(folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(file.st_mode)) {
            close(folder);
            errno = ELOOP;
            return -1;
        }
        if (!S_ISREG(file.st_mode)) {
            close(folder);
            errno = S_ISDIR(file.st_mode) ? EISDIR : EINVAL;
            return -1;
        }
    } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
        CloseKeepingErrno(folder);
        return -1;
    }
    const int fd =
        openat(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    CloseKeepingErrno(folder);
    return fd < 0 ? -1 : KeepIfRegular(fd);
}

std::optional<std::string> ClassFolder::ReadFile(std::string_view relative) const {
    const int fd = OpenFile(relative, O_RDONLY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadToEnd(fd);
    CloseKeepingErrno(fd);
    return bytes;
}

std::optional<std::vector<std::string>> ClassFolder::List(std::string_view relative) const {
    const int path = OpenSubfolder(relative);
    if (path < 0) {
        return std::nullopt;
    }
    // Listing needs a descriptor opened for reading, which O_PATH's is not.
    const int fd = openat(path, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    CloseKeepingErrno(path);
    if (fd < 0) {
        return std::nullopt;
    }
    // On success the DIR takes fd over and closedir closes it; on failure fd is still ours to
    // close.
    DIR* folder = fdopendir(fd);
    if (folder == nullptr) {
        CloseKeepingErrno(fd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    int error = 0;
    for (;;) {
        errno = 0;  // readdir's end and its failure differ only in errno
        const dirent* entry = readdir(folder);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    closedir(folder);
    // Names gathered before a failure are dropped: a partial list is never returned.
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    return names;
}

bool IsOwnedByLogin(int fd, const std::string& login) {
    passwd entry;
    passwd* found = nullptr;
    char buffer[16384];
    struct stat file;
    // getpwnam_r returns 0 with found null when there is no such account, and fails with ERANGE
    // when the entry does not fit the buffer; both give false.
    return getpwnam_r(login.c_str(), &entry, buffer, sizeof buffer, &found) == 0 &&
           found != nullptr && fstat(fd, &file) == 0 && file.st_uid == found->pw_uid;
}
