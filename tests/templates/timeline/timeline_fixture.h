#pragma once
// A small timeline level for the template's tests: three pages, an exit scene, four close-ups
// and three item views, pick-ups for every board item, and a table of drop rules of every form.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <rt/testing/driver.h>

#include <timeline/level_timeline.h>

namespace timeline_test {

timeline::LevelRules fixtureRules(
    timeline::SoundVariant sound = timeline::SoundVariant::MutingPause,
    timeline::BoardVariant board = timeline::BoardVariant::Inventory);

// The fixture's board and scenes.
timeline::LevelContent fixtureContent();

// Drives one fixture level through the driver; input goes through the stage only.
class Level : public ::testing::Test {
  protected:
    void start(timeline::SoundVariant sound = timeline::SoundVariant::MutingPause,
               timeline::BoardVariant board = timeline::BoardVariant::Inventory);
    void TearDown() override;

    // Clicks through the StartScreen into a new game on "page1".
    void play();
    // Picks up an item from its pick-up on page1 (and comes back to where we were).
    void pickUp(const std::string& item);
    void click(const std::string& path);
    bool shown(const std::string& path);
    std::string label() { return d.label(); }
    std::string text(const std::string& path);
    // The music loops that play, with their volumes.
    std::vector<double> music();
    // Ends the game: the key on the door in "z3", then the ending's ten frames.
    void finish();

    rt::testing::Driver d;
    std::shared_ptr<timeline::LevelTimeline> lt;
};

}  // namespace timeline_test
