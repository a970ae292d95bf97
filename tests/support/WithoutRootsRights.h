#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

constexpr uid_t NOBODY = 65534;

// Runs `check` where file permissions hold: as root, in a child process that has become the
// unprivileged user "nobody". Gives whether `check` held.
inline bool holdsWithoutRootsRights(const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives `path` to the user that holdsWithoutRootsRights checks as, so that the check may write
// there; a user other than root keeps what is already theirs.
inline void handToTheCheckingUser(const std::filesystem::path& path)
{
    if (::geteuid() == 0 && ::lchown(path.c_str(), NOBODY, NOBODY) != 0)
        throw std::runtime_error("Cannot hand " + path.string() + " to the user nobody");
}

} // namespace test
