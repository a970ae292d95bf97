#pragma once

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// Runs `check` where file permissions hold: as root, in a child process that has become the
// unprivileged user "nobody". Gives whether `check` held.
inline bool holdsWithoutRootsRights(const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    constexpr uid_t nobody = 65534;
    pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace test
