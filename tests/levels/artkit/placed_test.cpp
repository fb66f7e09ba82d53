/*
 * Checks that placed() copies a recorded picture into another Graphics, scaled about the picture's
 * own (0, 0) and then moved to the given point. A parameterized test compares bounds and pointer
 * hits for several pictures and scales. Two further tests look at the copied commands field by
 * field and at the overload that takes a Drawing instead of a finished picture.
 */
#include <gtest/gtest.h>

#include <variant>

#include "artkit/level_drawing.h"

namespace {

using artkit::draw::placed;

void expectNear(const rt::Rect& a, const rt::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.width, b.width, 1e-9);
    EXPECT_NEAR(a.height, b.height, 1e-9);
}

// The drawing is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Case {
    const char* name;
    void (*draw)(rt::Graphics&);
};

// Several pictures reach into negative coordinates, which shows that scaling is about (0, 0) and
// not about the picture's corner: at (100, 40) and half size, x = -10 lands at 100 - 10 * 0.5 =
// 95.
const Case kPictures[] = {
    {"outlined box",
     [](rt::Graphics& g) { artkit::draw::box(g, -10, -6, 20, 12, 0xFF0000, 0, 3); }},
    {"rounded box", [](rt::Graphics& g) { artkit::draw::box(g, 0, 0, 30, 20, 0x00FF00, 0, 2, 6); }},
    {"disc", [](rt::Graphics& g) { artkit::draw::disc(g, 5, -5, 8, 0x0000FF); }},
    {"open line",
     [](rt::Graphics& g) {
         artkit::draw::line(g, {{-4, 0}, {4, 9}}, 0, 2);
     }},
    {"two shapes",
     [](rt::Graphics& g) {
         artkit::draw::disc(g, -20, 0, 4, 0x112233);
         artkit::draw::poly(g, {{0, 0}, {10, 0}, {5, 8}}, 0x445566, 0x000000, 1);
     }},
};

class PlacedPicture : public testing::TestWithParam<Case> {};

// A picture drawn at (x, y) times s has the bounds of the original moved and scaled, line widths
// included, and takes the pointer where the original's points land.
TEST_P(PlacedPicture, MovesAndScalesEveryLength) {
    rt::Graphics original;
    GetParam().draw(original);
    // Scale 1 tests the move alone; the other two shrink and enlarge.
    for (double s : {1.0, 0.5, 2.5}) {
        rt::Graphics g;
        placed(g, original, 100, 40, s);
        const rt::Rect b = original.bounds();
        expectNear(g.bounds(), {100 + b.x * s, 40 + b.y * s, b.width * s, b.height * s});
        const rt::Point c = b.center();
        // The original's own answer is the expected one because the centre need not be a hit: for
        // the two shapes it falls in the gap between the disc and the triangle.
        EXPECT_EQ(g.hitTest({100 + c.x * s, 40 + c.y * s}), original.hitTest(c)) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(ArtKit, PlacedPicture, testing::ValuesIn(kPictures), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest does not accept spaces in parameterized test names, so "outlined box" becomes
    // "outlined_box". Names in the table must also stay unique after this replacement.
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

TEST(ArtKitPlaced, CarriesFillsStrokesAndTextAcross) {
    rt::Graphics original;
    original.beginRadialFill({{0, 0xFFFFFF}, {1, 0x000000}}, 2, 3, 10);
    // This line style is set once and stays in force after endFill, so the rectangle drawn later
    // is stroked too.
    original.lineStyle(2, 0x123456, 0.5);
    original.drawCircle(2, 3, 10);
    original.endFill();
    original.beginLinearFill({{0, 0xFF0000}, {1, 0x0000FF}}, 0, 0, 0, 8);
    original.drawRect(0, 0, 4, 8);
    original.endFill();
    artkit::draw::text(original, "Hi", 1, 2, 12, 0xABCDEF, true, 1);

    rt::Graphics g;
    placed(g, original, 10, 20, 2);
    // The commands are read by index below, so the test stops here unless the circle, the
    // rectangle and the text gave one command each, in that order.
    ASSERT_EQ(g.commands().size(), 3u);
    const auto& radial = std::get<rt::PathCmd>(g.commands()[0]);
    EXPECT_EQ(radial.fill.kind, rt::Fill::Kind::Radial);
    // Gradient positions are scaled and moved, while lengths are only scaled: x0 is 10 + 2 * 2 =
    // 14 and y0 is 20 + 3 * 2 = 26, but the radius is 10 * 2 = 20. Colour and alpha stay as they
    // were.
    EXPECT_DOUBLE_EQ(radial.fill.x0, 14);
    EXPECT_DOUBLE_EQ(radial.fill.y0, 26);
    EXPECT_DOUBLE_EQ(radial.fill.r, 20);
    EXPECT_DOUBLE_EQ(radial.stroke.width, 4);
    EXPECT_EQ(radial.stroke.color, 0x123456u);
    EXPECT_DOUBLE_EQ(radial.stroke.alpha, 0.5);
    const auto& linear = std::get<rt::PathCmd>(g.commands()[1]);
    EXPECT_EQ(linear.fill.kind, rt::Fill::Kind::Linear);
    EXPECT_DOUBLE_EQ(linear.fill.y1, 36);
    EXPECT_DOUBLE_EQ(linear.stroke.width, 4);
    const auto& t = std::get<rt::TextCmd>(g.commands()[2]);
    EXPECT_EQ(t.text, "Hi");
    // The text's anchor follows the same rule, 10 + 1 * 2 = 12 and 20 + 2 * 2 = 24, and its font
    // size doubles from 12 to 24; alignment and weight are carried over unchanged.
    EXPECT_DOUBLE_EQ(t.x, 12);
    EXPECT_DOUBLE_EQ(t.y, 24);
    EXPECT_DOUBLE_EQ(t.size, 24);
    EXPECT_EQ(t.align, 1);
    EXPECT_TRUE(t.bold);
}

TEST(ArtKitPlaced, DrawsADrawingAsItsPicture) {
    artkit::draw::Drawing drawing = [](rt::Graphics& g) { artkit::draw::disc(g, 0, 0, 5, 0); };
    rt::Graphics viaDrawing, viaPicture, picture;
    drawing(picture);
    placed(viaDrawing, drawing, 7, 8, 3);
    placed(viaPicture, picture, 7, 8, 3);
    expectNear(viaDrawing.bounds(), viaPicture.bounds());
    rt::Graphics nothing;
    // An empty Drawing is accepted and adds no commands to the target.
    placed(nothing, artkit::draw::Drawing{}, 1, 1);
    EXPECT_TRUE(nothing.empty());
}

}  // namespace
