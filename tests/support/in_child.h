// Running a check in a child process with a time limit, for calls that may hang or that need
// another user.
#pragma once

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
