// Plays a Quillora launch for the one-instance tests: claims the instance in the given folder and reports on standard
// output what it became. The first instance prints "primary", then "activated" for every later launch that hands over
// to it, and runs until it is killed; with --spawn-child it first starts a long-running child (as a download would),
// whose pid it prints as "child <pid>". A later launch prints "handed over" and exits 0, or "no answer" and exits 1.
// Usage: single_instance_probe <folder> [--spawn-child] [--patience-ms N]
#include "SingleInstance.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: single_instance_probe <folder> [--spawn-child] [--patience-ms N]\n");
        return 2;
    }
    bool spawnChild = false;
    std::chrono::milliseconds patience(5000);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--spawn-child") == 0) {
            spawnChild = true;
        } else if (std::strcmp(argv[i], "--patience-ms") == 0 && i + 1 < argc) {
            patience = std::chrono::milliseconds(std::atol(argv[++i]));
        }
    }

    quillora::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.claim() == quillora::SingleInstance::Role::secondary) {
        const bool answered = instance.handOver(patience);
        say(answered ? "handed over" : "no answer");
        return answered ? 0 : 1;
    }

    if (spawnChild) {
        // The child's standard streams go nowhere, so it holds no pipe of the test open.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd = 0; fd <= 2; ++fd) {
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
        }
        char sleepName[] = "sleep";
        char seconds[] = "300";
        char* childArgv[] = { sleepName, seconds, nullptr };
        pid_t child = 0;
        if (posix_spawnp(&child, "sleep", &actions, nullptr, childArgv, environ) != 0) {
            return 3;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::printf("child %d\n", int(child));
    }
    QObject::connect(&instance, &quillora::SingleInstance::activationRequested, [] { say("activated"); });
    say("primary");
    return QCoreApplication::exec();
}
