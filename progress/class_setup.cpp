// The class folder's owners, modes and access lists, set on descriptors opened without following
// links, and the class's and a child's settings files, stored through the registry's shared hive.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_setup.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "ascii_case.h"
#include "class_layout.h"
#include "file_bytes.h"
#include "hive_file.h"
#include "practice_set.h"
#include "reg_hive.h"
#include "settings_store.h"

namespace {

// Who may do what in a class folder (README, "Use in a school"). The class's children reach it
// through the class's group, which may only pass through the class folder and read settings.reg:
// a child who could open the class folder for reading could also hold a lock on it, the lock every
// teacher's write of settings.reg waits for. To children/ and reports/ children are "others",
// passing through the one, making and appending their own files in the other. Teachers, through
// their group, replace settings.reg and write children/, and read reports/. The class folder's
// default access list gives a settings.reg made there by hand its readers; nothing below it has
// one. The teachers' group id fills the %u.
struct Place {
    const char* name;  // in the class folder; "" for the class folder itself
    bool folder;
    bool teachersGroup;  // owned by the teachers' group, else by the class's
    mode_t mode;
    const char* acl;
    const char* defaultAcl;  // for a folder; nullptr: none
};
constexpr Place kPlaces[] = {
    {"", true, false, 02770, "u::rwx,g::--x,g:%u:rwx,m::rwx,o::---",
     "u::rwx,g::r-x,g:%u:rwx,m::rwx,o::---"},
    {kClassSettingsName, false, false, 0640, "u::rw-,g::r--,g:%u:r--,m::r--,o::---", nullptr},
    {kChildrenFolderName, true, true, 02771, "u::rwx,g::rwx,o::--x", nullptr},
    {kReportsFolderName, true, true, 03753, "u::rwx,g::r-x,o::-wx", nullptr},
};
// A child's settings: written by teachers, read by that child alone (its uid fills the %u).
constexpr mode_t kChildSettingsMode = 0660;
constexpr char kChildSettingsAcl[] = "u::rw-,u:%u:r--,g::rw-,m::rw-,o::---";

std::string Reason(int error) {
    return std::strerror(error);
}

// The message as a sentence's start.
std::string Capitalised(std::string message) {
    if (!message.empty()) {
        message.front() = AsciiCapital(message.front());
    }
    return message;
}

// The access list text with id in place of its %u.
std::string AclText(const char* format, unsigned id) {
    char text[64];
    std::snprintf(text, sizeof text, format, id);
    return text;
}

// The name in /proc that leads to what fd has open, for the calls that take a name only.
std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Sets the access list of type (ACL_TYPE_ACCESS or ACL_TYPE_DEFAULT) of the open fd from text.
bool SetAcl(int fd, acl_type_t type, const std::string& text) {
    acl_t acl = acl_from_text(text.c_str());
    const bool set =
        acl != nullptr &&
        (type == ACL_TYPE_ACCESS ? acl_set_fd(fd, acl)
                                 : acl_set_file(DescriptorPath(fd).c_str(), type, acl)) == 0;
    const int error = errno;
    acl_free(acl);
    errno = error;
    return set;
}

// Gives the open file or folder at path its mode and access list, and with group its owner root
// and that group. A folder gets defaultAcl as its default list, or none without it.
Outcome Settle(int fd, const std::string& path, std::optional<gid_t> group, mode_t mode,
               const std::string& aclText, bool folder = false,
               const std::string& defaultAclText = "") {
    if (group && fchown(fd, 0, *group) != 0) {
        return Outcome::Failure("cannot give " + path + " its owner and group: " + Reason(errno));
    }
    if (fchmod(fd, mode) != 0) {
        return Outcome::Failure("cannot set the mode of " + path + ": " + Reason(errno));
    }
    const bool set =
        SetAcl(fd, ACL_TYPE_ACCESS, aclText) &&
        (!folder || (defaultAclText.empty() ? acl_delete_def_file(DescriptorPath(fd).c_str()) == 0
                                            : SetAcl(fd, ACL_TYPE_DEFAULT, defaultAclText)));
    if (!set) {
        return Outcome::Failure("cannot set the access control list of " + path +
                                " (its file system must keep them): " + Reason(errno));
    }
    return {};
}

// Opens the file or folder at path without following a link in its place: -1 with a message.
int OpenPlace(const std::string& path, bool folder, std::string& why) {
    const int fd = open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY | O_NONBLOCK) |
                                          O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    struct stat file;
    if (fd >= 0) {
        const bool usable = fstat(fd, &file) == 0 && (folder || S_ISREG(file.st_mode));
        if (usable) {
            return fd;
        }
        close(fd);
        why = path + " is not a regular file";
        return -1;
    }
    const int error = errno;
    const bool link = lstat(path.c_str(), &file) == 0 && S_ISLNK(file.st_mode);
    why = path + (link               ? " is a symbolic link"
                  : error == ENOTDIR ? " is not a folder"
                                     : ": " + Reason(error));
    return -1;
}

// The settings hive as an install makes it: the empty settings key.
std::string EmptySettingsHive() {
    Hive hive;
    hive.keys.emplace_back(std::string("HKEY_LOCAL_MACHINE\\") + kSettingsKeyPath);
    return WriteHive(hive);
}

// Makes the hive at path holding the empty key unless something is there; made says whether it
// did. Under the hive folder's lock, as the registry's writers replace it.
Outcome MakeHiveUnlessThere(const std::string& path, bool& made) {
    made = false;
    const HiveFolderLock lock(path);
    struct stat file;
    if (!lock.Held() || lstat(path.c_str(), &file) == 0 || errno != ENOENT) {
        return lock.Held()
                   ? Outcome()
                   : Outcome::Failure("cannot lock the folder of " + path + ": " + Reason(errno));
    }
    if (!CreateHiveFile(path, EmptySettingsHive())) {
        return Outcome::Failure("cannot make " + path + ": " + Reason(errno));
    }
    made = true;
    return {};
}

std::optional<gid_t> GroupId(const std::string& name) {
    const group* found = getgrnam(name.c_str());
    return found != nullptr ? std::optional<gid_t>(found->gr_gid) : std::nullopt;
}

}  // namespace

Outcome CreateClassFolder(const std::string& classFolder, const std::string& classGroup,
                          const std::string& teachersGroup) {
    if (geteuid() != 0) {
        return Outcome::Failure("only root may make a class folder");
    }
    const std::optional<gid_t> classId = GroupId(classGroup);
    const std::optional<gid_t> teachersId = GroupId(teachersGroup);
    if (!classId || !teachersId) {
        return Outcome::Failure("there is no group " + (classId ? teachersGroup : classGroup));
    }
    std::string folder = classFolder;
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back();
    }
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return Outcome::Failure("cannot make " + folder + ": " + Reason(errno));
    }
    for (const Place& place : kPlaces) {
        const std::string path = *place.name == '\0' ? folder : folder + "/" + place.name;
        bool made = false;
        if (place.folder && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            return Outcome::Failure("cannot make " + path + ": " + Reason(errno));
        }
        if (!place.folder) {
            if (Outcome making = MakeHiveUnlessThere(path, made); !making.Worked()) {
                return making;
            }
        }
        std::string why;
        const int fd = OpenPlace(path, place.folder, why);
        if (fd < 0) {
            return Outcome::Failure(why);
        }
        const Outcome settled =
            Settle(fd, path, place.teachersGroup ? *teachersId : *classId, place.mode,
                   AclText(place.acl, *teachersId), place.folder,
                   place.defaultAcl != nullptr ? AclText(place.defaultAcl, *teachersId) : "");
        close(fd);
        if (!settled.Worked()) {
            return settled;
        }
    }
    return {};
}

Outcome StoreClassPracticeSet(const std::string& classFolder, const std::vector<char>& characters) {
    return StoreSharedPracticeSet(characters, classFolder + "/" + kClassSettingsName);
}

Outcome StoreChildPracticeSet(const std::string& classFolder, const std::string& login,
                              const std::vector<char>& characters) {
    const passwd* child = getpwnam(login.c_str());
    if (child == nullptr) {
        return Outcome::Failure("There is no account named " + login + ", so nothing was stored.");
    }
    const uid_t childId = child->pw_uid;
    const std::string children = classFolder + "/" + kChildrenFolderName;
    const std::string path = children + "/" + ChildSettingsName(login);
    std::string why;
    const int folder = OpenPlace(children, true, why);
    bool made = false;
    Outcome prepared = folder >= 0 ? MakeHiveUnlessThere(path, made) : Outcome::Failure(why);
    if (folder >= 0) {
        close(folder);
    }
    if (made) {
        const int fd = OpenPlace(path, false, why);
        prepared = fd >= 0 ? Settle(fd, path, std::nullopt, kChildSettingsMode,
                                    AclText(kChildSettingsAcl, childId))
                           : Outcome::Failure(why);
        if (fd >= 0) {
            close(fd);
        }
    }
    const Outcome stored =
        prepared.Worked()
            ? StoreSharedPracticeSet(characters, path)
            : Outcome::Failure(Capitalised(prepared.Message()) + ", so nothing was stored.");
    if (made && !stored.Worked()) {
        unlink(path.c_str());
    }
    return stored;
}
