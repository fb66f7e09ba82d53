// Every level module that the build publishes loads without a fault found by validate.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fault_traces.h"
#include "rt/testing/driver.h"

namespace {

TEST(LevelValidation, EveryPublishedLevelLoadsWithoutAFault) {
    int loaded = 0;
    // Numbers without a pak in the publish folder are skipped, so gaps in the numbering pass; the
    // count at the end keeps an empty folder from passing.
    for (int n = 1; n <= 99; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Tarnwick - %02d.pak", n);
        if (!std::filesystem::exists(std::filesystem::path(TARNWICK_PUBLISH) / name)) continue;
        SCOPED_TRACE(name);
        rt::testing::Driver d;
        d.load(name);
        d.frames(2);
        // Searching back from position 0 can match only at the very start, so 0 means the trace
        // begins with the prefix.
        for (const auto& t : d.traces()) EXPECT_NE(t.rfind("validate: ", 0), 0u) << t;
        level_test::expectNoFaultTraces(d.traces());
        ++loaded;
    }
    EXPECT_GE(loaded, 6) << "the levels of the build";
}

}  // namespace
