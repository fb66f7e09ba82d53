// The layout check on a small scene: a close-up panel with its title and a caption field, and
// an inventory slot holding an item. Clean, it passes; each fault fails with the paths.
#include "rt/testing/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "rt/clip.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

using namespace rt;

namespace {

// Builds a small scene, spoils it in one way and checks the fault lines that layoutFaults returns
// for the tree. Scene's constructor gives a layout without faults, so the single change in a
// FaultCase must yield exactly one line, and that line must name the objects involved. The
// remaining tests cover overlaps that are allowed, and a driver that runs the same check before it
// sends a click.
std::shared_ptr<Shape> box(double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Shape>();
    s->graphics().beginFill(0x806040, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// The cases count on these numbers, so moving a part here can add a fault or hide one. The slot
// reaches 32 from its centre and the item 20, which leaves the item 12 units of play; a case that
// moves it by 20 pushes it out.
struct Scene {
    std::shared_ptr<Clip> root = make<Clip>();
    std::shared_ptr<Clip> panel = make<Clip>();
    std::shared_ptr<Shape> title = make<Shape>();
    std::shared_ptr<TextField> caption = make<TextField>(200, 24);
    std::shared_ptr<Clip> slot = make<Clip>();
    std::shared_ptr<Shape> item = box(-20, -20, 40, 40);

    Scene() {
        root->setName("scene");
        // Added first, so it lies beneath everything else. On top, it would cover the title and
        // the caption.
        root->addChild(box(0, 0, 800, 480))->setName("wall");
        panel->setName("panel");
        panel->graphics().beginFill(0xF3E9D2);
        panel->graphics().drawRect(0, 0, 400, 300);
        panel->setPosition(100, 50);
        // Makes the panel's 400x300 drawing the limit for the text and art inside it.
        panel->setLayoutRole(LayoutRole::Frame);
        root->addChild(panel);
        title->setName("title");
        // Centred on 200, the middle of the panel. This text is part of a shape's drawing, while
        // the caption is a text field, so the check meets both kinds.
        title->graphics().drawText(
            {.text = "A locked chest", .x = 200, .y = 10, .size = 22, .align = 1});
        title->setLayoutRole(LayoutRole::Title);
        panel->addChild(title);
        caption->setName("caption");
        caption->setText("Click to open");
        caption->setPosition(100, 250);
        panel->addChild(caption);
        slot->setName("slot");
        slot->graphics().beginFill(0xE2D3B0);
        slot->graphics().drawRect(-32, -32, 64, 64);
        slot->setPosition(720, 100);
        slot->setLayoutRole(LayoutRole::Frame);
        item->setName("item");
        slot->addChild(item);
        root->addChild(slot);
    }

    // The stage-space box of the title's text.
    Rect titleBox() { return title->getBounds(); }
};

// A plain aggregate, so the table below can list name, change and expected text in order.
struct FaultCase {
    const char* name;
    std::function<void(Scene&)> spoil;
    std::string expected;  // a part of the one fault line
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// FaultCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutCheckFault : public ::testing::TestWithParam<FaultCase> {};

TEST(LayoutCheck, CleanSceneHasNoFault) {
    Scene s;
    EXPECT_EQ(rt::testing::layoutFaults(*s.root), std::vector<std::string>{});
}

TEST_P(LayoutCheckFault, NamesTheObjects) {
    Scene s;
    GetParam().spoil(s);
    auto faults = rt::testing::layoutFaults(*s.root);
    // Demands exactly one fault, so a change that sets off a second rule fails too. It also ends
    // the test before faults[0] is read from an empty list.
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(GetParam().expected), std::string::npos) << faults[0];
}

// The function at the end turns each case name into part of the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutCheckFault,
    ::testing::Values(
        FaultCase{"TextWiderThanItsField",
                  [](Scene& s) { s.caption->setText("Click here to open the whole chest"); },
                  "text \"Click here to open the whole chest\" (panel.caption) is"},
        FaultCase{"TextTallerThanItsField",
                  [](Scene& s) {
                      // With wrapping on, the same long text breaks into more lines and outgrows
                      // the field's height of 24 instead of its width.
                      s.caption->setWordWrap(true);
                      s.caption->setText("Click here to open the whole chest");
                  },
                  "past its field 200x24"},
        FaultCase{"TextPastItsPanel", [](Scene& s) { s.caption->setX(350); },
                  "past its frame panel 400x300"},
        FaultCase{"ArtOverATitle",
                  [](Scene& s) {
                      Rect t = s.titleBox();
                      // Covers the last 10 units of the title's width and the top 10 of its
                      // height. Added last to the root, it is drawn above the whole panel.
                      s.root->addChild(box(t.right() - 10, t.y - 20, 40, 30))->setName("lid");
                  },
                  "lid is drawn over \"A locked chest\" (panel.title)"},
        FaultCase{"ArtOverATitleInItsOwnDrawing",
                  [](Scene& s) {
                      s.title->graphics().beginFill(0x203040);
                      // Drawn after the text in the same shape, so the title covers itself and the
                      // fault names it on both sides.
                      s.title->graphics().drawCircle(200, 20, 12);
                  },
                  "panel.title is drawn over \"A locked chest\""},
        FaultCase{"ArtOverAText",
                  [](Scene& s) { s.panel->addChild(box(90, 240, 30, 30))->setName("arrow"); },
                  "panel.arrow is drawn over \"Click to open\""},
        FaultCase{"ArtUnderATitlePokingIntoIt",
                  [](Scene& s) {
                      // Index 0 puts the door beneath the title. Its top edge at 25 cuts through
                      // the text, which starts at 10; a plate behind the whole title would be
                      // allowed.
                      s.panel->addChildAt(box(150, 25, 100, 200), 0);
                      s.panel->getChildAt(0)->setName("door");
                  },
                  "panel.door pokes into the title \"A locked chest\""},
        FaultCase{"ItemLeavingItsSlot", [](Scene& s) { s.item->setX(20); },
                  "slot.item leaves its frame slot"},
        FaultCase{"ArtLeavingItsPanel",
                  [](Scene& s) { s.panel->addChild(box(380, 280, 40, 40))->setName("coconut"); },
                  "panel.coconut leaves its frame panel"},
        FaultCase{"ItemPastItsOwnBox",
                  [](Scene& s) {
                      // Taken out of the slot first, so that only the item's own frame can be
                      // broken.
                      s.slot->removeChild(s.item.get());
                      s.root->addChild(s.item);
                      s.item->setPosition(600, 400);
                      // Gives the frame box outright instead of taking it from the drawing. The
                      // item draws 20 to each side of 600,400 and so starts at 580,380, while the
                      // box reaches only 16 and starts at 584,384.
                      s.item->setLayoutRole(LayoutRole::Frame, {-16, -16, 32, 32});
                  },
                  "item is drawn at 580,380 40x40, past its frame box 584,384 32x32"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutCheck, OnPurposeAndUnseenThingsPass) {
    // What covers by its role, what cannot be seen and what backs a whole title are no fault.
    Scene s;
    Rect t = s.titleBox();
    auto dragged = box(t.x, t.y, 40, 30);
    // This role is what lets the box lie over the title; the same overlap without it is a fault.
    dragged->setLayoutRole(LayoutRole::Cover);
    s.root->addChild(dragged);
    auto hidden = box(t.x, t.y, 40, 30);
    hidden->setVisible(false);
    s.root->addChild(hidden);
    s.root->addChild(box(t.x, t.y, 40, 30, 0));  // a hit pad
    // Spans the panel's width and the title's full height, so no edge of it runs through the text.
    s.panel->addChildAt(box(0, 0, 400, 60), 0);  // a plate behind the title
    s.item->setLayoutRole(LayoutRole::Cover);    // the dragged item
    // Far outside the slot, which would be a fault for an item without the cover role.
    s.item->setX(200);
    EXPECT_EQ(rt::testing::layoutFaults(*s.root), std::vector<std::string>{});
}

TEST(LayoutCheck, DriverChecksBeforeEveryInput) {
    rt::testing::Driver d;
    Scene s;
    d.show(s.root);
    d.enableLayoutCheck();
    // Must go through, which shows that the check does not refuse a clean scene.
    d.clickAt(10, 10);
    // The item now reaches 50 from the slot's centre, past its edge at 32.
    s.item->setX(30);
    try {
        d.clickAt(10, 10);
        FAIL() << "a click on a faulty screen went through";
    } catch (const rt::testing::DriverError& e) {
        // Paths from the driver begin with the scene's own name, while those from layoutFaults on
        // the root leave it out.
        EXPECT_NE(std::string(e.what()).find("scene.slot.item leaves its frame scene.slot"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
