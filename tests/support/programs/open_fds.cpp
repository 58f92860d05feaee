// SPDX-License-Identifier: GPL-3.0-or-later
// Lists this process's open file descriptors as "<fd> <target>" lines, e.g. "1 pipe:[4711]", so tests can check
// which descriptors a child process inherited.
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

int main()
{
    DIR* directory = ::opendir("/proc/self/fd");
    if (!directory)
        return 1;
    const int ownFd = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::atoi(entry->d_name);
        if (fd == ownFd)
            continue;
        char target[4096];
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        target[length > 0 ? length : 0] = '\0';
        std::printf("%d %s\n", fd, target);
    }
    ::closedir(directory);
    return 0;
}
