// A class folder opened once and the files below it opened without leaving it: no symbolic link
// is followed on the way, so nothing in the folder can lead a reader or writer out of it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClassFolder {
  public:
    // Opens the folder at path, which is followed as given (the administrator's or the teacher's
    // own path); below it, nothing is followed. Nothing, with errno saying why, when it is no
    // folder or cannot be opened.
    static std::optional<ClassFolder> Open(const std::string& path);

    ClassFolder(ClassFolder&& other) noexcept;
    ClassFolder& operator=(ClassFolder&& other) noexcept;
    ClassFolder(const ClassFolder&) = delete;
    ClassFolder& operator=(const ClassFolder&) = delete;
    ~ClassFolder();

    // Opens the regular file at relative, a path below the folder such as "settings.reg",
    // "children/ann.reg" or "reports/ann@pc1.txt", with open's flags (O_CREAT with mode makes it
    // in its folder). Each component is opened without following a link; "", "." and ".."
    // are refused (EINVAL), a link anywhere gives ELOOP or ENOTDIR, anything but a regular file
    // EISDIR for a folder and EINVAL otherwise. The open never waits on a FIFO. Returns the
    // descriptor, which the caller closes, or -1 with errno saying why.
    int OpenFile(std::string_view relative, int flags, mode_t mode = 0) const;

    // The bytes of the regular file at relative, opened as OpenFile does; nothing, with errno
    // saying why, when it cannot be opened or read.
    std::optional<std::string> ReadFile(std::string_view relative) const;

    // The names in the folder at relative (empty: the class folder itself), "." and ".." left
    // out, in the order the folder gives them; nothing, with errno saying why, when it cannot be
    // listed (reports/ can be listed by teachers only).
    std::optional<std::vector<std::string>> List(std::string_view relative = {}) const;

    // The descriptor of the class folder itself (opened with O_PATH), for fstat and the *at calls.
    int Fd() const { return fd_; }

  private:
    explicit ClassFolder(int fd) : fd_(fd) {}

    // The folder at relative below this one, opened with O_PATH and without following a link;
    // -1 with errno set when it cannot be.
    int OpenSubfolder(std::string_view relative) const;

    int fd_;
};

// Whether the open file belongs to the account named login, as a file in reports/ must: a file
// bearing a child's name that another account made or owns is not that child's. False when there
// is no such account or the file cannot be looked at.
bool IsOwnedByLogin(int fd, const std::string& login);

// Whether name can stand as one component of a path in a class folder: not empty, not "." or
// "..", and without a '/' or a NUL. A login or host name that cannot is never used in one.
bool IsPlainName(std::string_view name);
