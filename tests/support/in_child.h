// Running a check in a child process with a time limit, for calls that may hang or that need
// another user, and the switch to that user.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs check in a child process, which is killed when it takes over 10 s, so that a call that
// hangs fails the test rather than stalling it. True when check returned true in time; an
// exception thrown by check ends the child, never the test.
inline bool SucceedsInAChild(const std::function<bool()>& check) {
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        bool succeeded = false;
        try {
            succeeded = check();
        } catch (...) {
        }
        _exit(succeeded ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In a child run as root, becomes the unprivileged "nobody" (no supplementary groups), so that
// file permissions apply; false when the switch fails. Other users stay as they are.
inline bool DropRootToNobody() {
    return geteuid() != 0 ||
           (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
}
