// Rendering speed: a full scene, an idle frame, and one small object moving over the scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "rt/bitmap.h"
#include "rt/clip.h"
#include "rt/render.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

using namespace rt;

namespace {

// A picture to show: a small rendered tile read back through PNG.
std::shared_ptr<BitmapData> makePicture(Stage& stage) {
    // Draws whatever the stage holds at the time of the call, cropped to 96 x 96. The Scene
    // constructor calls this when only the background has been added, so the picture is a corner
    // of that gradient.
    Renderer small(96, 96);
    small.renderAll(stage);
    std::string path = "/tmp/tarnwick-bench-picture.png";
    small.writePng(path);
    FILE* f = std::fopen(path.c_str(), "rb");
    std::string bytes;
    char buf[4096];
    // The test of f covers a file that could not be opened: bytes then stays empty and the decoder
    // gets an empty string.
    for (size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    if (f) std::fclose(f);
    std::remove(path.c_str());
    return BitmapData::fromPng(bytes);
}

// Odd indices give a linear gradient in a rounded box, even ones a radial gradient in a circle, so
// both gradient kinds are drawn equally often.
std::shared_ptr<Shape> gradientShape(int i) {
    auto s = make<Shape>();
    auto& g = s->graphics();
    if (i % 2) {
        g.beginLinearFill({{0, 0x884422}, {1, 0xFFCC88}}, 0, 0, 40, 40);
        g.drawRoundRect(0, 0, 40, 30, 6);
    } else {
        g.beginRadialFill({{0, 0xFFFFFF}, {1, 0x2255AA}}, 15, 15, 15);
        g.drawCircle(15, 15, 15);
    }
    return s;
}

std::shared_ptr<Shape> solidShape(int i) {
    auto s = make<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x305070 + i * 0x010203);
    g.lineStyle(1, 0x000000);
    if (i % 3 == 0)
        g.drawCircle(10, 10, 10);
    else
        g.drawRect(0, 0, 24, 16);
    return s;
}

// About 300 objects: background, shapes, gradients, text, clips nested two deep, a picture.
struct Scene {
    // Declared first, so it exists before the constructor body makes any object and is destroyed
    // after mover has been released.
    rt::testing::Driver driver;
    std::shared_ptr<Shape> mover;
    // Counts nested objects too: 1 background, 125 solid, 50 gradient, 20 fields, 20 text runs, 20
    // x 4 for the nested clips, the picture and the mover make 298.
    int objects = 0;

    Scene() {
        Stage& stage = driver.stage();
        auto bg = make<Shape>();
        bg->graphics().beginLinearFill({{0, 0x202838}, {1, 0x485870}}, 0, 0, 0, 480);
        bg->graphics().drawRect(0, 0, 800, 480);
        stage.addChild(bg);
        ++objects;
        auto picture = makePicture(stage);
        for (int i = 0; i < 125; ++i) place(stage, solidShape(i), i);
        // The multipliers and offsets given to place differ from group to group, so the kinds are
        // mixed over the stage instead of lying on the same spots.
        for (int i = 0; i < 50; ++i) place(stage, gradientShape(i), i * 7 + 3);
        for (int i = 0; i < 20; ++i) {
            auto f = make<TextField>(140, 22);
            f->setText("Label number " + std::to_string(i));
            f->setColor(0xFFFFFF);
            f->setBorder(i % 2 == 0, 0x000000, 0x334455);
            place(stage, f, i * 13 + 5);
        }
        for (int i = 0; i < 20; ++i) {
            auto s = make<Shape>();
            TextCmd t;
            t.text = "Run " + std::to_string(i);
            t.color = 0xFFEE88;
            s->graphics().drawText(t);
            place(stage, s, i * 17 + 11);
        }
        for (int i = 0; i < 20; ++i) {  // clip > clip > shapes
            auto outer = make<Clip>();
            outer->graphics().beginFill(0x556677, 0.8);
            outer->graphics().drawRect(0, 0, 60, 50);
            auto inner = make<Clip>();
            inner->setPosition(8, 8);
            inner->setScale(0.8);
            inner->addChild(gradientShape(i));
            inner->addChild(solidShape(i));
            outer->addChild(inner);
            // Five of the twenty outer clips are translucent as a whole, which affects the nested
            // clip and its two shapes as well.
            if (i % 4 == 0) outer->setAlpha(0.7);
            place(stage, outer, i * 19 + 2);
            // place counts the outer clip; these three are the inner clip and its two shapes.
            objects += 3;
        }
        auto pic = make<Bitmap>(picture);
        place(stage, pic, 40);
        mover = make<Shape>();
        mover->graphics().beginFill(0xFF0000);
        mover->graphics().drawCircle(6, 6, 6);
        place(stage, mover, 0);
        driver.renderer().render(stage);
    }

    // Scatters objects with steps that share no factor with the ranges: i = 21 lands at 777 % 760
    // = 17 and 1113 % 450 = 213. Origins stay within 0..759 and 0..449, and a later call puts its
    // object on top of earlier ones.
    void place(Stage& stage, DisplayObjectPtr o, int i) {
        o->setPosition((i * 37) % 760, (i * 53) % 450);
        stage.addChild(o);
        ++objects;
    }
};

// Built on first use and then shared by the benchmarks below, so the building cost stays outside
// their timed loops. The mover keeps the position the last benchmark left it at.
Scene& scene() {
    static Scene s;
    return s;
}

void BM_FullRedraw(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.driver.renderer().renderAll(s.driver.stage());
    state.counters["objects"] = s.objects;
    state.counters["drawn"] = double(s.driver.renderer().objectsDrawn());
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// The same scene drawn by a fresh renderer: the first frame of a scene, nothing kept yet.
void BM_FirstFrame(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        // Made inside the timed loop, so constructing and destroying the renderer is part of the
        // measured time.
        Renderer fresh;
        fresh.renderAll(s.driver.stage());
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    Scene& s = scene();
    // Draws any change still pending, so that the loop times frames in which nothing has changed.
    s.driver.renderer().render(s.driver.stage());
    for (auto _ : state) benchmark::DoNotOptimize(s.driver.renderer().render(s.driver.stage()));
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

void BM_OneObjectMoving(benchmark::State& state) {
    Scene& s = scene();
    s.driver.renderer().render(s.driver.stage());
    int step = 0;
    for (auto _ : state) {
        ++step;
        // Position changes on each iteration, so there is something to redraw: step 1 gives (107,
        // 103), and step 86 wraps x to 102. The circle stays within the 800 x 480 background.
        s.mover->setPosition(100 + (step * 7) % 600, 100 + (step * 3) % 300);
        benchmark::DoNotOptimize(s.driver.renderer().render(s.driver.stage()));
    }
    state.counters["drawn"] = double(s.driver.renderer().objectsDrawn());
}
BENCHMARK(BM_OneObjectMoving)->Unit(benchmark::kMillisecond);

}  // namespace
