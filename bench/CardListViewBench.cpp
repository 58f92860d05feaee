// Frame times of the card list with 1,000 rows: re-setting the rows after one of them changed, and scrolling from
// the first row to the last. A frame is the work plus the repaint of the visible part of the list.
#include "controls/BadgeView.h"
#include "controls/CapsuleProgressView.h"
#include "controls/Card.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

using namespace quillora;

namespace {

constexpr int rowCount = 1000;

// Shaped like a queue row: tile, title, detail, progress, badge and a button.
QWidget* makeRow(int index)
{
    auto* row = new Card;
    row->setHoverFill(Theme::cardFillHover());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 12, 12, 12);
    layout->setSpacing(12);
    auto* tile = new IconTile(38);
    tile->configure(QStringLiteral("arrow.down"), Theme::success(), false);
    layout->addWidget(tile, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* title = new ThemedLabel(QStringLiteral("Video number %1 with a reasonably long title").arg(index));
    title->setFont(Theme::font(13, QFont::DemiBold));
    title->setElideMode(Qt::ElideRight);
    auto* detail = new ThemedLabel(QStringLiteral("42.1 MB of 118.0 MB · 3.2 MB/s · 24 s left"));
    detail->setFont(Theme::font(11));
    detail->setTextColor(Theme::secondaryLabel());
    auto* bar = new CapsuleProgressView;
    bar->setFraction((index % 100) / 100.0);
    text->addWidget(title);
    text->addWidget(detail);
    text->addWidget(bar);
    layout->addLayout(text, 1);
    auto* badge = new BadgeView;
    badge->configure(QStringLiteral("Downloading"), Theme::success(), false);
    layout->addWidget(badge, 0, Qt::AlignTop);
    layout->addWidget(new IconButton(QStringLiteral("xmark"), QStringLiteral("Remove")), 0, Qt::AlignTop);
    return row;
}

struct Fixture {
    CardListView list;
    QList<QWidget*> rows;

    Fixture()
    {
        list.resize(860, 520);
        for (int i = 0; i < rowCount; ++i) {
            rows.append(makeRow(i));
        }
        list.setRows(rows);
        list.show();
        settle();
    }

    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    // One frame: everything the change left pending (layout, then painting what became dirty), as the event loop
    // would do it before the next frame.
    void frame()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents();
    }
};

// CPU time of the calling (GUI) thread: on a busy machine wall time also counts waiting for a core.
double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> guiThread;

    template <typename Work> void measure(benchmark::State& state, Work&& work)
    {
        const double threadStart = threadSeconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        guiThread.push_back(threadSeconds() - threadStart);
        wall.push_back(elapsed.count());
        state.SetIterationTime(elapsed.count());
    }

    void report(benchmark::State& state) const
    {
        std::vector<double> sorted = wall;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_ms"] = sorted[sorted.size() / 2] * 1e3;
        state.counters["p95_ms"] = sorted[sorted.size() * 95 / 100] * 1e3;
        state.counters["gui_thread_median_ms"] = median(guiThread) * 1e3;
    }
};

void setRowsAfterOneRowChange(benchmark::State& state)
{
    Fixture fixture;
    QWidget* spare = makeRow(rowCount);
    FrameTimes frames;
    int changed = 0;
    for (auto _ : state) {
        // Alternately replace a row somewhere in the list with a new one and put the original back.
        QList<QWidget*> next = fixture.rows;
        const int index = (changed * 7919) % rowCount;
        if (fixture.list.rows().contains(spare)) {
            next = fixture.rows;
        } else {
            next[index] = spare;
            ++changed;
        }
        frames.measure(state, [&] {
            fixture.list.setRows(next);
            fixture.frame();
        });
    }
    frames.report(state);
    fixture.list.setRows(fixture.rows);
    delete spare;
}

void scrollThroughAllRows(benchmark::State& state)
{
    Fixture fixture;
    QScrollBar* bar = fixture.list.scrollArea()->verticalScrollBar();
    FrameTimes frames;
    constexpr int step = 120; // one wheel notch of three lines
    for (auto _ : state) {
        const int next = bar->value() >= bar->maximum() ? 0 : std::min(bar->maximum(), bar->value() + step);
        frames.measure(state, [&] {
            bar->setValue(next);
            fixture.frame();
        });
    }
    state.counters["scroll_range_px"] = bar->maximum();
    frames.report(state);
}

} // namespace

BENCHMARK(setRowsAfterOneRowChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);
// One full pass from the top to the bottom is about 750 frames; run two.
BENCHMARK(scrollThroughAllRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

int main(int argc, char** argv)
{
    // No display needed; a real platform can still be chosen through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
