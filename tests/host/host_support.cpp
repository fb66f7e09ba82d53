/*
 * Builds a throw-away publish folder on disk and steers the host through its first screens on
 * behalf of the tests. TestPublish makes a randomly numbered folder under the system's temporary
 * directory, its methods fill it by relative name, and its destructor deletes it. The product list
 * and modules have to be in place before playToGrid loads the host, which then reads them through
 * the Driver's publish directory. The wait helpers count game time in frames of 1/30 s, not
 * wall-clock time.
 */
#include "host_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "rt/bitmap.h"
#include "rt/clip.h"
#include "rt/render.h"
#include "rt/shape.h"

namespace host_test {

namespace fs = std::filesystem;

std::vector<Row> numberedRows(int count) {
    std::vector<Row> rows;
    for (int n = 1; n <= count; ++n) {
        char pak[32];
        // Only the module name is padded to two digits: n = 1 gives "Tarnwick - 01.pak" beside
        // "Level 1" and "Thumb/1.png".
        std::snprintf(pak, sizeof pak, "Tarnwick - %02d.pak", n);
        rows.push_back({"Level " + std::to_string(n), "Thumb/" + std::to_string(n) + ".png", pak});
    }
    return rows;
}

std::string productXml(const std::vector<Row>& rows) {
    std::string s = "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n";
    s += "<Product>\n\t<Level>\n";
    int n = 0;
    // Ids come from the position in the list, starting at 1. Values go in as they are, so rows
    // must not hold quotes, "<" or "&".
    for (const Row& r : rows)
        s += "\t\t<Layer Id=\"" + std::to_string(++n) + "\" Title=\"" + r.title + "\" Thumb=\"" +
             r.thumb + "\" pathPak=\"" + r.pathPak + "\"/>\n";
    s += "\n\t</Level>\n</Product>\n";
    return s;
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps the bytes exact, which cutting up modules depends on. A file that cannot
    // be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TestPublish::TestPublish() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("tarnwick-host-test-" + std::to_string(rd()));
    fs::create_directories(dir_ / "Thumb");
    // Copies, not links: the publish folder check follows links out of the folder.
    fs::copy_file(fs::path(TARNWICK_PUBLISH) / "docMain.pak", dir_ / "docMain.pak");
}

TestPublish::~TestPublish() {
    std::error_code ec;
    // The error_code form reports a failed removal through ec, so it does not throw out of the
    // destructor.
    fs::remove_all(dir_, ec);
}

void TestPublish::write(const std::string& name, const std::string& bytes) {
    fs::create_directories((dir_ / name).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file when
    // write returns.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

void TestPublish::fixture(const std::string& stem, const std::string& name) {
    fs::copy_file(fs::path(TARNWICK_TEST_PUBLISH) / (stem + ".pak"), dir_ / name,
                  fs::copy_options::overwrite_existing);
}

void TestPublish::picture(const std::string& name, uint32_t rgb, int width, int height) {
    rt::Renderer renderer(width, height);
    rt::Stage stage;
    auto shape = rt::make<rt::Shape>();
    shape->graphics().beginFill(rgb);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    stage.addChild(shape);
    renderer.renderAll(stage);
    fs::create_directories((dir_ / name).parent_path());
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(renderer.writePng((dir_ / name).string()));
}

bool waitForLabel(rt::testing::Driver& d, const std::string& label, double ms) {
    // The label is tested before each frame, so one already showing costs no game time. The check
    // after the loop covers the last frame run.
    for (double t = 0; t <= ms; t += 1000.0 / 30) {
        if (d.clip("host").currentLabel() == label) return true;
        d.frames(1);
    }
    return d.clip("host").currentLabel() == label;
}

bool waitForTrace(rt::testing::Driver& d, const std::string& text, double ms) {
    for (double t = 0; t <= ms && !d.traced(text); t += 1000.0 / 30) d.frames(1);
    return d.traced(text);
}

void playToGrid(rt::testing::Driver& d) {
    d.load("docMain.pak");
    ASSERT_TRUE(waitForLabel(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    ASSERT_EQ(d.clip("host").currentLabel(), "menu");
    d.advance(100);  // Menu_fun runs 1 ms after the page
}

void waitForSlide(rt::testing::Driver& d) {
    // The 0.8 s slide plus 100 ms of margin.
    d.advance(900);
}

}  // namespace host_test
