// Which classes a user belongs to: the folders under the folder of classes whose owning group is
// one of the user's groups.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// The groups this process runs with: its effective group and its supplementary groups, which the
// login set from the system's group database (local files, LDAP or any other NSS source).
std::vector<gid_t> ProcessGroups();

// The names of the class folders in root whose owning group is one of groups, in byte order. A
// class is a folder itself: a link, a file or a name starting with '.' (such as a file server's
// .snapshot) is none. Nothing, with errno saying why, when root cannot be listed.
std::optional<std::vector<std::string>> MemberClasses(const std::string& root,
                                                      const std::vector<gid_t>& groups);
