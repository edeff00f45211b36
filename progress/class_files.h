// The report files in a class folder's reports folder, looked at and opened without following a
// symbolic link, so that nothing in the class folder leads the teacher's view out of it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

class ReportsFolder {
  public:
    // Opens CLASS/reports; a link in its place is not followed.
    explicit ReportsFolder(const std::string& classFolder);
    ~ReportsFolder();
    ReportsFolder(const ReportsFolder&) = delete;
    ReportsFolder& operator=(const ReportsFolder&) = delete;

    // The errno of a folder that could not be opened (ELOOP for a link), else 0.
    int Error() const { return error_; }
    const std::string& Path() const { return path_; }

    // The names of the entries, sorted; nothing (with errno) when they cannot be listed.
    std::optional<std::vector<std::string>> Names() const;
    // A descriptor for reading the regular file at name, with its status in file, or -1 (with
    // errno): ELOOP for a link, EINVAL for anything but a regular file, which is never waited on.
    // The caller closes it.
    int OpenForReading(const std::string& name, struct stat& file) const;

  private:
    std::string path_;
    int fd_;
    int error_ = 0;
};
