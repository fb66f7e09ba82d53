#pragma once
// The fixture of a timeline level's walkthrough: the module loaded on its title screen, the
// layout check before every input, and after each test no trace of a missing flag, label or target,
// nor a fault found by validate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fault_traces.h"
#include "rt/testing/driver.h"
#include "timeline_player.h"

namespace timeline_test {

class Walkthrough : public ::testing::Test {
  protected:
    // `snapshotEnv` names the variable that, set to a folder, has the scenes saved there as PNG
    // files; `unwanted` are the traces no step may leave.
    Walkthrough(const char* module, const char* snapshotEnv, std::vector<std::string> unwanted)
        : module_(module), snapshotEnv_(snapshotEnv), unwanted_(std::move(unwanted)) {}

    void SetUp() override {
        d.enableLayoutCheck();
        d.load(module_);
        ASSERT_EQ(d.label(), "start");
    }
    void TearDown() override {
        for (const auto& t : d.traces()) {
            for (const auto& u : unwanted_) EXPECT_EQ(t.find(u), std::string::npos) << t;
            EXPECT_NE(t.rfind("validate: ", 0), 0u) << t;
        }
        level_test::expectNoFaultTraces(d.traces());
    }
    void snap(const std::string& name) {
        if (const char* dir = std::getenv(snapshotEnv_))
            d.snapshot(std::string(dir) + "/" + name + ".png");
    }
    void go(const std::string& hotspot, const std::string& label) {
        d.click(hotspot);
        ASSERT_EQ(d.label(), label) << "after clicking " << hotspot;
        snap(label);
    }
    void back(const std::string& page) {
        d.click("down");
        ASSERT_EQ(d.label(), page);
    }
    // On the end screen: the clock stopped, at no less than it showed `before` the last step.
    void expectClockStopped(const std::string& before) {
        std::string finalTime = text(d, "txt");
        EXPECT_GE(finalTime, before);
        d.advance(3000);
        EXPECT_EQ(text(d, "txt"), finalTime) << "the clock stopped";
    }
    // From the title screen to the help screen, back, and Play.
    void throughHelp() {
        snap("start");
        d.click("help_btn");
        ASSERT_EQ(d.label(), "help");
        snap("help");
        d.click("back_btn");
        ASSERT_EQ(d.label(), "start");
        d.click("play_btn");
    }
    // A new game from the end screen, with none of `items` on the board and one loop of music.
    template <class Items>
    void playAgainWithNothingHeld(const Items& items) {
        ASSERT_NO_FATAL_FAILURE(playAgain());
        for (const auto& item : items)
            EXPECT_FALSE(timeline_test::shown(d, "board." + std::string(item))) << item;
        EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0}) << "one loop, audible";
    }
    // From the end screen into a new game: the StartScreen, then page1 with the clock from zero.
    void playAgain() {
        d.click("playagnbtn");
        ASSERT_EQ(d.label(), "start");
        d.click("play_btn");
        ASSERT_EQ(d.label(), "page1");
        EXPECT_EQ(text(d, "txt"), "00:00");
        d.advance(1000);
        EXPECT_EQ(text(d, "txt"), "00:01");
    }

    rt::testing::Driver d;

  private:
    const char* module_;
    const char* snapshotEnv_;
    std::vector<std::string> unwanted_;
};

}  // namespace timeline_test
