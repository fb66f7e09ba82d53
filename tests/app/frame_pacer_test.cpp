// Frames on the real clock: one per frame time, missed ones in order after a stall, but never
// more than five at once.
#include <gtest/gtest.h>

#include "rt/frame_pacer.h"

namespace {

constexpr double kFrame = 1000.0 / 30;

TEST(FramePacer, OneFramePerFrameTime) {
    rt::FramePacer pacer;
    EXPECT_EQ(pacer.due(0), 1);
    EXPECT_EQ(pacer.due(10), 0);
    EXPECT_NEAR(pacer.untilNext(10), kFrame - 10, 1e-9);
    EXPECT_EQ(pacer.due(kFrame - 0.01), 0);
    EXPECT_EQ(pacer.due(kFrame), 1);
    // Accumulated frame times, not rounded 33 ms steps: 30 frames take exactly one second.
    int frames = 0;
    for (double t = kFrame + 1; t < 1000 - 0.01; t += 1) frames += pacer.due(t);
    EXPECT_EQ(pacer.frames(), 30u);
    EXPECT_EQ(frames, 28);
    EXPECT_EQ(pacer.due(1000), 1);
}

TEST(FramePacer, ASlowFrameIsMadeUpInOrder) {
    rt::FramePacer pacer;
    pacer.due(0);
    // Three frame times passed at once: the three missed frames and the one due now.
    EXPECT_EQ(pacer.due(3 * kFrame + 1), 3);
    EXPECT_EQ(pacer.frames(), 4u);
    EXPECT_EQ(pacer.due(4 * kFrame + 1), 1);
}

TEST(FramePacer, ALongStallRunsFiveFramesAndLetsTheRestGo) {
    rt::FramePacer pacer;
    pacer.due(0);
    EXPECT_EQ(pacer.due(1000), 5);
    EXPECT_EQ(pacer.frames(), 6u);
    // The clock now continues from the stall's end: nothing due until one frame time later.
    EXPECT_EQ(pacer.due(1000 + 1), 0);
    EXPECT_NEAR(pacer.untilNext(1000), kFrame, 1e-6);
    EXPECT_EQ(pacer.due(1000 + kFrame), 1);
}

}  // namespace
