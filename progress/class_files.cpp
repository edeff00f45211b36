// The reports folder through a descriptor of its own, its entries looked at and opened relative
// to it with links refused.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "class_layout.h"

ReportsFolder::ReportsFolder(const std::string& classFolder)
    : path_(classFolder + "/" + kReportsFolderName),
      fd_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
    struct stat link;
    if (fd_ < 0) {  // a link in its place fails as one to something other than a folder
        error_ = lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode) ? ELOOP : errno;
    }
}

ReportsFolder::~ReportsFolder() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::optional<std::vector<std::string>> ReportsFolder::Names() const {
    const int listing = fd_ >= 0 ? dup(fd_) : -1;
    DIR* folder = listing >= 0 ? fdopendir(listing) : nullptr;
    if (folder == nullptr) {
        errno = fd_ >= 0 ? errno : error_;
        if (listing >= 0) {
            close(listing);
        }
        return std::nullopt;
    }
    rewinddir(folder);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

int ReportsFolder::OpenForReading(const std::string& name, struct stat& file) const {
    const int fd =
        openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int error = fstat(fd, &file) != 0 ? errno : S_ISREG(file.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
