// Pointer dispatch over a stage of 300 objects: a move, a press and a release per iteration.
#include <benchmark/benchmark.h>

#include "rt/clip.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"

namespace {

// The stage holds 30 groups of 9 buttons, 30 + 270 = 300 objects. A group covers 116 x 86 on a
// grid of 130 x 95, so neighbouring groups don't overlap.
void buildScene(rt::Stage& stage) {
    for (int g = 0; g < 30; ++g) {
        auto group = rt::make<rt::Clip>();
        group->setPosition((g % 6) * 130.0, (g / 6) * 95.0);
        for (int i = 0; i < 9; ++i) {
            auto c = rt::make<rt::Clip>();
            c->setName("i" + std::to_string(i));
            c->setPosition((i % 3) * 40.0, (i / 3) * 30.0);
            c->graphics().beginFill(0x336699 + i * 10);
            c->graphics().drawRoundRect(0, 0, 36, 26, 6);
            c->addEventListener(rt::ev::click, "clickFunction", [](rt::Event&) {});
            c->setHandCursor(true);
            group->addChild(c);
        }
        stage.addChild(group);
    }
}

void BM_PointerDispatch300(benchmark::State& state) {
    rt::testing::Driver d;
    buildScene(d.stage());
    int n = 0;
    for (auto _ : state) {
        // The steps 37 and 53 share no factor with 800 and 480, so the pointer spreads over the
        // stage, hitting buttons and gaps alike: n = 22 gives x = 814 % 800 = 14 and y = 1166 %
        // 480 = 206.
        double x = (n * 37) % 800, y = (n * 53) % 480;
        d.stage().pointerMove(x, y);
        d.stage().pointerDown(x, y);
        d.stage().pointerUp(x, y);
        ++n;
    }
}
BENCHMARK(BM_PointerDispatch300);

}  // namespace
