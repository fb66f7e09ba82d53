// The stage fitted into windows of both shapes, and window points mapped back to the stage.
#include <gtest/gtest.h>

#include "rt/app.h"

namespace {

struct FitCase {
    int windowWidth, windowHeight;
    rt::Letterbox expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheLargestStageShapedRectangle) {
    const FitCase& c = GetParam();
    const rt::Letterbox fit = rt::letterbox(c.windowWidth, c.windowHeight);
    EXPECT_EQ(fit, c.expected) << fit.x << "," << fit.y << " " << fit.width << "x" << fit.height
                               << " scale " << fit.scale;
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{800, 480, {0, 0, 800, 480, 1.0}},
                                           FitCase{1600, 960, {0, 0, 1600, 960, 2.0}},
                                           // Wider than the stage: bars left and right.
                                           FitCase{1920, 1080, {60, 0, 1800, 1080, 2.25}},
                                           FitCase{1280, 720, {40, 0, 1200, 720, 1.5}},
                                           FitCase{1000, 480, {100, 0, 800, 480, 1.0}},
                                           // Taller than the stage: bars above and below.
                                           FitCase{800, 800, {0, 160, 800, 480, 1.0}},
                                           FitCase{1000, 1200, {0, 300, 1000, 600, 1.25}},
                                           FitCase{1024, 768, {0, 77, 1024, 614, 1.28}}));

struct MapCase {
    int windowWidth, windowHeight;
    rt::Point window, stage;
};

class LetterboxMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(LetterboxMap, WindowPointToStage) {
    const MapCase& c = GetParam();
    const rt::Point p = rt::letterbox(c.windowWidth, c.windowHeight).toStage(c.window);
    EXPECT_DOUBLE_EQ(p.x, c.stage.x);
    EXPECT_DOUBLE_EQ(p.y, c.stage.y);
}

INSTANTIATE_TEST_SUITE_P(
    Points, LetterboxMap,
    ::testing::Values(
        // Side bars: the stage's corners and centre, and a point over the left bar.
        MapCase{1920, 1080, {60, 0}, {0, 0}}, MapCase{1920, 1080, {1860, 1080}, {800, 480}},
        MapCase{1920, 1080, {960, 540}, {400, 240}}, MapCase{1920, 1080, {15, 540}, {-20, 240}},
        // Bars above and below.
        MapCase{800, 800, {0, 160}, {0, 0}}, MapCase{800, 800, {800, 640}, {800, 480}},
        MapCase{800, 800, {400, 400}, {400, 240}}, MapCase{800, 800, {400, 100}, {400, -60}},
        MapCase{1000, 1200, {500, 600}, {400, 240}}, MapCase{1000, 1200, {250, 450}, {200, 120}},
        // The rounded rectangle's edges still land on the stage's edges.
        MapCase{1024, 768, {1024, 77 + 614}, {800, 480}}, MapCase{800, 480, {13, 7}, {13, 7}}));

TEST(Letterbox, EmptyWindowMapsEverythingOffTheStage) {
    const rt::Letterbox fit = rt::letterbox(0, 0);
    EXPECT_EQ(fit.width, 0);
    const rt::Point p = fit.toStage({0, 0});
    EXPECT_LT(p.x, 0);
    EXPECT_LT(p.y, 0);
}

}  // namespace
