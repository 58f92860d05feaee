// SPDX-License-Identifier: GPL-3.0-or-later
// How fast progress lines are read. A download prints a few to a few hundred progress lines per second, among
// ordinary output lines that must be turned away quickly; the mix below is what a real run of the downloader
// printed for a direct file and an HLS stream, plus the free-text lines around them.
#include "ProgressParser.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

const QStringList& lines()
{
    static const QStringList mix = {
        u"[generic] Extracting URL: http://127.0.0.1:46425/page.html"_s,
        u"[generic] page: Downloading webpage"_s,
        u"[info] page: Downloading 1 format(s): 0"_s,
        u"[download] Destination: /home/ann/Downloads/Quillora/Test_Pattern_Clip-[page].mp4"_s,
        u"BRPROG|downloading|1024|48241|NA|NA\n"_s,
        u"BRPROG|downloading|3072|48241|2951191.453962437|0\n"_s,
        u"BRPROG|downloading|7168|48241|4381980.917067483|0\n"_s,
        u"BRPROG|downloading|15360|48241|4571708.021572524|0\n"_s,
        u"BRPROG|downloading|31744|48241|7997116.113640459|0\n"_s,
        u"BRPROG|downloading|48241|48241|10609134.818791946|0\n"_s,
        u"BRPROG|finished|48241|48241|6453938.287901502|NA\n"_s,
        u"BRPROG|downloading|14664|58656|1233683.1582790092|0\n"_s,
        u"BRPROG|downloading|28764|57528|1124200.402995856|0\n"_s,
        u"BRPROG|downloading|1073741824|4294967296|10485760.5|307\n"_s,
        u"[Merger] Merging formats into \"/home/ann/Downloads/Quillora/clip.mp4\""_s,
        u"BRFILE|/home/ann/Downloads/Quillora/Test_Pattern_Clip-[page].mp4"_s,
    };
    return mix;
}

void BM_ProgressParserParse(benchmark::State& state)
{
    const QStringList& mix = lines();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quillora::ProgressParser::parse(mix[i]));
        i = (i + 1) % mix.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = lines");
}
BENCHMARK(BM_ProgressParserParse);

} // namespace

BENCHMARK_MAIN();
