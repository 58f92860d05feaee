// SPDX-License-Identifier: GPL-3.0-or-later
// Rewrites jobs.json in the folder given as its first argument, over and over, until it is killed. Each
// list it writes is self-describing so a reader can tell a complete one from a mixture: every job of
// generation g in a list of n jobs has the link ".../g/<index>" and retryCount n. Lists vary from empty to a
// few hundred kilobytes, so kills land in every phase of a write. It prints "saved" once its first list is
// in place, so a test knows each kill interrupts a writer that has already replaced the file.
#include "JobStore.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace quillora;

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_rewriter <folder> <seed>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::mt19937 random(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    std::uniform_int_distribution<int> sizes(0, 600);

    JobStore store(folder);
    DownloadJob model = DownloadJob::create(QString(), FormatSelection::bestVideo());
    model.progress.totalBytes = 1'000'000;
    model.errorDetail = QStringLiteral("ERROR: a line of downloader output that makes each job a little longer");
    for (long generation = 0;; ++generation) {
        const int count = sizes(random);
        std::vector<DownloadJob> jobs(static_cast<std::size_t>(count), model);
        for (int i = 0; i < count; ++i) {
            DownloadJob& job = jobs[static_cast<std::size_t>(i)];
            job.id = QUuid::createUuid();
            job.url = u"https://example.com/" + QString::number(generation) + u'/' + QString::number(i);
            job.retryCount = count;
            job.progress.downloadedBytes = static_cast<std::int64_t>(random() % 1'000'000);
        }
        if (const auto saved = store.save(jobs); !saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.error()));
            return 1;
        }
        if (generation == 0) {
            std::fputs("saved\n", stdout);
            std::fflush(stdout);
        }
    }
}
