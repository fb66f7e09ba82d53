// One presented frame of the window (render, texture upload, scaled copy, present) on the
// offscreen video driver, at the stage's own size and at a 1080p window.
// Needs tarnwick-app linked.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "rt/app.h"
#include "rt/clip.h"
#include "rt/runtime.h"
#include "rt/stage.h"
#include "rt/text_field.h"

namespace {

// A screen like a level's: a gradient room, a few dozen shapes and some text.
void buildScene(rt::Stage& stage, std::shared_ptr<rt::Clip>& mover) {
    auto room = rt::make<rt::Clip>();
    rt::Graphics& g = room->graphics();
    g.beginLinearFill({{0, 0x6B4F3A}, {1, 0x2E2018}}, 0, 0, 0, rt::Stage::kHeight);
    g.drawRect(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
    g.endFill();
    for (int i = 0; i < 40; ++i) {
        g.beginFill(0x8A6A4A + i * 0x030201);
        g.lineStyle(2, 0x1A1008);
        g.drawRoundRect(20 + (i % 10) * 76, 40 + (i / 10) * 90, 60, 70, 8);
        g.endFill();
    }
    g.drawText(
        {.text = "Inventory", .x = 400, .y = 420, .size = 24, .color = 0xFFFFFF, .align = 1});
    stage.addChild(room);
    mover = rt::make<rt::Clip>();
    mover->graphics().beginRadialFill({{0, 0xFFE080}, {1, 0xC08020}}, 0, 0, 30);
    mover->graphics().drawCircle(0, 0, 30);
    stage.addChild(mover);
}

class Window {
  public:
    Window(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        rt::Settings settings;
        settings.storeDir =
            std::filesystem::temp_directory_path() / ("tarnwick-bench-" + std::to_string(getpid()));
        runtime = std::make_unique<rt::Runtime>(settings, std::make_unique<rt::NullAudioBackend>());
        buildScene(runtime->stage(), mover);
        app = std::make_unique<rt::App>(
            *runtime,
            rt::AppOptions{.fullscreen = false, .windowWidth = width, .windowHeight = height});
        ok = app->open();
        if (ok) app->present(true);
    }
    ~Window() {
        app.reset();
        runtime.reset();
    }
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<rt::App> app;
    std::shared_ptr<rt::Clip> mover;
    bool ok = false;
};

// Everything redrawn and uploaded: the worst frame (a new screen).
void BM_PresentFullFrame(benchmark::State& state) {
    Window w(int(state.range(0)), int(state.range(1)));
    if (!w.ok) return state.SkipWithError("no window");
    for (auto _ : state) {
        w.runtime->stage().markAllDirty();
        benchmark::DoNotOptimize(w.app->present());
    }
}

// One object moving: a small dirty region, but the whole window is still presented.
void BM_PresentMovingObject(benchmark::State& state) {
    Window w(int(state.range(0)), int(state.range(1)));
    if (!w.ok) return state.SkipWithError("no window");
    int i = 0;
    for (auto _ : state) {
        w.mover->setPosition(100 + (i++ % 600), 240);
        benchmark::DoNotOptimize(w.app->present());
    }
}

}  // namespace

BENCHMARK(BM_PresentFullFrame)
    ->Args({800, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PresentMovingObject)
    ->Args({800, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
