// Recorded drawing: bounds and hit tests come from the geometry.
#include <gtest/gtest.h>

#include <functional>

#include "rt/graphics.h"

using namespace rt;

namespace {

// Records shapes, paths and text in a Graphics and checks its bounding box and point hit tests
// against known geometry. Each ShapeCase row holds a drawing function, the expected box and points
// on either side of the outline; one loop runs them all. The later tests put reads, style changes,
// clears and copies between drawing calls, where the recording has to be split, continued or
// shared correctly.
struct ShapeCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    Rect bounds;
    std::vector<Point> inside, outside;
};

// Allows 0.01 for arithmetic on curves and text, and adds the case name so that a failing table
// row can be found.
void expectRect(const Rect& got, const Rect& want, const char* name) {
    EXPECT_NEAR(got.x, want.x, 0.01) << name;
    EXPECT_NEAR(got.y, want.y, 0.01) << name;
    EXPECT_NEAR(got.width, want.width, 0.01) << name;
    EXPECT_NEAR(got.height, want.height, 0.01) << name;
}

}  // namespace

TEST(Graphics, BoundsAndHitsFollowTheGeometry) {
    const ShapeCase cases[] = {
        {"filled rect",
         [](Graphics& g) { g.beginFill(0xFF0000), g.drawRect(10, 10, 20, 10); },
         {10, 10, 20, 10},
         {{15, 15}, {10, 10}, {30, 20}},
         {{35, 15}, {5, 5}, {20, 21}}},
        {"stroked rect adds half the line",
         [](Graphics& g) { g.lineStyle(4, 0), g.drawRect(10, 10, 20, 10); },
         {8, 8, 24, 14},
         {{10, 15}, {8.5, 15}, {11.9, 15}},
         {{20, 15}, {7, 15}}},
        {"circle",
         [](Graphics& g) { g.beginFill(1), g.drawCircle(50, 50, 10); },
         {40, 40, 20, 20},
         {{50, 50}, {57, 57}, {40.2, 50}},
         {{58, 58}, {41, 41}}},
        {"ellipse from its box",
         [](Graphics& g) { g.beginFill(1), g.drawEllipse(0, 0, 40, 20); },
         {0, 0, 40, 20},
         {{20, 10}, {38, 10}},
         {{38, 2}, {2, 18}}},
        {"round rect cuts its corners",
         [](Graphics& g) { g.beginFill(1), g.drawRoundRect(0, 0, 40, 40, 10); },
         {0, 0, 40, 40},
         {{20, 1}, {1, 20}, {5, 5}},
         {{1, 1}, {39, 39}}},
        {"triangle",
         [](Graphics& g) {
             // The long side runs along x + y = 40, so 19,19 is inside, and 30,30 is outside
             // although the bounding box contains it.
             g.beginFill(1), g.drawPolygon({{0, 0}, {40, 0}, {0, 40}});
         },
         {0, 0, 40, 40},
         {{5, 5}, {19, 19}},
         {{30, 30}, {-1, 5}}},
        {"quadratic curve by its real extent, not its control point",
         [](Graphics& g) {
             g.lineStyle(2, 0);
             // The curve peaks halfway, at 50,50, half as high as its control point. Half the line
             // width on each side then gives a box from -1,-1 to 101,51.
             g.moveTo(0, 0);
             g.curveTo(50, 100, 100, 0);
         },
         {-1, -1, 102, 52},
         {{50, 50}, {0, 0}},
         {{50, 30}, {50, 60}}},
        {"two subpaths of one fill leave a hole",
         [](Graphics& g) {
             g.beginFill(1);
             // Both squares turn the same way, so the hole at 15,15 needs the even-odd rule;
             // counting windings would fill it. The inner square is left open, and the fill closes
             // it.
             g.moveTo(0, 0), g.lineTo(30, 0), g.lineTo(30, 30), g.lineTo(0, 30), g.lineTo(0, 0);
             g.moveTo(10, 10), g.lineTo(20, 10), g.lineTo(20, 20), g.lineTo(10, 20);
             g.endFill();
         },
         {0, 0, 30, 30},
         {{5, 5}, {25, 25}},
         {{15, 15}}},
        {"fully transparent fill is a hit area",
         [](Graphics& g) { g.beginFill(0xFFFFFF, 0), g.drawRect(0, 0, 50, 50); },
         {0, 0, 50, 50},
         {{25, 25}},
         {{51, 25}}},
        {"lines without a style draw nothing",
         [](Graphics& g) { g.moveTo(0, 0), g.lineTo(100, 100); },
         {},
         {},
         {{50, 50}, {0, 0}}},
        {"shapes of one fill add up",
         [](Graphics& g) {
             g.beginFill(1);
             // The rectangles overlap from 10 to 20, yet 15,15 stays filled: separate draw calls
             // do not cancel out as the subpaths of one path do. 25,5 lies in the common box but
             // in neither square.
             g.drawRect(0, 0, 20, 20);
             g.drawRect(10, 10, 20, 20);
         },
         {0, 0, 30, 30},
         {{15, 15}, {5, 5}, {25, 25}},
         {{25, 5}}},
    };
    for (const ShapeCase& c : cases) {
        Graphics g;
        c.draw(g);
        expectRect(g.bounds(), c.bounds, c.name);
        for (Point p : c.inside) EXPECT_TRUE(g.hitTest(p)) << c.name << " at " << p.x << "," << p.y;
        for (Point p : c.outside)
            EXPECT_FALSE(g.hitTest(p)) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Graphics, PathGoesOnAfterItsBoundsWereRead) {
    Graphics g;
    g.beginFill(0x00FF00);
    g.moveTo(0, 0);
    g.lineTo(40, 0);
    // Reading the bounds must not end the open path. If it did, the next lineTo would start a
    // second command and the triangle would be lost. The height is 0 because only a level line
    // exists so far.
    EXPECT_DOUBLE_EQ(g.bounds().height, 0);
    g.lineTo(40, 40);  // the same triangle, not a new path from the pen
    g.endFill();
    ASSERT_EQ(g.commands().size(), 1u);
    EXPECT_TRUE(g.hitTest({30, 10}));
    EXPECT_FALSE(g.hitTest({10, 30}));
    expectRect(g.bounds(), {0, 0, 40, 40}, "triangle");
}

TEST(Graphics, NewLineStyleMidPathGoesOnFromThePen) {
    Graphics g;
    g.lineStyle(2, 0xFF0000);
    g.moveTo(0, 0);
    g.lineTo(50, 0);
    g.lineStyle(6, 0x0000FF);
    g.lineTo(50, 50);
    // Stops the test here if the path was not split, since the next line reads the second command.
    ASSERT_EQ(g.commands().size(), 2u);
    const auto& second = std::get<PathCmd>(g.commands()[1]);
    EXPECT_EQ(second.stroke.width, 6);
    EXPECT_EQ(second.ops.front().kind, PathOp::Kind::Move);
    // The new command opens with a move to 50,0, where the first line left the pen.
    EXPECT_EQ(second.ops.front().x1, 50);
    // Half of 6 reaches to x 53, so 52.5 is a hit; half of 2 reaches only to y 1, so 2 is a miss.
    EXPECT_TRUE(g.hitTest({52.5, 25}));  // within the thick line
    EXPECT_FALSE(g.hitTest({25, 2}));    // outside the thin one
    // The thick line sets the top at -3 and the right and bottom at 53; the thin one sets the left
    // at -1.
    expectRect(g.bounds(), {-1, -3, 54, 56}, "two styles");
}

TEST(Graphics, TextRunsAreHitAndBoundedByTheirMeasuredBox) {
    TextCmd t;
    t.text = "Hello there";
    t.size = 20;
    Rect m = measureText(t);
    // The exact size depends on the font, so only a plausible range is checked, and the later
    // checks are worked out from the measured box.
    EXPECT_GT(m.width, 60);
    EXPECT_GT(m.height, 18);
    EXPECT_LT(m.height, 40);

    Graphics g;
    t.x = 200, t.y = 10, t.align = 1;  // centred on x
    g.drawText(t);
    expectRect(g.bounds(), {200 - m.width / 2, 10, m.width, m.height}, "centred text");
    EXPECT_TRUE(g.hitTest({200, 10 + m.height / 2}));
    EXPECT_FALSE(g.hitTest({200 + m.width / 2 + 2, 15}));

    // x is still 200, but with this alignment the text ends there instead of being centred on it.
    t.align = 2;
    Graphics right;
    right.drawText(t);
    EXPECT_NEAR(right.bounds().right(), 200, 0.01);
}

TEST(Graphics, MeasureFollowsTextSizeAndWeight) {
    TextCmd a;
    a.text = "Measure me";
    // Each copy changes one property, so a difference in size has one cause.
    TextCmd longer = a;
    longer.text += " please";
    TextCmd bold = a;
    bold.bold = true;
    TextCmd big = a;
    big.size = 32;
    EXPECT_GT(measureText(longer).width, measureText(a).width);
    EXPECT_GT(measureText(bold).width, measureText(a).width);
    EXPECT_GT(measureText(big).height, 1.8 * measureText(a).height);
    EXPECT_TRUE(measureText(TextCmd{}).empty());
}

TEST(Graphics, ClearForgetsDrawingAndStylesAndChangesTheVersion) {
    Graphics g;
    g.beginFill(1);
    g.lineStyle(3, 0);
    g.drawRect(0, 0, 10, 10);
    unsigned long v = g.version();
    g.clear();
    // Only a difference is required, not a larger number.
    EXPECT_NE(g.version(), v);
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().empty());
    g.moveTo(0, 0);
    g.lineTo(10, 10);  // no style any more
    EXPECT_TRUE(g.bounds().empty());
}

TEST(Graphics, CopiesShareADrawingUntilOneDrawsMore) {
    Graphics a;
    a.beginFill(0xFF0000);
    a.drawRect(0, 0, 10, 10);
    Graphics b = a;
    // Equal addresses prove that the copy shares the recording and did not duplicate it.
    EXPECT_EQ(&a.commands(), &b.commands()) << "one recording for both";
    EXPECT_EQ(b.bounds(), a.bounds());
    // Each side changes alone.
    b.drawCircle(50, 50, 5);
    // a had one command and gets two more, while b got only the circle, so 3 and 2 show that
    // neither sees the other's drawing.
    a.drawRect(0, 20, 10, 10);
    a.drawRect(0, 40, 10, 10);
    EXPECT_EQ(a.commands().size(), 3u);
    EXPECT_EQ(b.commands().size(), 2u);
    EXPECT_EQ(a.bounds(), (Rect{0, 0, 10, 50}));
    EXPECT_EQ(b.bounds(), (Rect{0, 0, 55, 55}));
    EXPECT_NE(a.version(), b.version());
    Graphics c = b;
    // Clearing must let go of the shared recording, not empty it, or b would lose its drawing as
    // well.
    c.clear();
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(b.commands().size(), 2u);
}
