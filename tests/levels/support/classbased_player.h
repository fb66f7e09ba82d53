#pragma once
// Plays a class-based level through the driver's pointer input and typing only. It looks at the
// display tree to find where to click (which slot shows an item, whether input is back on) and
// never calls the level's code. Each level's player adds its own routes on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "classbased/game_mc.h"
#include "classbased/hud.h"
#include "rt/clip.h"
#include "rt/scrollbar.h"
#include "rt/store.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

namespace classbased_test {

// Seconds shown by the game's "m:s" clock; 0 when it shows none.
inline int secondsOf(const std::string& clock) {
    auto colon = clock.find(':');
    if (colon == std::string::npos) return 0;
    return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

// The score the score screen shows for a game that took `seconds`.
inline long scoreFor(int seconds) {
    return static_cast<long>(std::floor(1000000.0 / seconds + 0.5));
}

class Player {
  public:
    // `snapshotEnv` names the variable that, when set to a folder, has each scene reached saved
    // there as <name>.png. The rooms form a ring of `rooms`, main1 .. main<rooms>.
    // The layout check runs before every input it sends.
    Player(rt::testing::Driver& d, const char* snapshotEnv, int rooms = 4)
        : d_(d), snapshotEnv_(snapshotEnv), rooms_(rooms) {
        d_.enableLayoutCheck();
    }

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

    void snapshot(const std::string& name) {
        if (const char* dir = std::getenv(snapshotEnv_))
            d_.snapshot(std::string(dir) + "/" + name + ".png");
    }

    virtual ~Player() = default;

    // Walks the ring of rooms to main<n>; a level whose rooms lie otherwise walks its own way.
    virtual void walkTo(int n) {
        for (int guard = 0; guard < rooms_ && label() != "main" + std::to_string(n); ++guard) {
            std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            int at = here[4] - '0';
            click("main" + std::to_string(at == rooms_ ? 1 : at + 1));
        }
        ASSERT_EQ(label(), "main" + std::to_string(n));
    }

    // The spot in its room that opens close-up zoom<n>.
    virtual std::string zoomSpot(int n) { return "zoom" + std::to_string(n); }

    // Opens close-up `zoom<n>` from its room, does `body`, and steps back to the room unless
    // `body` has left the close-up.
    template <class F>
    void visit(int room, int n, F body) {
        walkTo(room);
        const std::string zoom = "zoom" + std::to_string(n);
        go(zoomSpot(n), zoom);
        body();
        if (label() == zoom) go("downbtn", "main" + std::to_string(room));
    }

    // Opens an item's view, does `body`, and closes it again.
    template <class F>
    void look(int item, const std::string& view, F body) {
        const std::string back = label();
        examine(item, view);
        body();
        go("closeBtn", back);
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
        for (int n = 1; n <= classbased::GameMc::kSlots; ++n)
            if (rt::Clip* s = slot(n); s && s->visible() && s->currentFrame() == item) return n;
        return 0;
    }

    int held() {
        int k = 0;
        for (int n = 1; n <= classbased::GameMc::kSlots; ++n)
            if (rt::Clip* s = slot(n); s && s->visible()) ++k;
        return k;
    }

    // Brings slot n into the panel's window with the scrollbar's thumb.
    void reveal(int n) {
        auto& bar = dynamic_cast<rt::ScrollBar&>(d_.get("gameMc.mcScrollbar"));
        namespace hud = classbased::hud;
        // The panel's window on the stage, and how far the strip can scroll.
        const double windowTop = hud::kPanelY + hud::kViewTop,
                     windowBottom = windowTop + hud::kView;
        const double range = classbased::GameMc::kSlots * hud::kSlotPitch - hud::kView;
        rt::Rect b = slot(n)->getBounds();
        if (b.top() >= windowTop && b.bottom() <= windowBottom) return;
        double travel = bar.trackHeight() - bar.thumbHeight();
        double want = std::min(1.0, (n - 1) * hud::kSlotPitch / range);
        rt::Rect t = bar.getBounds();
        double x = t.x + t.width / 2, top = t.y + bar.thumbHeight() / 2;
        d_.dragPoints({x, top + bar.position() * travel}, {x, top + want * travel});
        d_.advance(700);
        b = slot(n)->getBounds();
        ASSERT_TRUE(b.top() >= windowTop && b.bottom() <= windowBottom)
            << "slot " << n << " still out of view";
        scrolled_ = true;
    }

    std::string slotPath(int item) {
        int n = slotOf(item);
        EXPECT_NE(n, 0) << "item " << item << " is not in the bar";
        if (n == 0) return "gameMc.mcContent.mcContainer.i1";
        reveal(n);
        return "gameMc.mcContent.mcContainer.i" + std::to_string(n);
    }

    // Drags an item from the bar onto a clip of the scene (or a drop zone inside one).
    void use(int item, const std::string& onto) {
        std::string from = slotPath(item);
        d_.drag(from, "gameMc." + onto);
        d_.advance(300);
        std::string clip = onto.substr(0, onto.find('.'));
        snapshot(label() + "-" + clip + "-playing");
        settle();
        snapshot(label() + "-" + clip + "-done");
    }

    // Presses an item in the bar to look at it in its view.
    void examine(int item, const std::string& view) {
        std::string from = slotPath(item);
        d_.click(from);
        settle();
        ASSERT_EQ(label(), view);
        snapshot(view + "-" + std::to_string(item));
    }

    // Turns a wheel lock's wheels from frame 1 to `answer`.
    void dial(const std::string& lock, std::initializer_list<int> answer) {
        int w = 1;
        for (int value : answer) {
            for (int k = 1; k < value; ++k) d_.click("gameMc." + lock + ".L" + std::to_string(w));
            ++w;
        }
        d_.advance(500);
        settle();
        snapshot(label() + "-" + lock + "-open");
    }

    // The name of a wheel lock's wheels, without their number.
    virtual std::string wheelName() const { return "L"; }

    // Turns a wheel lock's wheels from their first value to `code`, one click a step; '0' is
    // the tenth value.
    void turn(const std::string& lock, const std::string& code) {
        int w = 1;
        for (char c : code) {
            const int value = c == '0' ? 10 : c - '0';
            for (int k = 1; k < value; ++k)
                d_.click("gameMc." + lock + "." + wheelName() + std::to_string(w));
            ++w;
        }
    }
    // The same, and lets the lock open.
    void dialCode(const std::string& lock, const std::string& code) {
        turn(lock, code);
        d_.advance(500);
        settle();
        snapshot(label() + "-" + lock + "-open");
    }

    // Types into a typed-answer lock and presses OK.
    void enter(const std::string& lock, const std::string& answer) {
        d_.click("gameMc." + lock + ".inputText");
        d_.type(answer);
        snapshot(label() + "-" + lock + "-typed");
        d_.click("gameMc." + lock + ".mv");
        settle();
    }

    std::string text(const std::string& path) {
        auto* t = dynamic_cast<rt::TextField*>(d_.find("gameMc." + path));
        return t ? t->text() : std::string();
    }

    bool scrolled() const { return scrolled_; }

    // From the title screen to the help screen, back, and into a new game on main1.
    void throughTitle() {
        ASSERT_EQ(label(), "start");
        snapshot("start");
        click("instbtn");
        ASSERT_EQ(label(), "inst");
        snapshot("inst");
        click("backbtn");
        ASSERT_EQ(label(), "start");
        d_.click("gameMc.playbtn");
        d_.advance(300);
        ASSERT_EQ(label(), "main1");
    }

    // After the last use: the ending runs (its frames on `exitLabel` saved every second) into
    // the score screen within `maxMs`, which shows the score of the seconds the clock last
    // showed, with the store emptied.
    void playToScore(const std::string& exitLabel, double maxMs = 20000) {
        std::string clock = text("timeText");
        for (int t = 0; t < maxMs / 100 && label() != "cong"; ++t) {
            if (!text("timeText").empty()) clock = text("timeText");
            if (label() == exitLabel && t % 10 == 0) snapshot(exitLabel + "-" + std::to_string(t));
            d_.advance(100);
        }
        ASSERT_EQ(label(), "cong");
        snapshot("cong");
        int seconds = secondsOf(clock);
        ASSERT_GT(seconds, 0);
        EXPECT_EQ(text("score"), std::to_string(scoreFor(seconds)));
        EXPECT_TRUE(rt::localStore("abcd")->values().empty());
    }

    // From the score screen, plays again: a fresh game on the StartScreen, then into main1.
    void playAgain() {
        const rt::DisplayObject* oldGame = &d_.get("gameMc");
        d_.click("gameMc.playagnbtn");
        d_.frames(2);
        ASSERT_EQ(label(), "start");
        EXPECT_NE(&d_.get("gameMc"), oldGame);
        d_.click("gameMc.playbtn");
        d_.advance(300);
        ASSERT_EQ(label(), "main1");
    }

  protected:
    rt::testing::Driver& d_;

  private:
    const char* snapshotEnv_;
    int rooms_;
    bool scrolled_ = false;
};

}  // namespace classbased_test
