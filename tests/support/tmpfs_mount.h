// A small tmpfs mounted on a temporary folder for one test, to fill a disk on purpose; mounting
// needs root, so Mounted() says whether the test can run. Unmounted and removed when it goes.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>

class TmpfsMount {
  public:
    explicit TmpfsMount(const std::string& size) {
        char pattern[] = "/tmp/dudevar-tmpfs-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return;
        }
        path = pattern;
        mounted_ = mount("tmpfs", pattern, "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~TmpfsMount() {
        if (mounted_) {
            umount2(path.c_str(), MNT_DETACH);
        }
        if (!path.empty()) {
            std::filesystem::remove(path);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return mounted_; }

    std::filesystem::path path;

  private:
    bool mounted_ = false;
};
