// The level grid built from product lists of many rows: from the title page's continue to the
// first page drawn with its pictures. The goal is a cost linear in the rows, 32,000 under 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "rt/clip.h"
#include "rt/render.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"

namespace {

namespace fs = std::filesystem;

// A copy of the published host with a list of `rows` rows over 32 thumbnails.
class ManyRows {
  public:
    explicit ManyRows(int rows) {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("tarnwick-grid-bench-" + std::to_string(rd()));
        fs::create_directories(dir_ / "Thumb");
        fs::copy_file(fs::path(TARNWICK_PUBLISH) / "docMain.pak", dir_ / "docMain.pak");
        std::string xml = "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n";
        xml += "<Product>\n\t<Level>\n";
        for (int n = 1; n <= rows; ++n) {
            const std::string k = std::to_string(n);
            xml += "\t\t<Layer Id=\"" + k + "\" Title=\"Level " + k + "\" Thumb=\"Thumb/" +
                   std::to_string((n - 1) % 32 + 1) + ".png\" pathPak=\"Tarnwick - " + k +
                   ".pak\"/>\n";
        }
        std::ofstream(dir_ / "Product.xml") << xml << "\t</Level>\n</Product>\n";
    }
    ~ManyRows() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Thumbnails as the build renders them: 160 x 120. Needs a run-time.
    void thumbnails() {
        for (int n = 1; n <= 32; ++n) {
            rt::Renderer r(160, 120);
            rt::Stage stage;
            auto shape = rt::make<rt::Shape>();
            shape->graphics().beginLinearFill({{0, 0x203040u + n * 0x050301u}, {1, 0xE0C080u}}, 0,
                                              0, 160, 120);
            shape->graphics().drawRect(0, 0, 160, 120);
            stage.addChild(shape);
            r.renderAll(stage);
            r.writePng((dir_ / "Thumb" / (std::to_string(n) + ".png")).string());
        }
    }
    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

void BM_GridFromRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    ManyRows publish(rows);
    rt::testing::Driver d({.publishDir = publish.dir()});
    publish.thumbnails();
    d.load("docMain.pak");
    while (d.clip("host").currentLabel() != "start") d.frames(1);
    d.advance(100);
    for (auto _ : state) {
        d.click("continue_btn");
        d.advance(100);  // the grid is built 1 ms after its page
        d.frames(2);     // the first page's pictures arrive
        d.renderer().render(d.stage());
        state.PauseTiming();
        d.press("home_btn");
        d.advance(100);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GridFromRows)->Arg(32)->Arg(1000)->Arg(32000)->Unit(benchmark::kMillisecond);

// One frame of the built grid with nothing happening: what every frame costs while it shows.
void BM_GridIdleFrame(benchmark::State& state) {
    ManyRows publish(int(state.range(0)));
    rt::testing::Driver d({.publishDir = publish.dir()});
    publish.thumbnails();
    d.load("docMain.pak");
    while (d.clip("host").currentLabel() != "start") d.frames(1);
    d.advance(100);
    d.click("continue_btn");
    d.advance(500);
    d.moveTo(400, 240);
    for (auto _ : state) {
        d.frames(1);
        d.renderer().render(d.stage());
    }
}
BENCHMARK(BM_GridIdleFrame)->Arg(32)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
