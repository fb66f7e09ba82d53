#include "rt/scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "rt/stage.h"
#include "rt/testing/driver.h"

namespace {

// A 200-pixel track at (700, 100): its thumb is 40 high and travels 160 pixels.
class ScrollBarTest : public ::testing::Test {
  protected:
    ScrollBarTest() {
        bar->setName("mcScrollbar");
        bar->setPosition(700, 100);
        bar->onScroll([this](double p) { reported.push_back(p); });
        d.show(bar);
    }
    rt::testing::Driver d;
    std::shared_ptr<rt::ScrollBar> bar = rt::make<rt::ScrollBar>(200, 16);
    std::vector<double> reported;
};

TEST_F(ScrollBarTest, IsAVisibleTrackWithAThumb) {
    EXPECT_EQ(bar->trackHeight(), 200);
    EXPECT_EQ(bar->thumbHeight(), 40);
    rt::Rect b = bar->getBounds();
    EXPECT_NEAR(b.width, 16, 1.5);
    EXPECT_NEAR(b.height, 200, 1.5);
    EXPECT_EQ(d.stage().targetAt(708, 290), bar.get());
}

TEST_F(ScrollBarTest, DraggingTheThumbReportsFractions) {
    d.pressAt(708, 120);  // 20 pixels into the thumb
    EXPECT_TRUE(reported.empty());
    d.moveTo(708, 200);  // thumb top at 80 of 160
    d.moveTo(730, 900);  // far below: clamped to the bottom
    d.moveTo(708, 0);    // far above: the top
    d.moveTo(708, 40);   // still above: no change, no report
    d.moveTo(650, 160);  // 40 of 160, the pointer off to the side still drags
    d.releaseAt(650, 160);
    EXPECT_EQ(reported, (std::vector<double>{0.5, 1, 0, 0.25}));
    EXPECT_DOUBLE_EQ(bar->position(), 0.25);

    d.moveTo(708, 260);  // released: moves no longer drag
    EXPECT_EQ(reported.size(), 4u);
}

TEST_F(ScrollBarTest, PressOnTheTrackJumpsThereAndDragsOn) {
    d.pressAt(708, 200);  // thumb middle to 100: top 80
    EXPECT_EQ(reported, (std::vector<double>{0.5}));
    d.moveTo(708, 280);
    d.releaseAt(708, 280);
    EXPECT_EQ(reported, (std::vector<double>{0.5, 1}));
}

TEST_F(ScrollBarTest, SetPositionMovesTheThumbWithoutReporting) {
    bar->setPosition(1);
    EXPECT_TRUE(reported.empty());
    d.pressAt(708, 110);  // the thumb is at the bottom now: this is the track
    EXPECT_EQ(reported, (std::vector<double>{0}));
    d.releaseAt(708, 110);
}

TEST_F(ScrollBarTest, RemovedScrollBarStopsListeningToTheStage) {
    d.pressAt(708, 120);
    d.stage().removeChild(bar.get());
    bar.reset();
    d.moveTo(708, 200);
    d.releaseAt(708, 200);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
