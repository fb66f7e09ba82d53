/*
 * Checks the kit's drawing functions by drawing into a fresh rt::Graphics and reading back its
 * bounds or recorded commands, so no pixels are compared. The text and backdrop tests use fixed
 * coordinates. The controls are run from a table that pairs a drawing function with the box it
 * should fill. The class-based names are then compared with the kit's own controls, so the two
 * sets must keep the same sizes and differ only in where their origin lies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "artkit/classbased_controls.h"
#include "artkit/controls.h"
#include "artkit/level_drawing.h"
#include "artkit/timeline_controls.h"

namespace {

namespace controls = artkit::controls;

// Text stands with the top of its line box at y, whatever its alignment; textTop centres it.
TEST(ArtKitText, TopOfTheLineBoxIsAtY) {
    for (int align : {0, 1, 2}) {
        rt::Graphics g;
        artkit::draw::text(g, "Escape", 200, 50, 20, 0, false, align);
        EXPECT_DOUBLE_EQ(g.bounds().y, 50) << align;
        rt::Graphics outlined;
        artkit::draw::outlinedText(outlined, "Escape", 200, 50, 20);
        // The outline reaches 1.5 above the line box, so the bounds start at 48.5 although the
        // text itself is placed at 50.
        EXPECT_NEAR(outlined.bounds().y, 50 - 1.5, 1e-9);
    }
    rt::Graphics centred;
    // textTop turns a wanted middle into the y that text() expects. The result must be used with
    // the same size, here 30, or the line box would no longer be centred on 120.
    const double top = artkit::draw::textTop("Escape", 120, 30);
    artkit::draw::text(centred, "Escape", 0, top, 30, 0, true);
    EXPECT_NEAR(centred.bounds().center().y, 120, 1e-9);
}

TEST(ArtKitBackdrop, FloorAndRimStandWhereAsked) {
    rt::Graphics wall;
    // With no floorY given, only the wall is drawn, as a single command at the default size of 800
    // by 404.
    artkit::draw::closeUpBackdrop(wall, {.wall = 0x445566, .wallEdge = 0x223344});
    EXPECT_EQ(wall.bounds(), (rt::Rect{0, 0, 800, 404}));
    EXPECT_EQ(wall.commands().size(), 1u);

    rt::Graphics table;
    artkit::draw::closeUpBackdrop(table, {.wall = 1,
                                          .wallEdge = 2,
                                          .stripes = true,
                                          .floorY = 300,
                                          .floorTop = 3,
                                          .floorBottom = 4,
                                          .rim = 6,
                                          .width = 706,
                                          .height = 440});
    EXPECT_EQ(table.bounds(), (rt::Rect{0, 0, 706, 440}));
    // This relies on drawing order: the rim is the last command and the floor the one before it.
    // Anything drawn after them would shift both lookups, and std::get throws if the command found
    // is not a path.
    const auto& floor = std::get<rt::PathCmd>(table.commands()[table.commands().size() - 2]);
    EXPECT_EQ(floor.fill.kind, rt::Fill::Kind::Linear);
    // The floor's gradient runs from floorY down to the height passed in, here 300 to 440, and not
    // to the default height.
    EXPECT_DOUBLE_EQ(floor.fill.y0, 300);
    EXPECT_DOUBLE_EQ(floor.fill.y1, 440);
    const auto& edge = std::get<rt::PathCmd>(table.commands().back());
    // The rim straddles floorY: a rim of 6 gives 3 on each side, so its corners lie at 300 - 3 =
    // 297 and 300 + 3 = 303.
    EXPECT_DOUBLE_EQ(edge.ops[0].y1, 297);
    EXPECT_DOUBLE_EQ(edge.ops[2].y1, 303);
}

// One row of the table: the name is printed when a check fails, and w and h give the far corner
// that the drawing should reach from (0, 0).
struct Control {
    const char* name;
    double w, h;
    std::function<void(rt::Graphics&)> draw;
};

// Every control of the kit is drawn from the top-left corner of its box at (0, 0): its bounds
// start there (a rim's half width aside) and reach the box's far corner (a shadow aside).
TEST(ArtKitControls, AreDrawnFromTheirTopLeftCorner) {
    using H = controls::Heading;
    // The w and h of a row must match the size its lambda passes. Where the function takes no
    // size, as with speaker and pauseIcon, they state the fixed size expected of it.
    const Control table[] = {
        {"textButton", 180, 50,
         [](auto& g) { controls::textButton(g, 180, 50, "Play", 0x336699); }},
        {"brassRimButton", 180, 54,
         [](auto& g) { controls::brassRimButton(g, 180, 54, "Play", 0x336699); }},
        {"pageArrow", 46, 66, [](auto& g) { controls::pageArrow(g, 46, 66, H::Left); }},
        {"downArrow", 52, 50, [](auto& g) { controls::downArrow(g, 52, 50); }},
        {"roundArrow", 60, 60, [](auto& g) { controls::roundArrow(g, 60, H::Up); }},
        {"closeButton", 40, 40, [](auto& g) { controls::closeButton(g, 40); }},
        {"closeCross", 48, 48, [](auto& g) { controls::closeCross(g, 48); }},
        {"musicFace", 32, 32, [](auto& g) { controls::musicFace(g, 32, true); }},
        {"speaker", 44, 32, [](auto& g) { controls::speaker(g, false); }},
        {"pauseButton", 32, 32, [](auto& g) { controls::pauseButton(g, 32); }},
        {"pauseIcon", 44, 32, [](auto& g) { controls::pauseIcon(g); }},
        {"hotspot", 120, 80, [](auto& g) { controls::hotspot(g, 120, 80); }},
        {"hotspotRing", 120, 80, [](auto& g) { controls::hotspotRing(g, 120, 80); }},
        {"hitFill", 120, 80, [](auto& g) { controls::hitFill(g, 120, 80); }},
        {"dropZone", 120, 80, [](auto& g) { controls::dropZone(g, 120, 80); }},
        {"boardStrip", 600, 76,
         [](auto& g) {
             controls::boardStrip(g, 600, 76, {{40, 38}});
         }},
        {"wheel", 54, 86, [](auto& g) { controls::wheel(g, 54, 86, "3", "4", 0xAA0000); }},
    };
    for (const auto& c : table) {
        rt::Graphics g;
        c.draw(g);
        const rt::Rect b = g.bounds();
        // The tolerances leave room for rims and shadows but still catch a wrong origin: a 180
        // wide button centred on (0, 0) would start near -90, far outside the 5 allowed. Its right
        // edge may lie from 174 to 186.
        EXPECT_NEAR(b.x, 0, 5) << c.name;
        EXPECT_NEAR(b.y, 0, 5) << c.name;
        EXPECT_NEAR(b.right(), c.w, 6) << c.name;
        EXPECT_NEAR(b.bottom(), c.h, 6) << c.name;
    }
}

// The class-based template's names draw the same controls centred on (0, 0), or over the
// rectangle they are given.
TEST(ArtKitControls, ClassBasedNamesCentreThem) {
    // Holds the same control drawn both ways; halfW and halfH are the distance from the centred
    // version's origin to its top-left corner.
    struct Pair {
        std::function<void(rt::Graphics&)> centred, kit;
        double halfW, halfH;
    };
    // The class-based arrowButton and closeCross take half the size that the kit takes, so 30
    // pairs with 60 and 24 with 48. Direction 3 of arrowButton corresponds to Heading::Down.
    const Pair pairs[] = {
        {[](auto& g) { artkit::classbased::roundButton(g, 180, 54, 0x123456, "Go"); },
         [](auto& g) { controls::brassRimButton(g, 180, 54, "Go", 0x123456); }, 90, 27},
        {[](auto& g) { artkit::classbased::arrowButton(g, 3, 30); },
         [](auto& g) { controls::roundArrow(g, 60, controls::Heading::Down); }, 30, 30},
        {[](auto& g) { artkit::classbased::closeCross(g, 24); },
         [](auto& g) { controls::closeCross(g, 48); }, 24, 24},
        {[](auto& g) { artkit::classbased::speaker(g, true); },
         [](auto& g) { controls::speaker(g, true); }, 22, 16},
    };
    for (const auto& p : pairs) {
        rt::Graphics a, b;
        p.centred(a);
        p.kit(b);
        const rt::Rect ra = a.bounds(), rb = b.bounds();
        // Subtracting the two bounds cancels whatever rim or shadow both share, which is why this
        // can be exact where the table above needs tolerances. For the 180 by 54 button the shift
        // must be 90 and 27.
        EXPECT_NEAR(rb.x - ra.x, p.halfW, 1e-9);
        EXPECT_NEAR(rb.y - ra.y, p.halfH, 1e-9);
        EXPECT_NEAR(ra.width, rb.width, 1e-9);
        EXPECT_NEAR(ra.height, rb.height, 1e-9);
    }
    // hotspotRing is the name that takes a rectangle, so its ring must be the kit's ring moved by
    // the rectangle's corner, 50 across and 60 down, with no halving.
    rt::Graphics ring, kitRing;
    artkit::classbased::hotspotRing(ring, {50, 60, 100, 40});
    controls::hotspotRing(kitRing, 100, 40);
    const rt::Rect r = ring.bounds(), k = kitRing.bounds();
    EXPECT_NEAR(r.x - k.x, 50, 1e-9);
    EXPECT_NEAR(r.y - k.y, 60, 1e-9);
}

}  // namespace
