#pragma once
// Plays Ilvanor through the driver's pointer input only. It looks at the display tree to find
// where to click (which slot shows an item, whether input is back on) and never calls the
// level's code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rt/clip.h"
#include "rt/scrollbar.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

namespace ilvanor_test {

class Player {
  public:
    explicit Player(rt::testing::Driver& d) : d_(d) {}

    rt::Clip& game() { return d_.clip("gameMc"); }
    std::string label() { return d_.label(); }
    bool inputOn() { return game().mouseEnabled() && game().mouseChildren(); }

    // Lets time pass until the controller takes input again (animations, fly-ins).
    void settle(double maxMs = 8000) {
        d_.advance(100);
        for (double t = 0; t < maxMs && !inputOn(); t += 100) d_.advance(100);
        ASSERT_TRUE(inputOn()) << "input still off on " << label();
        d_.advance(100);  // the reward comes on the frame after input returns
    }

    void click(const std::string& path) {
        d_.click("gameMc." + path);
        settle();
    }

    void go(const std::string& spot, const std::string& expect) {
        click(spot);
        ASSERT_EQ(label(), expect) << "after clicking " << spot;
        snapshot(expect);
    }

    // With ILVANOR_SNAPSHOTS=<folder>, each scene reached is saved there as <name>.png.
    void snapshot(const std::string& name) {
        if (const char* dir = std::getenv("ILVANOR_SNAPSHOTS"))
            d_.snapshot(std::string(dir) + "/" + name + ".png");
    }

    // Walks the ring of rooms to main<n>.
    void walkTo(int n) {
        for (int guard = 0; guard < 4 && label() != "main" + std::to_string(n); ++guard) {
            std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            int at = here[4] - '0';
            int next = at == 4 ? 1 : at + 1;
            click("main" + std::to_string(next));
        }
        ASSERT_EQ(label(), "main" + std::to_string(n));
    }

    // Picks up a picture offered by a clip: it flies into the bar.
    void take(const std::string& path) {
        d_.click("gameMc." + path);
        settle();
        ASSERT_FALSE(d_.get("gameMc." + path).visible()) << path << " still offered";
    }

    rt::Clip* slot(int n) {
        return dynamic_cast<rt::Clip*>(
            d_.find("gameMc.mcContent.mcContainer.i" + std::to_string(n)));
    }

    // The slot that shows `item`.
    int slotOf(int item) {
        for (int n = 1; n <= 49; ++n)
            if (rt::Clip* s = slot(n); s && s->visible() && s->currentFrame() == item) return n;
        return 0;
    }

    int held() {
        int k = 0;
        for (int n = 1; n <= 49; ++n)
            if (rt::Clip* s = slot(n); s && s->visible()) ++k;
        return k;
    }

    // Brings slot n into the panel's window with the scrollbar's thumb.
    void reveal(int n) {
        auto& bar = dynamic_cast<rt::ScrollBar&>(d_.get("gameMc.mcScrollbar"));
        rt::Rect b = slot(n)->getBounds();
        if (b.top() >= 15 && b.bottom() <= 465) return;
        double travel = bar.trackHeight() - bar.thumbHeight();
        double want = std::min(1.0, (n - 1) * 75.0 / (49 * 75.0 - 450));
        rt::Rect t = bar.getBounds();
        double x = t.x + t.width / 2, top = t.y + bar.thumbHeight() / 2;
        d_.dragPoints({x, top + bar.position() * travel}, {x, top + want * travel});
        d_.advance(700);
        b = slot(n)->getBounds();
        ASSERT_TRUE(b.top() >= 15 && b.bottom() <= 465) << "slot " << n << " still out of view";
        scrolled_ = true;
    }

    std::string slotPath(int item) {
        int n = slotOf(item);
        EXPECT_NE(n, 0) << "item " << item << " is not in the bar";
        if (n == 0) return "gameMc.mcContent.mcContainer.i1";
        reveal(n);
        return "gameMc.mcContent.mcContainer.i" + std::to_string(n);
    }

    // Drags an item from the bar onto a drop zone.
    void use(int item, const std::string& onto) {
        std::string from = slotPath(item);
        d_.drag(from, "gameMc." + onto);
        d_.advance(300);
        snapshot(label() + "-" + onto.substr(0, onto.find('.')) + "-playing");
        settle();
        snapshot(label() + "-" + onto.substr(0, onto.find('.')) + "-done");
    }

    // Presses an item in the bar to look at it in its view.
    void examine(int item, const std::string& view) {
        std::string from = slotPath(item);
        d_.click(from);
        settle();
        ASSERT_EQ(label(), view);
    }

    std::string text(const std::string& path) {
        auto* t = dynamic_cast<rt::TextField*>(d_.find("gameMc." + path));
        return t ? t->text() : std::string();
    }

    // The first part of the game: everything the four rooms give, the blue, green and red
    // beetles, the rope; ends in zoom11 holding eleven items.
    void collectRooms() {
        // The hut: stick, box, knife and bowl.
        go("zoom1", "zoom1");
        take("take1.ob");
        go("downbtn", "main1");
        go("zoom5", "zoom5");
        take("take5.ob");
        go("downbtn", "main1");
        go("zoom6", "zoom6");
        take("take6.ob");
        take("take22.ob");
        go("downbtn", "main1");

        // The garden: a stone, the plant, a coconut, and the bowl catches the blue beetle.
        walkTo(2);
        go("zoom2", "zoom2");
        take("take2.ob");
        go("downbtn", "main2");
        go("zoom7", "zoom7");
        take("take7.ob");
        go("downbtn", "main2");
        go("zoom13", "zoom13");
        take("take14.ob");
        go("downbtn", "main2");
        go("zoom9", "zoom9");
        use(22, "Chit.f");
        take("Chit.ob");
        go("downbtn", "main2");

        // The orchard: apple and lemon; the stick knocks the rope off its branch.
        walkTo(3);
        go("zoom10", "zoom10");
        take("take12.ob");
        go("downbtn", "main3");
        go("zoom14", "zoom14");
        take("take15.ob");
        go("downbtn", "main3");
        go("zoom4", "zoom4");
        use(1, "Shit.f");
        take("Shit.ob");
        go("downbtn", "main3");

        // The gate: the other stone, the red beetle; the plant brings the green one.
        walkTo(4);
        go("zoom3", "zoom3");
        take("take3.ob");
        go("downbtn", "main4");
        go("zoom8", "zoom8");
        take("take8.ob");
        go("downbtn", "main4");
        go("zoom11", "zoom11");
        use(7, "Bhit.f");
        take("Bhit.ob");
    }

    bool scrolled() const { return scrolled_; }

  private:
    rt::testing::Driver& d_;
    bool scrolled_ = false;
};

}  // namespace ilvanor_test
