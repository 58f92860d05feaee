// SPDX-License-Identifier: GPL-3.0-or-later
// What painting one job card costs: the work behind every progress line of a visible download.
//
//   BM_PaintDownloadingCard   one card of a downloading job with a known total, painted into an image
//   BM_SizeHint               the delegate's height for a card, as the list asks for every row when it lays out
#include "mainwindow/CardListView.h"
#include "mainwindow/JobCardDelegate.h"
#include "model/JobListModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

struct Fixture {
    Fixture()
    {
        DownloadJob job = DownloadJob::create(u"https://www.youtube.com/watch?v=abc"_s, FormatSelection::bestVideo());
        job.state = JobState::downloading;
        job.progress.downloadedBytes = 42'100'000;
        job.progress.totalBytes = 118'000'000;
        job.progress.speedBytesPerSecond = 3'200'000;
        job.progress.estimatedSecondsRemaining = 24;
        model.reset({ job });
        list.setModel(&model);
        list.setItemDelegate(&delegate);
        list.resize(860, 400);
        option.initFrom(&list);
        option.widget = &list;
        option.rect = QRect(0, 0, 860, 106);
    }

    JobListModel model;
    JobCardDelegate delegate;
    CardListView list;
    QStyleOptionViewItem option;
};

void BM_PaintDownloadingCard(benchmark::State& state)
{
    Fixture fixture;
    QImage image(860, 106, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        fixture.delegate.paint(&painter, fixture.option, fixture.model.index(0));
    }
}
BENCHMARK(BM_PaintDownloadingCard)->Unit(benchmark::kMicrosecond);

void BM_SizeHint(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.delegate.sizeHint(fixture.option, fixture.model.index(0)));
}
BENCHMARK(BM_SizeHint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
