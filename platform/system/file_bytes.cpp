// Reading, appending to and replacing regular files with POSIX calls.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_bytes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kLockWait{2000};

// Sets errno for something at a path that is not a regular file.
void SetNotRegular(const struct stat& file) {
    errno = S_ISDIR(file.st_mode) ? EISDIR : EINVAL;
}

// Opens path with flags when it is a regular file, or, with O_CREAT among the flags, when there
// is nothing there; -1 otherwise. The first look keeps devices unopened (an open may act on
// one); the look at what was opened is the one that counts, as the path may have changed in
// between, and the open never waits, so a FIFO put there meanwhile is refused too.
int OpenIfRegular(const std::string& path, int flags) {
    struct stat file;
    if (stat(path.c_str(), &file) == 0) {
        if (!S_ISREG(file.st_mode)) {
            SetNotRegular(file);
            return -1;
        }
    } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
        return -1;
    }
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    return fd < 0 ? -1 : KeepIfRegular(fd);
}

// Takes an exclusive flock on fd, waiting at most wait for it; false when it is not had by then.
// Writers hold it for the moment of one write, so a lock held longer belongs to a writer that
// hangs, or to an account that holds it on purpose (any account that may read a file may lock
// it); waiting for good would hang the writer with it.
bool LockWithin(int fd, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

bool ReadDescriptorInPieces(int fd, const std::function<void(std::string_view)>& piece) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            piece({buffer, static_cast<std::size_t>(count)});
        } else if (count == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

void CloseKeepingErrno(int fd) {
    const int error = errno;
    close(fd);
    errno = error;
}

int KeepIfRegular(int fd) {
    struct stat file;
    if (fstat(fd, &file) != 0) {
        CloseKeepingErrno(fd);
        return -1;
    }
    if (!S_ISREG(file.st_mode)) {
        close(fd);
        SetNotRegular(file);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

int OpenRegularFile(const std::string& path) {
    return OpenIfRegular(path, O_RDONLY);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadToEnd(fd);
    close(fd);
    return bytes;
}

std::optional<std::string> ReadToEnd(int fd) {
    struct stat file;
    if (fstat(fd, &file) != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.st_size));
    if (!ReadDescriptorInPieces(fd, [&bytes](std::string_view piece) { bytes.append(piece); })) {
        return std::nullopt;
    }
    return bytes;
}

bool ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& piece) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return false;
    }
    const bool read = ReadDescriptorInPieces(fd, piece);
    CloseKeepingErrno(fd);
    return read;
}

bool AppendWhole(const std::string& path, std::string_view bytes) {
    const int fd = OpenIfRegular(path, O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0) {
        return false;
    }
    struct stat file;
    const bool opened = LockWithin(fd, kLockWait) && fstat(fd, &file) == 0;
    if (opened && !WriteAll(fd, bytes)) {
        while (ftruncate(fd, file.st_size) != 0 && errno == EINTR) {
        }
    }
    close(fd);  // lets the lock go
    return opened;
}

int ReplaceFile(const std::string& path, std::string_view bytes) {
    // The file at the end of any links, so that a link stays one and the new file is made in the
    // old one's own folder: a rename cannot cross file systems.
    std::string target = path;
    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) {
            SetNotRegular(old);
            return errno;
        }
        if (access(path.c_str(), W_OK) != 0) {
            return errno;  // a file the account may not change is not replaced either
        }
        std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
        if (!resolved) {
            return errno;
        }
        target = resolved.get();
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);

    // A new file of our own: a name nobody else has taken (a link planted under it counts as
    // taken, so it is never followed).
    std::random_device random;
    std::string newPath;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        newPath = folder + "." + name + "." + std::to_string(random()) + ".new";
        fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (fd < 0) {
        return errno;
    }
    const bool written =
        (!exists || fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(newPath.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(newPath.c_str());
        return error;
    }
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);  // makes the rename itself durable
        close(folderFd);
    }
    return 0;
}

std::string FileErrorText(int error) {
    return error == EINVAL ? "not a regular file" : std::strerror(error);
}
