// Hollvar from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace hollvar_test {
namespace {

namespace answers = hollvar::answers;

class HollvarWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 14.pak");
        d.frames(2);
        d.enableLayoutCheck();
    }
    bool shows(const std::string& path, const char* code) {
        return level_test::showsAnswer(d.get("gameMc." + path), code);
    }
    // Books, dolls, paints, brushes, the pot and the rice from the three rooms.
    void gatherRooms() {
        const int parlour[][2] = {{1, 1}, {4, 4}, {7, 10}, {10, 7}, {17, 15}};
        for (const auto& [zoom, item] : parlour)
            p.visit(1, zoom, [&] { p.take("take" + std::to_string(item) + ".ob"); });
        const int workroom[][2] = {{2, 2}, {5, 5}, {8, 11}, {11, 8}, {19, 17}};
        for (const auto& [zoom, item] : workroom)
            p.visit(2, zoom, [&] { p.take("take" + std::to_string(item) + ".ob"); });
        const int hall[][2] = {{6, 3}, {9, 6}, {12, 12}, {14, 9}};
        for (const auto& [zoom, item] : hall)
            p.visit(3, zoom, [&] { p.take("take" + std::to_string(item) + ".ob"); });
    }
    // The three books opened, then each figure's doll, paint and brush.
    void paintFigures() {
        p.look(1, "iner1", [&] {
            for (int k = 1; k <= 3; ++k) p.click("books.b" + std::to_string(k) + ".mc");
            p.snapshot("iner1-open");
        });
        p.visit(2, 13, [&] {
            for (int k = 1; k <= 3; ++k) p.use(3 + k, "box.i" + std::to_string(k));
            for (int k = 1; k <= 3; ++k) p.use(9 + k, "box.i" + std::to_string(k));
            for (int k = 1; k <= 3; ++k) p.use(6 + k, "box.i" + std::to_string(k));
            p.settle();
            p.snapshot("zoom13-done");
            EXPECT_TRUE(shows("box", answers::kClue)) << "the figures show " << answers::kClue;
            EXPECT_EQ(p.slotOf(1), 0) << "the books are gone";
        });
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(HollvarWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    p.snapshot("main1");
    gatherRooms();
    paintFigures();

    // The clue lock shows the pencil lock's code; the pencil shows the hammer lock's.
    p.visit(2, 15, [&] {
        p.dialCode("lock1", answers::kClue);
        EXPECT_TRUE(shows("lock1", answers::kPencil));
    });
    p.visit(3, 16, [&] {
        p.dialCode("lock2", answers::kPencil);
        p.take("lock2.ob");
    });
    p.look(13, "iner2", [&] { EXPECT_TRUE(shows("", answers::kHammer)); });
    p.visit(3, 20, [&] {
        p.dialCode("lock3", answers::kHammer);
        p.take("lock3.ob");
    });
    EXPECT_EQ(p.slotOf(13), 0) << "the hammer lock kept the pencil";

    // The pot gives the clock's hand; the clock then chimes the box lock's code.
    p.look(15, "iner3", [&] {
        p.click("pot.mc");
        p.take("pot.ob");
    });
    EXPECT_EQ(p.slotOf(15), 0) << "the emptied pot is gone";
    p.visit(1, 18, [&] {
        p.use(21, "CHit.f");
        p.click("CHit.mc");
        EXPECT_TRUE(shows("CHit", answers::kBox));
    });
    p.visit(2, 21, [&] {
        p.dialCode("lock4", answers::kBox);
        p.take("lock4.ob");
    });

    // The hammer opens the box, the scissors the sack, whose note opens the clock lock.
    p.look(16, "iner4", [&] {
        p.use(14, "Hhit.f");
        p.take("Hhit.ob");
    });
    p.look(17, "iner5", [&] {
        p.use(22, "Shit.f");
        p.take("Shit.ob");
    });
    p.look(23, "iner6", [&] { EXPECT_TRUE(shows("", answers::kClock)); });
    p.visit(3, 22, [&] {
        p.dialCode("lock5", answers::kClock);
        p.take("lock5.ob");
    });
    p.look(18, "iner7", [&] {
        p.take("take24.ob");
        p.take("take25.ob");
    });
    EXPECT_EQ(p.slotOf(18), 0) << "the emptied clock is gone";

    // The remote from the drawer, its batteries in (the second one first), the screen lit.
    p.visit(2, 3, [&] {
        p.click("drawer.mc");
        p.take("drawer.ob");
    });
    p.visit(4, 23, [&] {
        p.click("wardrobe.mc");
        p.click("wardrobe.mc1");
    });
    p.look(19, "iner8", [&] {
        p.click("Bhit.mc");
        p.click("Bhit.mc1");
        p.use(25, "Bhit.f");
        p.use(24, "Bhit.f");
        p.take("Bhit.ob");
    });
    p.visit(3, 24, [&] {
        p.use(26, "THit.f");
        EXPECT_TRUE(shows("THit", answers::kCard));
    });
    p.visit(2, 25, [&] {
        p.dialCode("lock6", answers::kCard);
        p.take("lock6.ob");
    });

    // The card opens the door; the hall's exit ends the game and the clock stops.
    p.walkTo(3);
    p.go("zoom26", "zoom26");
    std::string from = p.slotPath(20);
    d.drag(from, "gameMc.CHit.f");
    ASSERT_NO_FATAL_FAILURE(p.playToScore("main3"));

    p.playAgain();
    EXPECT_EQ(p.held(), 0);
    p.go("zoom1", "zoom1");
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible()) << "book 1 is back";
}

}  // namespace
}  // namespace hollvar_test
