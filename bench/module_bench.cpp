// Loading a content module, running its first frame, and unloading it again.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "rt/testing/driver.h"

namespace {

std::filesystem::path fixturePublish() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-publish";
}

void BM_ModuleLoadUnload(benchmark::State& state) {
    rt::testing::Driver d({.publishDir = fixturePublish()});
    for (auto _ : state) {
        d.load("fixture_module.pak");
        d.frames(1);
        d.unload();
    }
}
BENCHMARK(BM_ModuleLoadUnload)->Unit(benchmark::kMillisecond);

}  // namespace
