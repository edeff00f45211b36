// The process's groups from getgroups, and the class folders found by their owning group.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_membership.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "class_folder.h"

std::vector<gid_t> ProcessGroups() {
    // The effective group is put first because getgroups need not list it; it may then appear
    // twice, which the find in MemberClasses does not mind.
    std::vector<gid_t> groups(1, getegid());
    // A size of 0 only asks how many supplementary groups there are.
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        groups.resize(1 + static_cast<std::size_t>(count));
        const int got = getgroups(count, groups.data() + 1);
        // A failed second call (-1) is clamped to 0, leaving the effective group alone; a smaller
        // count trims the unfilled slots.
        groups.resize(1 + static_cast<std::size_t>(std::max(got, 0)));
    }
    return groups;
}

std::optional<std::vector<std::string>> MemberClasses(const std::string& root,
                                                      const std::vector<gid_t>& groups) {
    std::optional<ClassFolder> folder = ClassFolder::Open(root);
    if (!folder) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> names = folder->List();
    if (!names) {
        return std::nullopt;
    }
    std::vector<std::string> classes;
    for (std::string& name : *names) {
        struct stat entry;
        if (!name.starts_with('.') &&
            fstatat(folder->Fd(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(entry.st_mode) &&
            std::find(groups.begin(), groups.end(), entry.st_gid) != groups.end()) {
            classes.push_back(std::move(name));
        }
    }
    // Sorting std::string compares bytes, giving an order that does not depend on the listing's.
    std::sort(classes.begin(), classes.end());
    return classes;
}
