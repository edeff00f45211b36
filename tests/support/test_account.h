// A throw-away account for one test, made with useradd (which needs root) and removed with
// userdel when the object goes, and the switch to it in a child process.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class TestAccount {
  public:
    TestAccount() {
        static int count = 0;
        name_ = "dvtest" + std::to_string(getpid()) + "x" + std::to_string(count++);
        made_ =
            geteuid() == 0 && std::system(("useradd --no-create-home --shell /usr/sbin/nologin " +
                                           name_ + " >/dev/null 2>&1")
                                              .c_str()) == 0;
        if (const passwd* entry = made_ ? getpwnam(name_.c_str()) : nullptr) {
            uid = entry->pw_uid;
            gid = entry->pw_gid;
        }
    }
    ~TestAccount() {
        if (made_) {
            std::system(("userdel --force " + name_ + " >/dev/null 2>&1").c_str());
        }
    }
    TestAccount(const TestAccount&) = delete;
    TestAccount& operator=(const TestAccount&) = delete;

    // False when not run as root, or when useradd failed.
    bool Made() const { return made_; }

    // In a child process run as root, becomes this account with its own group only, so that file
    // permissions apply to it; false when the switch fails.
    bool Become() const {
        return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0;
    }

    uid_t uid = 0;
    gid_t gid = 0;

  private:
    std::string name_;
    bool made_ = false;
};
