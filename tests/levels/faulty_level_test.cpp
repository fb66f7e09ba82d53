// The level checks catch each fault of the faulty fixture level: a misspelt flag and a missing
// drop target when it loads, and a clue that shows another code than its lock takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clue_check.h"
#include "fault_traces.h"
#include "rt/testing/driver.h"

namespace {

class FaultyLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        d.load("faulty_level.pak");
        d.frames(2);
    }
    std::vector<std::string> validateTraces() {
        std::vector<std::string> out;
        for (const auto& t : d.traces())
            if (t.rfind("validate: ", 0) == 0) out.push_back(t);
        return out;
    }
    rt::testing::Driver d{{.publishDir = TARNWICK_TEST_PUBLISH}};
};

TEST_F(FaultyLevel, ValidateReportsTheMisspeltFlagAndTheMissingTarget) {
    EXPECT_EQ(validateTraces(), (std::vector<std::string>{
                                    "validate: drop target dor not found on zoom1",
                                    "validate: flag Clue1_Seen (lock on zoom1) is not declared"}));
    EXPECT_EQ(level_test::faultTraces(d.traces()), validateTraces()) << "every fixture's end check";
}

TEST_F(FaultyLevel, TheClueCheckFindsAClueThatDisagreesWithItsLock) {
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    const auto& clue = d.get("gameMc.clue");
    EXPECT_EQ(level_test::drawnLine(clue), "124");
    EXPECT_FALSE(level_test::showsAnswer(clue, "123")) << "the lock's answer";
    EXPECT_TRUE(level_test::showsAnswer(clue, "1 2 4"));
}

}  // namespace
