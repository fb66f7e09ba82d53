// Pointer dispatch: targets, bubbling, click, over/out, roll, mouseLeave, named listeners, drag.
#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

using namespace rt;

namespace {

// Sends pointer and keyboard input through a Driver to small scenes and checks which object
// receives it and which listeners run. box() supplies named clips with a filled area to hit.
// Listeners made by listen() append lines to one log per test, so comparing the log checks the
// order of calls as well as their number. Other tests call the drag, hit test and focus functions
// directly and read back positions or text.
std::shared_ptr<Clip> box(const std::string& name, double x, double y, double w, double h) {
    auto c = make<Clip>();
    c->setName(name);
    c->setPosition(x, y);
    c->graphics().beginFill(0x336699);
    c->graphics().drawRect(0, 0, w, h);
    return c;
}

struct EventsTest : ::testing::Test {
    rt::testing::Driver d;
    std::vector<std::string> log;
    void listen(DisplayObject& o, const std::string& type) {
        // The object is held by reference, so it must still exist whenever its listener runs.
        // e.target is where the event began, while o is the object whose listener is running; the
        // two differ once an event bubbles.
        o.addEventListener(type, "log", [this, type, &o](Event& e) {
            log.push_back(o.name() + " " + type +
                          " target=" + static_cast<DisplayObject*>(e.target)->name());
        });
    }
};

}  // namespace

TEST_F(EventsTest, TargetResolution) {
    auto outer = box("outer", 0, 0, 200, 200);
    auto inner = box("inner", 50, 50, 50, 50);
    auto shape = make<Shape>();
    shape->setName("shape");
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(150, 150, 20, 20);
    auto text = make<TextField>(40, 20);
    text->setName("label");
    text->setPosition(10, 150);
    outer->addChild(inner);
    outer->addChild(shape);
    outer->addChild(text);
    d.show(outer);
    // The boxes are laid out so that each probe meets one candidate above outer: inner covers 50
    // to 100 on both axes, the shape 150 to 170, and the text 10 to 50 across and 150 to 170 down.
    // A null target is reported as the stage.
    auto name = [&](double x, double y) {
        auto* t = d.stage().targetAt(x, y);
        return t ? t->name() : std::string("stage");
    };
    EXPECT_EQ(name(60, 60), "inner");
    EXPECT_EQ(name(155, 155), "outer") << "a shape yields its clip";
    EXPECT_EQ(name(15, 155), "outer") << "display text yields its clip";
    EXPECT_EQ(name(300, 300), "stage");
    inner->setVisible(false);
    EXPECT_EQ(name(60, 60), "outer") << "hidden objects are skipped";
    inner->setVisible(true);
    inner->setMouseEnabled(false);
    EXPECT_EQ(name(60, 60), "outer") << "mouseEnabled off lets the pointer through";
    inner->setMouseEnabled(true);
    outer->setMouseChildren(false);
    EXPECT_EQ(name(60, 60), "outer") << "mouseChildren off yields the ancestor";
    outer->setMouseEnabled(false);
    EXPECT_EQ(name(60, 60), "stage") << "both off: the whole subtree lets the pointer through";
    text->setType(TextField::Type::Input);
    // Both flags must be on again, or the subtree would still let the pointer through and the
    // field could not be found.
    outer->setMouseEnabled(true);
    outer->setMouseChildren(true);
    EXPECT_EQ(name(15, 155), "label") << "an input field takes the click";
}

TEST_F(EventsTest, ClickBubblesToStageAndNeedsPressAndReleaseOnSameTarget) {
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 200, 0, 100, 100);
    auto kid = box("kid", 10, 10, 20, 20);
    a->addChild(kid);
    d.show(a);
    d.show(b);
    listen(*kid, ev::click);
    listen(*a, ev::click);
    listen(d.stage(), ev::click);
    d.click("a.kid");
    // The target stays kid while the event climbs to a and the stage. The stage has an empty name,
    // so its line starts with a space.
    EXPECT_EQ(log, (std::vector<std::string>{"kid click target=kid", "a click target=kid",
                                             " click target=kid"}));
    log.clear();
    // 50,50 misses the kid, which covers 10 to 30, so the press lands on a itself.
    d.pressAt(50, 50);
    d.releaseAt(250, 50);
    EXPECT_TRUE(log.empty()) << "press on a, release on b is no click";
}

TEST_F(EventsTest, StageListenersCarryAnOwner) {
    auto owner = box("owner", 0, 0, 10, 10);
    int calls = 0;
    d.stage().addStageListener(ev::mouseUp, "upFun", owner.get(), [&](Event&) { ++calls; });
    // Adds 100 so that the count tells the outcomes apart: 1 if the first function stays, 100 if
    // the second replaced it, 101 if both ran.
    d.stage().addStageListener(ev::mouseUp, "upFun", owner.get(), [&](Event&) { calls += 100; });
    d.clickAt(400, 400);
    EXPECT_EQ(calls, 1) << "the same handler name twice is one listener";
    // The box was never shown, so this drops the only reference the test holds to it.
    owner.reset();
    d.clickAt(400, 400);
    EXPECT_EQ(calls, 1) << "a gone owner's listener does nothing";
    EXPECT_FALSE(d.stage().hasStageListener(ev::mouseUp, "upFun"));
}

TEST_F(EventsTest, NamedListenersAddOnceRemoveByNameAndSnapshotDuringDispatch) {
    auto a = box("a", 0, 0, 100, 100);
    d.show(a);
    std::vector<std::string> calls;
    // Changes the listener list while it is being walked. A removal counts at once, so "second" is
    // skipped although its turn had not come; an addition waits for the next event, so "third" is
    // registered but not called.
    a->addEventListener(ev::click, "first", [&](Event&) {
        calls.push_back("first");
        a->removeEventListener(ev::click, "second");
        a->addEventListener(ev::click, "third", [&](Event&) { calls.push_back("third"); });
    });
    a->addEventListener(ev::click, "second", [&](Event&) { calls.push_back("second"); });
    d.click("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(a->hasListener(ev::click, "third"));
    EXPECT_FALSE(a->hasListener(ev::click, "second"));
}

TEST_F(EventsTest, OverOutAndRollIgnoringChildren) {
    auto a = box("a", 0, 0, 100, 100);
    auto kid = box("kid", 50, 50, 20, 20);
    a->addChild(kid);
    d.show(a);
    for (auto* type : {ev::mouseOver, ev::mouseOut, ev::rollOver, ev::rollOut}) listen(*a, type);
    d.moveTo(10, 10);
    // The target changes from a to the kid, so a hears its own mouseOut and then the kid's
    // mouseOver as it bubbles. No roll event comes, because the pointer is still within a and its
    // children.
    d.moveTo(55, 55);  // into the child
    // Leaves both objects at once: the kid's mouseOut bubbles to a first, then a gets its single
    // rollOut.
    d.moveTo(300, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"a mouseOver target=a", "a rollOver target=a",
                                             "a mouseOut target=a", "a mouseOver target=kid",
                                             "a mouseOut target=kid", "a rollOut target=a"}));
}

TEST_F(EventsTest, PointerLeavingTheWindowIsStageMouseLeave) {
    auto a = box("a", 0, 0, 100, 100);
    d.show(a);
    int leaves = 0;
    d.stage().addStageListener(ev::mouseLeave, "leave", a.get(), [&](Event&) { ++leaves; });
    // Leaving the window must also end the roll over a, though the pointer never moves to another
    // point on the stage.
    listen(*a, ev::rollOut);
    d.moveTo(10, 10);
    d.leaveWindow();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a rollOut target=a"}));
}

TEST_F(EventsTest, DragFollowsPointerWithAndWithoutLockCenterAndBounds) {
    auto item = box("item", 100, 100, 40, 40);
    d.show(item);
    d.moveTo(110, 120);
    // Without the lock the grab offset is kept. The pointer is 10,20 inside the item, so a move to
    // 210,170 puts the item at 200,150.
    item->startDrag();
    d.moveTo(210, 170);
    EXPECT_EQ(item->x(), 200);
    EXPECT_EQ(item->y(), 150);
    item->stopDrag();
    d.moveTo(0, 0);
    EXPECT_EQ(item->x(), 200) << "stopDrag ends following";

    // With the lock the origin jumps to the pointer at once, here to 0,0, without waiting for a
    // move.
    item->startDrag(true);
    EXPECT_EQ(item->x(), 0);
    d.moveTo(300, 40);
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 40);
    item->stopDrag();

    // The rectangle limits the item's position, not its 40x40 drawing. x is held between 50 and
    // 150, and the zero height pins y to 50, so a pointer at 500,400 gives 150,50.
    item->startDrag(true, Rect{50, 50, 100, 0});
    d.moveTo(500, 400);
    EXPECT_EQ(item->x(), 150);
    EXPECT_EQ(item->y(), 50);
    d.moveTo(0, 0);
    EXPECT_EQ(item->x(), 50);
    item->stopDrag();
}

TEST_F(EventsTest, HitTestObjectUsesStageBoundsIncludingTransparentHitAreas) {
    auto a = box("a", 0, 0, 50, 50);
    auto hit = make<Clip>();
    hit->setName("hit");
    hit->graphics().beginFill(0xFFFFFF, 0);  // invisible hit area
    hit->graphics().drawRect(0, 0, 30, 30);
    auto parent = make<Clip>();
    parent->setPosition(40, 40);
    parent->addChild(hit);
    d.show(a);
    d.show(parent);
    // The hit area covers 40 to 70 on the stage and a ends at 50, so they share a 10x10 corner.
    // The positions compare only once the parent's offset is counted in.
    EXPECT_TRUE(a->hitTestObject(*hit));
    parent->setPosition(60, 0);
    EXPECT_FALSE(a->hitTestObject(*hit));
    // Shrinks the area to 3x3 at 48,48, which still reaches 2 units into a.
    parent->setScale(0.1);
    parent->setPosition(48, 48);
    EXPECT_TRUE(a->hitTestObject(*hit));
}

TEST_F(EventsTest, DriverRefusesClicksThatCannotLand) {
    auto a = box("a", 0, 0, 100, 100);
    auto cover = box("cover", 0, 0, 200, 200);
    d.show(a);
    a->setVisible(false);
    EXPECT_THROW(
        {
            try {
                d.click("a");
            } catch (const rt::testing::DriverError& e) {
                EXPECT_NE(std::string(e.what()).find("hidden"), std::string::npos);
                // Thrown on after its message was checked, so that the outer EXPECT_THROW still
                // sees it.
                throw;
            }
        },
        rt::testing::DriverError);
    // Each obstacle is undone before the next is set up, so a refusal has one cause only.
    a->setVisible(true);
    a->setMouseEnabled(false);
    EXPECT_THROW(d.click("a"), rt::testing::DriverError);
    a->setMouseEnabled(true);
    d.show(cover);
    try {
        d.click("a");
        // Without this a click that lands would pass unnoticed, since the check in the handler
        // would not run.
        ADD_FAILURE() << "click on a covered object landed";
    } catch (const rt::testing::DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("covered"), std::string::npos) << e.what();
    }
    EXPECT_THROW(d.click("nothing.here"), rt::testing::DriverError);
}

TEST_F(EventsTest, InputFieldTakesFocusByClickThenTypingAndBackspace) {
    auto field = make<TextField>(120, 24);
    field->setName("answer");
    field->setType(TextField::Type::Input);
    field->setPosition(10, 10);
    auto elsewhere = box("elsewhere", 300, 300, 50, 50);
    d.show(field);
    d.show(elsewhere);
    EXPECT_THROW(d.type("12"), rt::testing::DriverError) << "nothing has focus yet";
    d.click("answer");
    EXPECT_EQ(d.stage().focus(), field.get());
    d.type("42");
    // Takes the 2 off "42", so the 7 that follows makes "47".
    d.backspace();
    d.type("7");
    EXPECT_EQ(field->text(), "47");
    // A click on something that is not an input field clears the focus.
    d.click("elsewhere");
    EXPECT_EQ(d.stage().focus(), nullptr);
    // Goes straight to the stage, because the driver's own type() throws when nothing has focus.
    d.stage().textInput("9");
    EXPECT_EQ(field->text(), "47") << "typing without focus goes nowhere";
}
