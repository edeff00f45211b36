// The hive file on disk: the folder lock that writers hold, and the replacement of the file in
// one atomic, durable step.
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
// kept. The new file keeps the old one's permissions. Only the holder of the hive's folder lock
// may call it. False when the target is left as it was.
[[nodiscard]] bool ReplaceHiveFile(const std::string& target, const std::string& text);

// Creates the folder that holds the hive path, and those above it, as needed, with the
// permissions the umask leaves. False when it is not there afterwards.
[[nodiscard]] bool MakeHiveFolder(const std::string& hivePath);

// Makes the hive file at hivePath, where there is none, holding text: written beside its place
// and renamed there, as above, with the permissions the umask leaves. Only the holder of the
// hive's folder lock may call it. False when nothing was made.
[[nodiscard]] bool CreateHiveFile(const std::string& hivePath, const std::string& text);
