#pragma once
// A throw-away publish folder for the host's tests: the real docMain.pak, a product list of the
// test's making, fixture level modules under the names the rows give, and small thumbnails.
#include <filesystem>
#include <string>
#include <vector>

#include "rt/testing/driver.h"

namespace host_test {

struct Row {
    std::string title, thumb, pathPak;
};

// "Level n", "Thumb/n.png", "Tarnwick - nn.pak" for n = 1..count.
std::vector<Row> numberedRows(int count);
// The list with byte-order mark, declaration, one `Level` and a `Layer` per row.
std::string productXml(const std::vector<Row>& rows);

class TestPublish {
  public:
    TestPublish();
    ~TestPublish();
    TestPublish(const TestPublish&) = delete;
    TestPublish& operator=(const TestPublish&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& bytes);
    void products(const std::vector<Row>& rows) { write("Product.xml", productXml(rows)); }
    // Copies a fixture module (tests/fixtures/<stem>.cpp) in under `name`.
    void fixture(const std::string& stem, const std::string& name);
    // A PNG of a flat colour at `name`. Needs a run-time: make the Driver first.
    void picture(const std::string& name, uint32_t rgb = 0xC0392B, int width = 40, int height = 30);
    rt::testing::DriverOptions options() const { return {.publishDir = dir_}; }

  private:
    std::filesystem::path dir_;
};

std::string readFile(const std::filesystem::path& path);

// Loads the host and plays it to the grid (loading screen, title page, continue).
void playToGrid(rt::testing::Driver& d);
// Runs frames until the host shows `label` (at most `ms` of game time); false if it never does.
bool waitForLabel(rt::testing::Driver& d, const std::string& label, double ms = 10000);
// Runs frames until a trace line contains `text` (at most `ms` of game time).
bool waitForTrace(rt::testing::Driver& d, const std::string& text, double ms = 20000);
// Advances past the strip's 0.8 s slide.
void waitForSlide(rt::testing::Driver& d);

}  // namespace host_test
