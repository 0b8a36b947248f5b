/*
 * Times the painter and the text layout on their own, without a scene or the interface toolkit.
 * FullPanel() repaints one fixed picture and waits for the driver each time, while NewLabel() only
 * lays out text and draws nothing.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/gl/Gl.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/text/TextLayout.h"
#include "support/engine/Offscreen.h"

namespace engine {
namespace {

constexpr TextStyle kFigures{.weight = TextStyle::kSemibold, .tabularFigures = true};

/// A panel as full as any in the game: 12 cards, 96 icons and labels, some 1,700 letters.
void PaintFullPanel(Painter& painter) {
    const Rect panel{{116, 12}, {1268, 642}};
    painter.Shadow(panel, 14, {.color = kBlack.WithAlpha(0.45f), .blur = 24, .offset = {0, -8}});
    painter.Box(panel, {Color::Hex(0x0A131C), 14, Color::Hex(0x33495E), 1});
    for (int card = 0; card < 12; ++card) {
        // Four cards to a row: card 5 is in column 1 of row 1, so it is moved by (283, 203). Cards
        // 271 wide leave gaps of 12, and the last column ends at 1252, 16 inside the panel's edge.
        const Vec2 corner = panel.min + 16.0f + Vec2(card % 4, card / 4) * Vec2(283, 203);
        painter.Box(Rect::FromSize(corner, {271, 191}), {Color::Hex(0x101B26), 10, Color::Hex(0x223344), 1});
        for (int row = 0; row < 8; ++row) {
            const Vec2 start = corner + Vec2(12, 8 + 22 * row);
            painter.Image(Sprite::Icon("flight"), Rect::FromSize(start, {20, 20}));
            painter.Text(*TextLayout::Create("Landing 1,260,000.00$", kFigures), start + Vec2(28, 0), kWhite);
        }
    }
}

void FullPanel(benchmark::State& state) {
    PaintOffscreen(1280, 720, [&](Painter& painter) {
        for ([[maybe_unused]] auto frame : state) {
            PaintFullPanel(painter);
            painter.Flush();
            glFinish();
        }
    });
}

void NewLabel(benchmark::State& state) {
    // Static, so that the numbers go on when the benchmark calls the function again, and no text
    // comes up twice.
    static int figure = 0;
    for ([[maybe_unused]] auto label : state) {
        benchmark::DoNotOptimize(TextLayout::Create(fmt::format("Profit: <b>{}$</b>", ++figure), kFigures));
    }
}

BENCHMARK(FullPanel)->Name("Paint/FullPanel")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NewLabel)->Name("Text/NewLabel")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
