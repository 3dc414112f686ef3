// Parsing rich text with many tags: player-written text (mail, names shown as rich text by mistake) may
// hold thousands of tags that never match. Each case has 16,000 tags.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/RichText.h"

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Openers of one kind, then closers of another: no closer finds its opener.
void UnmatchedTags(benchmark::State& state)
{
    const std::string text = Repeat("<b>x", 8000) + Repeat("</i>y", 8000);
    for (auto _ : state) benchmark::DoNotOptimize(engine::RichText::Parse(text));
}
BENCHMARK(UnmatchedTags)->Unit(benchmark::kMillisecond);

// Deeply nested tags that all match.
void NestedTags(benchmark::State& state)
{
    const std::string text = Repeat("<b>x", 8000) + Repeat("</b>y", 8000);
    for (auto _ : state) benchmark::DoNotOptimize(engine::RichText::Parse(text));
}
BENCHMARK(NestedTags)->Unit(benchmark::kMillisecond);

// Closers whose openers were cut off by an inner closer.
void ClosersAfterACut(benchmark::State& state)
{
    const std::string text = "<color=#ff0000>" + Repeat("<b>x", 8000) + "</color>" + Repeat("</b>y", 8000);
    for (auto _ : state) benchmark::DoNotOptimize(engine::RichText::Parse(text));
}
BENCHMARK(ClosersAfterACut)->Unit(benchmark::kMillisecond);

}  // namespace
