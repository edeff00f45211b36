// The hive file on disk: the folder lock that writers hold, and the replacement of the file in
// one atomic, durable step.
#pragma once

#include <string>

// An exclusive advisory lock (flock) on the hive's folder, held while the hive is read, merged
// and replaced. The folder is locked rather than the file because the file is replaced: a lock
// on the old file would not keep a second writer off the new one.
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

// The folder that holds the hive file.
std::string HiveFolder(const std::string& hivePath);

// Writes text to a file beside the hive, flushes it to disk and renames it over the hive, so
// that the hive is at every moment either the whole old file or the whole new one; the new file
// keeps the old one's permissions. Only the holder of the folder lock may call it. False when
// the hive is left as it was.
[[nodiscard]] bool ReplaceHiveFile(const std::string& hivePath, const std::string& text);
