// Lumbrane from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include <vector>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"

namespace lumbrane_test {
namespace {

namespace answers = lumbrane::answers;

class LumbraneWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 16.pak");
        d.frames(2);
        d.enableLayoutCheck();
    }
    bool shows(const std::string& path, const char* code) {
        return level_test::showsAnswer(d.get("gameMc" + (path.empty() ? "" : "." + path)), code);
    }
    void take(int room, int zoom, int item) {
        p.visit(room, zoom, [&] { p.take("pt" + std::to_string(item)); });
    }

    // Steps 1 and 2: the three flowers give the first key, which opens the hall's door.
    void flowersAndDoor() {
        take(1, 1, 1);
        take(1, 3, 3);
        take(4, 2, 2);
        p.visit(1, 4, [&] {
            for (int item : {3, 1, 2}) p.use(item, "fmc.fhit");
            p.take("fmc.pt4");
        });
        p.visit(1, 5, [&] { p.use(4, "dmc1.khit"); });
        ASSERT_EQ(p.label(), "main1") << "the lock leads back to the hall";
        p.snapshot("main1-door-open");
    }

    // The hall's and the garden's other finds; the second key gives two stars.
    void hallAndGarden() {
        take(1, 22, 20);
        p.visit(1, 28, [&] { EXPECT_TRUE(shows("", answers::kChest)); });
        take(4, 8, 7);
        take(4, 17, 15);
        take(4, 21, 19);
        p.visit(1, 18, [&] {
            p.use(15, "kmc.khit");
            p.take("kmc.pt16");
            p.take("kmc.pt17");
        });
    }

    // Steps 3 to 6: the symbols give the first book, whose clue paper opens the box.
    void symbolsBookAndBox() {
        take(2, 6, 5);
        take(2, 10, 9);
        take(2, 11, 10);
        take(2, 24, 22);
        take(3, 7, 6);
        take(3, 12, 11);
        take(3, 13, 12);
        take(3, 25, 23);
        p.visit(3, 9, [&] {
            for (int item : {7, 5, 6}) p.use(item, "smc.shit");
            p.take("smc.pt8");
        });
        p.look(8, "iner1", [&] {
            for (int k = 0; k < 3; ++k) p.click("book1.mc");
            p.take("book1.pt26");
        });
        EXPECT_EQ(p.slotOf(8), 0) << "the emptied book is gone";
        p.look(26, "iner2", [&] { EXPECT_TRUE(shows("", answers::kBox)); });
        p.look(9, "iner3", [&] {
            p.dialCode("lock4", answers::kBox);
            p.take("lock4.pt27");
            p.take("lock4.pt28");
        });
        EXPECT_EQ(p.slotOf(26), 0) << "the box lock kept the clue paper";
        EXPECT_EQ(p.slotOf(9), 0) << "the emptied box is gone";
        p.look(11, "iner4", [&] {
            p.click("bucket.mc");
            p.take("bucket.pt29");
            p.take("bucket.pt30");
        });
    }

    // Steps 8 to 13: the six balls show the clue-paper lock's code; its paper the star lock's;
    // three stars open the star door.
    void ballsAndStars() {
        p.visit(3, 14, [&] {
            for (int item : {29, 10, 27, 12, 30, 28}) p.use(item, "ballMc.bhit");
            EXPECT_TRUE(shows("ballMc", answers::kCluePaper));
        });
        p.visit(2, 15, [&] {
            p.dialCode("lock1", answers::kCluePaper);
            p.take("lock1.pt13");
        });
        p.look(13, "iner5", [&] { EXPECT_TRUE(shows("", answers::kStar)); });
        p.visit(4, 16, [&] {
            p.dialCode("lock2", answers::kStar);
            p.take("lock2.pt14");
        });
        EXPECT_EQ(p.slotOf(13), 0) << "the star lock kept the clue paper";
        p.visit(4, 19, [&] {
            for (int item : {16, 14, 17}) p.use(item, "smc.shit");
            p.go("smc.main5", "main5");
        });
    }

    // Steps 14 and 15: the workshop's planks, hammer and book; the toy and the book give coins;
    // the planks show the tile board's picture, which gives the chest.
    void workshop() {
        take(5, 20, 18);
        take(5, 23, 21);
        take(5, 26, 24);
        take(5, 27, 25);
        p.look(23, "iner7", [&] {
            p.use(24, "dollMc.hhit");
            p.take("dollMc.pt32");
            p.take("dollMc.pt33");
        });
        p.look(25, "iner8", [&] {
            for (int k = 0; k < 3; ++k) p.click("book2.mc");
            p.take("book2.pt34");
            p.take("book2.pt35");
        });
        p.look(19, "iner6", [&] {
            p.click("plankMc.mc");
            p.snapshot("iner6-planks-together");
            std::vector<int> start(std::begin(answers::kTileStart), std::end(answers::kTileStart));
            std::vector<int> goal(std::begin(answers::kTileGoal), std::end(answers::kTileGoal));
            for (auto [a, b] : Player::swapsFor(start, goal)) p.swapTiles("tileMc", a, b);
            d.advance(500);  // the solved board waits before it opens
            p.settle();
            p.snapshot("iner6-solved");
            p.take("tileMc.pt31");
        });
        for (int plank = 18; plank <= 21; ++plank)
            EXPECT_EQ(p.slotOf(plank), 0) << "plank " << plank << " is still held";
    }

    rt::testing::Driver d;
    Player p{d};
};

TEST_F(LumbraneWalkthrough, FromStartToCongAndPlayAgain) {
    p.throughTitle();
    p.snapshot("main1");
    flowersAndDoor();
    hallAndGarden();
    symbolsBookAndBox();
    ballsAndStars();
    workshop();

    // Steps 16 to 20: five coins fill the chest's board, its lock leads to the way out.
    p.examine(31, "iner9");
    for (int item : {34, 22, 33, 35, 32}) p.use(item, "bmc.chit");
    p.turn("lock3", answers::kChest);
    p.playToScore("main5");

    p.playAgain();
    EXPECT_EQ(p.held(), 0);
    p.go("zoom1", "zoom1");
    EXPECT_TRUE(d.get("gameMc.pt1").visible()) << "the first flower is back in its vase";
}

}  // namespace
}  // namespace lumbrane_test
