#pragma once

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// Runs `check` in a child process that is ended after `seconds`, so that a check that would wait
// forever fails instead of hanging the suite. Gives whether `check` held in time.
inline bool holdsWithinSeconds(unsigned seconds, const std::function<bool()>& check)
{
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace test
