// LevelTimeline, through its adapter, as the host of roles written for both templates.
#include <rt/clip.h>

#include <timeline/level_host_adapter.h>

#include "timeline_fixture.h"

namespace timeline_test {
namespace {

using TimelineLevelHost = Level;

// The host is looked up from the board, a clip inside the level, and each change made through it
// is checked on the level itself.
TEST_F(TimelineLevelHost, FlagsItemsInputAndTheEndGoThroughTheController) {
    start();
    play();
    auto host = timeline::levelHost(d.get("board"));
    ASSERT_NE(host, nullptr);

    host->setFlag("clue_seen", true);
    EXPECT_TRUE(lt->flag("clue_seen"));
    EXPECT_TRUE(host->flag("clue_seen"));

    ASSERT_TRUE(host->collect("a", ""));
    EXPECT_TRUE(shown("board.a"));
    EXPECT_TRUE(lt->flag("a_taken"));
    host->offer("a", false);
    EXPECT_FALSE(shown("board.a"));
    // An unknown item is refused before its flag is touched, so gem_taken stays unset.
    EXPECT_FALSE(host->collect("nothing", "gem_taken"));
    EXPECT_FALSE(lt->flag("gem_taken"));

    host->setInput(false);
    EXPECT_FALSE(lt->mouseChildren());
    host->setInput(true);
    EXPECT_TRUE(lt->mouseChildren());
    host->endLevel();
    EXPECT_EQ(label(), "cong");
}

// Callers can get null here, so a role has to test the host before using it.
TEST(TimelineLevelHostOutside, AClipInNoLevelHasNoHost) {
    auto loose = rt::make<rt::Clip>();
    EXPECT_EQ(timeline::levelHost(*loose), nullptr);
}

}  // namespace
}  // namespace timeline_test
