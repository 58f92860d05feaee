// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a Quillora launch for the one-instance tests: claims the instance in the given folder and reports on standard
// output what it became. The first instance prints "primary", then "request <json>" for every request a later launch
// hands over to it, which it answers with every link added (or not at all with --no-answer), and runs until it is
// killed; with --spawn-child it first starts a long-running child (as a download would), whose pid it prints as
// "child <pid>". A later launch sends --request's JSON (by default a request without links) and prints
// "answer <json>" and exits 0, or "no answer" and exits 1.
// Usage: single_instance_probe <folder> [--spawn-child] [--patience-ms N] [--time-limit-ms N] [--no-answer]
//                                       [--request JSON]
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

void say(const QByteArray& line)
{
    std::printf("%s\n", line.trimmed().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: single_instance_probe <folder> [options]\n");
        return 2;
    }
    bool spawnChild = false;
    bool answers = true;
    std::chrono::milliseconds patience(5000);
    std::optional<std::chrono::milliseconds> timeLimit;
    QByteArray request = quillora::LaunchRequest().encode();
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--spawn-child") == 0) {
            spawnChild = true;
        } else if (std::strcmp(argv[i], "--no-answer") == 0) {
            answers = false;
        } else if (std::strcmp(argv[i], "--patience-ms") == 0 && i + 1 < argc) {
            patience = std::chrono::milliseconds(std::atol(argv[++i]));
        } else if (std::strcmp(argv[i], "--time-limit-ms") == 0 && i + 1 < argc) {
            timeLimit = std::chrono::milliseconds(std::atol(argv[++i]));
        } else if (std::strcmp(argv[i], "--request") == 0 && i + 1 < argc) {
            request = argv[++i];
        }
    }

    quillora::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.claim() == quillora::SingleInstance::Role::secondary) {
        const std::optional<quillora::LaunchRequest> decoded = quillora::LaunchRequest::decode(request);
        if (!decoded) {
            std::fprintf(stderr, "not a request: %s\n", request.constData());
            return 2;
        }
        const std::optional<quillora::LaunchAnswer> answer = instance.handOver(*decoded, patience);
        say(answer ? "answer " + answer->encode() : QByteArray("no answer"));
        return answer ? 0 : 1;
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
    if (timeLimit)
        instance.setExchangeTimeLimit(*timeLimit);
    instance.listen([answers](const quillora::LaunchRequest& received, const quillora::SingleInstance::Reply& reply) {
        say("request " + received.encode());
        if (answers)
            reply({ int(received.links.size()), 0, std::nullopt });
    });
    say("primary");
    return QCoreApplication::exec();
}
