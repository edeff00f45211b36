// Whole-file reading with POSIX calls, from regular files only.
#include "file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Reads fd to its end.
std::optional<std::string> ReadToEnd(int fd, std::size_t expectedSize) {
    std::string bytes;
    bytes.reserve(expectedSize);
    char buffer[65536];
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return bytes;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

}  // namespace

int OpenRegularFile(const std::string& path) {
    // The first look keeps devices unopened (an open may act on one); the look at what was
    // opened is the one that counts, as the path may have changed in between.
    struct stat file;
    if (stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
        return -1;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat file;
    std::optional<std::string> bytes;
    if (fstat(fd, &file) == 0) {
        bytes = ReadToEnd(fd, static_cast<std::size_t>(file.st_size));
    }
    close(fd);
    return bytes;
}
