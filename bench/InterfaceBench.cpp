/*
 * Times a change to a panel of 600 cards together with the frame that shows it, using the
 * interface toolkit without the game. Each benchmark builds its own CardList and hands Measure() a
 * change: scrolling, hiding and showing, or new texts.
 */
#include <benchmark/benchmark.h>

#include "engine/render/gl/Gl.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/engine/Offscreen.h"

namespace ui {
namespace {

constexpr int kCards = 600;

/// A panel with a long grid of cards, none of which has a fixed height.
struct CardList {
    CardList() {
        Node grid = Grid(220);
        for (int card = 0; card < kCards; ++card) {
            grid.Add(
                Pressable(Button::Kind::Card,
                          {Stack().Height(96), Text(fmt::format("Airplane {}", card)),
                           Row({Icon("person", 16), Text("198"), Icon("place", 16), Text().Append(figures)})})
                    .Flowing(Flow::Column)
                    .Items(Align::Stretch));
        }
        Screen(0, {Panel({Scroll(grid).Bind(view)}).Bind(panel)}).Bind(canvas).Build(engine.Root());
        // Has to follow the building of the tree, as it writes to the labels gathered in
        // `figures`.
        Refill();
    }

    void Refill() {
        // The serial runs on from call to call, so every label gets a text it has not had: 1 to
        // 600 at first, then 601 to 1200.
        for (const auto& figure : figures) figure->SetText(fmt::format("{} km", ++serial));
    }

    /// Times `change` together with the frame that shows it.
    void Measure(benchmark::State& state, const std::function<void()>& change) {
        engine::PaintOffscreen(1280, 720, [&](engine::Painter& painter) {
            const auto runFrame = [&] {
                engine.Step();
                canvas->Draw(painter, canvas->Fit(), color::kText);
                painter.Flush();
                glFinish();
            };
            // Lays out and draws the new tree once before the timing starts.
            runFrame();
            for ([[maybe_unused]] auto frame : state) {
                change();
                runFrame();
            }
        });
    }

    // Declared first and so destroyed last, after the references into its tree.
    engine::Engine engine;
    Ref<Canvas> canvas;
    Ref<> panel;
    Ref<ScrollView> view;
    std::vector<Ref<Label>> figures;
    int serial = 0;
};

void ScrollCards(benchmark::State& state) {
    CardList list;
    // Starts again from the top near 20,000: from 19,980 the next position is 20.
    list.Measure(state, [&] { list.view->ScrollTo(std::fmod(list.view->Position() + 40, 20000.0f)); });
}

void ReopenCards(benchmark::State& state) {
    CardList list;
    list.Measure(state, [&] {
        list.panel->Hide();
        list.panel->Show();
    });
}

void RefillCards(benchmark::State& state) {
    CardList list;
    list.Measure(state, [&] { list.Refill(); });
}

BENCHMARK(ScrollCards)->Name("Interface/Scroll600Cards")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReopenCards)->Name("Interface/Reopen600Cards")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RefillCards)->Name("Interface/Refill600Cards")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ui
