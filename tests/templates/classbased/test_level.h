#pragma once
// A small class-based level for the template's tests: two rooms, five close-ups, one item view
// and an exit, built in the test's own process so the tests can look inside the controller.
#include <memory>
#include <string>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "rt/testing/driver.h"

namespace classbased_test {

// Where the test level's clips stand (scene pixels).
namespace at {
inline constexpr rt::Rect useTarget{60, 60, 100, 100};                  // "T" in zoom3
inline constexpr rt::Rect knife1{200, 60, 100, 100};                    // "K1" in zoom3
inline constexpr rt::Rect knife2{340, 60, 100, 100};                    // "K2" in zoom3
inline constexpr rt::Rect chained{60, 220, 100, 100};                   // "S" in zoom3
inline constexpr rt::Rect unchained{200, 220, 100, 100};                // "U" in zoom3
inline constexpr double socketY = 270, socket1X = 400, socket2X = 500;  // board "B"
}  // namespace at

// The level's rules with a choice of variants.
classbased::LevelRules testRules(classbased::Variants variants = {});

// Shows a new level on the driver's stage and returns its root.
classbased::LevelRoot& showLevel(rt::testing::Driver& d, const classbased::LevelRules& rules);

class Play {
  public:
    Play(rt::testing::Driver& d, classbased::LevelRoot& root) : d_(d), root_(root) {}
    classbased::GameMc& game() { return *root_.gameMc(); }
    classbased::Data& data() { return root_.data(); }
    classbased::LevelRoot& root() { return root_; }
    std::string label() { return d_.label(); }

    // Title screen to main1.
    void start();
    void settle();
    void click(const std::string& path);
    void take(const std::string& path);
    std::string slotPath(int n) { return "gameMc.mcContent.mcContainer.i" + std::to_string(n); }
    classbased::Containermc& slot(int n) { return *game().slot(n); }
    int slotOf(int item);
    void use(int item, const std::string& onto);
    // Puts items into the bar as pick-ups do, one fly-in after the other.
    void give(std::initializer_list<int> items);
    std::shared_ptr<rt::LocalStore> store() { return rt::localStore("abcd"); }

  private:
    rt::testing::Driver& d_;
    classbased::LevelRoot& root_;
};

}  // namespace classbased_test
