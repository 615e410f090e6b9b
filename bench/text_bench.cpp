/*
 * Measures text layout and text drawing apart from each other. The layout benchmarks rebuild a
 * paragraph wrapped at 400 from spans parsed beforehand, once for Latin and once for Arabic; the
 * drawing benchmark lays the Latin text out once and rasterizes that block repeatedly.
 */
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {
const char* LATIN = "Match the tiles in pairs before the timer runs out. Every cleared pair adds to your score, "
                    "and <color=#ffcc00>combos</color> multiply it. Use a <b>hint</b> when you are stuck.";
// Right-to-left text with a number inside it, whose digits still read left to right.
const char* ARABIC = "طابق البلاطات في أزواج قبل أن ينتهي الوقت. كل زوج تزيله يضيف 10 نقاط إلى نتيجتك";

engine::TextSettings Settings()
{
    engine::TextSettings s;
    s.Font = engine::FontLibrary::Get("Arial.ttf");
    s.PixelSize = 28;
    s.WrapWidth = 400.0f;
    return s;
}

void BM_LayoutWrappedParagraph(benchmark::State& state, const char* text)
{
    // Parsed outside the loop, so the figure holds no markup cost.
    auto spans = engine::RichText::Parse(text);
    auto settings = Settings();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TextLayout::Build(spans, settings));
}
BENCHMARK_CAPTURE(BM_LayoutWrappedParagraph, Latin, LATIN);
BENCHMARK_CAPTURE(BM_LayoutWrappedParagraph, Arabic, ARABIC);

// Drawing a laid-out label again, as after a text change that keeps its words: runs come from the cache.
void BM_DrawCachedRuns(benchmark::State& state)
{
    auto block = engine::TextLayout::Build(engine::RichText::Parse(LATIN), Settings());
    // One zero per line, so no line is shifted.
    std::vector<float> offsets(block.Lines.size(), 0.0f);
    for (auto _ : state) {
        auto image = engine::TextRasterizer::Draw(block, block.Lines.size(), offsets, 0xffffffffu);
        benchmark::DoNotOptimize(image.Pixels.get());
    }
}
BENCHMARK(BM_DrawCachedRuns);
} // namespace

BENCHMARK_MAIN();
