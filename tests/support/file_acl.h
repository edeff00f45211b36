// A file's access control list as text ("user::rw-,user:1001:r--,..."), and setting one from
// such text, for the tests of files that several accounts share.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <acl/libacl.h>
#include <sys/acl.h>

#include <string>

// The file's access list (or a folder's default list, with ACL_TYPE_DEFAULT) in short text form
// with numeric ids, or "" when it has none or it cannot be read.
inline std::string AclText(const std::string& path, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_get_file(path.c_str(), type);
    if (acl == nullptr) {
        return "";
    }
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS | TEXT_ABBREVIATE);
    std::string result = text != nullptr ? text : "";
    acl_free(text);
    acl_free(acl);
    return result;
}

// Sets the file's access list (or a folder's default list) from text such as
// "u::rw-,u:65534:r--,g::r--,m::rw-,o::---".
inline bool SetAcl(const std::string& path, const std::string& text,
                   acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_from_text(text.c_str());
    const bool set = acl != nullptr && acl_set_file(path.c_str(), type, acl) == 0;
    acl_free(acl);
    return set;
}
