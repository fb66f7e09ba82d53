#pragma once
// The fixture of a class-based level's own tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "fault_traces.h"
#include "rt/testing/driver.h"

namespace classbased_test {

// A level built in the test's own process, started and past its title screen, so a test can
// look inside it as well as play it. No test may leave a fault trace.
template <class LevelPlayer>
class LevelFixture : public ::testing::Test {
  protected:
    void start(const classbased::LevelRules& rules) {
        auto level = classbased::makeLevel(rules);
        root = static_cast<classbased::LevelRoot*>(level.get());
        keep = level;
        d.show(level);
        d.frames(1);
        d.click("gameMc.playbtn");
        d.advance(300);
    }
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    classbased::GameMc& game() { return *root->gameMc(); }
    classbased::Data& data() { return root->data(); }
    void give(int item, const char* flag) {
        ASSERT_TRUE(game().clickFunction(item, flag));
        d.advance(800);
    }
    // Sets flags in the record, as if the steps that set them had been played.
    void set(std::initializer_list<const char*> flags) {
        for (const char* f : flags) data().setFlag(f);
    }
    void show(const std::string& label) {
        game().gotoAndStop(label);
        d.frames(2);
    }
    int frameOf(const std::string& path) { return d.clip("gameMc." + path).currentFrame(); }
    size_t voices() { return d.audio().voices().size(); }
    rt::testing::Driver d;
    rt::DisplayObjectPtr keep;
    classbased::LevelRoot* root = nullptr;
    LevelPlayer p{d};
};

}  // namespace classbased_test
