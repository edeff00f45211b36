// The hive file on disk: the folder lock that writers hold, and the replacement of the file in
// one atomic, durable step.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// An exclusive advisory lock (flock) on the hive's folder, held while the hive is read, merged
// and replaced. The folder is locked rather than the file because the file is replaced: a lock
// on the old file would not keep a second writer off the new one. It is the folder that holds
// the hive path itself, a link's own folder when the hive is a link, as the settings key script
// locks it.
class HiveFolderLock {
  public:
    explicit HiveFolderLock(const std::string& hivePath);
    ~HiveFolderLock();
    HiveFolderLock(const HiveFolderLock&) = delete;
    HiveFolderLock& operator=(const HiveFolderLock&) = delete;

    // False, with errno saying why, when the folder could not be opened or locked.
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_;
};

// The folder that holds the file at path.
std::string HiveFolder(const std::string& path);

// The file that the hive path leads to: the path itself, or, when the hive is a symbolic link
// (say into a folder of dotfiles) or lies in a linked folder, the file at the end of the links,
// as an absolute path. Nothing when no such file exists.
std::optional<std::string> HiveTarget(const std::string& hivePath);

// Writes text to a new file beside the target (HiveTarget's), flushes it to disk, renames it
// over the target and flushes the target's folder, so that the hive is at every moment either
// the whole old file or the whole new one, and stays so after a crash; any link to the target is
// kept. The new file is one this call makes: whatever stands at its name (a file left by a killed
// run, a link or a FIFO put there) is removed first, never followed or opened. It gets the old
// file's group, permissions and access control list, and with keepOwner its owner (else it is
// the writer's own), set on the open file; when they cannot be given to it (another user's hive,
// unless root), nothing is replaced. Only the holder of the hive's folder lock may call it.
// False, with errno saying why, when the target is left as it was.
[[nodiscard]] bool ReplaceHiveFile(const std::string& target, const std::string& text,
                                   bool keepOwner);

// Creates the folder that holds the hive path, and those above it, as needed, with the
// permissions the umask leaves; one that root makes in a folder of another account belongs to
// that account. False, with errno saying why, when it is not there afterwards.
[[nodiscard]] bool MakeHiveFolder(const std::string& hivePath);

// Makes the hive file at hivePath, where there is none, holding text: written beside its place
// and renamed there, as above, with the permissions the umask leaves (and, made by root in a
// folder of another account, owned by that account). Only the holder of the
// hive's folder lock may call it. False, with errno saying why, when nothing was made.
[[nodiscard]] bool CreateHiveFile(const std::string& hivePath, const std::string& text);

// Whether writing the hive at hivePath would write the file at otherPath: both lead to the same
// file (device and inode, at the end of any links), or, where hivePath leads to no file yet, the
// file it would make has otherPath's name in the folder where otherPath's file is or would be.
bool IsSameHiveFile(const std::string& hivePath, const std::string& otherPath);
