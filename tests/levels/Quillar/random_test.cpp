// Seeded random pointer input on Quillar; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <set>

#include "quillar_support.h"
#include "rt/container.h"
#include "timeline_board_check.h"

namespace {

using namespace quillar_test;
using rt::testing::Driver;

// The order matters: check() expects item i at x = 36 + 52 * i, so milk belongs at 36, knife at 88
// and key at 764.
const char* kItems[] = {"milk", "knife", "paper", "glass",  "lens",  "remote", "bowl", "p1",
                        "p2",   "p3",    "p4",    "handle", "piece", "ice",    "key"};

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {
    {"box", "milk"},        {"box1", "knife"},    {"wb", "paper"},
    {"glasslock", "glass"}, {"lenslock", "lens"}, {"remotelock", "remote"},
    {"bowllock", "bowl"},   {"bowl", "handle"},   {"o1", "p1"},
    {"o2", "p2"},           {"o3", "p3"},         {"o4", "p4"},
    {"inbo", "piece"},      {"icelock", "ice"},   {"ice", "key"}};

// Learns from the scenes which items are spent and holds the board to it. The proof of a spent
// item is visible only in its own scene, so spent_ keeps it across scene changes until the title
// screen starts a new game.
class Watcher : public timeline_test::LevelView {
  public:
    using LevelView::LevelView;

    // A clip of the scene at its final frame whose reward child has been taken.
    bool taken(const char* container, int finalFrame, const char* item) {
        rt::Clip* c = clip(container);
        // Before the final frame a hidden or absent reward proves nothing, so only a finished clip
        // counts.
        if (!c || c->currentFrame() != finalFrame) return false;
        auto* reward = c->getChildByName(item);
        return reward && !reward->visible();
    }

    // What the current scene shows about items spent for good.
    void observe() {
        std::string l = label();
        // A new game may hand out every item again; without this, the milk of the second game
        // would count as a return.
        if (l == "start") spent_.clear();
        // The frame total tells the scene's clip from others of the same name: "milk" is also a
        // board item and the box's reward. No match gives 0, which passes none of the comparisons
        // below.
        auto frameOf = [&](const char* name, int total) {
            rt::Clip* c = clip(name);
            return c && c->totalFrames() == total ? c->currentFrame() : 0;
        };
        if (frameOf("wb", 30) > 1) spent_.insert("knife");
        if (frameOf("tv", 4) > 1) spent_.insert("remote");
        if (frameOf("milk", 78) > 1) spent_.insert("glass");
        // Frames 2 to 63 mean the glass alone was used; from 64 on, both marks are set.
        if (frameOf("milk", 78) > 63) spent_.insert("lens");
        if (frameOf("ice", 30) > 1) spent_.insert("handle");
        if (taken("glasslock", 12, "glass")) spent_.insert("paper");
        if (taken("remotelock", 23, "remote")) spent_.insert("milk");
        if (taken("icelock", 12, "ice")) spent_.insert("piece");
        if (taken("bowl", 36, "handle")) spent_.insert("bowl");
        if (taken("ice", 30, "key")) spent_.insert("ice");
        // A placed part is not yet spent: p1 shows on the board again when the view is left early.
        // Only taking the piece uses up all four.
        if (taken("inbo", 2, "piece"))
            for (const char* p : {"p1", "p2", "p3", "p4"}) spent_.insert(p);
        if (l == "last" || l == "cong") spent_.insert("key");
    }

    void check() {
        // Comes first, so that an item spent by the latest event is already checked against the
        // board in this call.
        observe();
        rt::DisplayObject* dragged = d_.stage().dragged();
        rt::Container* b = board();
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkDrag(d_, b));
        if (!b) return;
        for (int i = 0; i < 15; ++i) {
            rt::DisplayObject* item = b->getChildByName(kItems[i]);
            ASSERT_NE(item, nullptr) << kItems[i];
            // The item being dragged follows the pointer and has no fixed place until it is
            // released.
            if (item == dragged) continue;
            // Home: where the board placed it.
            EXPECT_DOUBLE_EQ(item->x(), 36 + 52.0 * i) << kItems[i] << " is not home";
            EXPECT_DOUBLE_EQ(item->y(), 40) << kItems[i] << " is not home";
            if (spent_.count(kItems[i])) {
                EXPECT_FALSE(item->visible()) << kItems[i] << " came back after it was spent";
            }
        }
        timeline_test::checkRewards(level(), *b, kRewards);
        // EXPECT failures do not stop the test by themselves; the exception lets run() end and
        // report the seed and event.
        if (::testing::Test::HasFailure()) throw std::runtime_error("invariant broken");
    }

  private:
    std::set<std::string> spent_;
};

// An item can be visible itself while a parent is hidden, so the whole chain up to the root must
// be visible.
bool shownChain(rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

// One random event through the stage's real pointer path.
void randomEvent(Driver& d, Watcher& w, std::mt19937& rng) {
    // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap round; callers test their lists
    // for emptiness first.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    auto coord = [&](double max) { return std::uniform_real_distribution<double>(0, max)(rng); };
    std::vector<rt::DisplayObject*> targets, items;
    // A hidden object ends the descent, as its children cannot show either. A container that takes
    // no input itself is still searched for children that do.
    std::function<void(rt::DisplayObject&)> collect = [&](rt::DisplayObject& o) {
        if (!o.visible()) return;
        if (o.isInteractive() && static_cast<rt::InteractiveObject&>(o).mouseEnabled() &&
            !o.getBounds().empty() && o.parent()) {
            // Only what a click at its middle would reach, not what a cover hides.
            rt::Point c = o.getBounds().center();
            rt::DisplayObject* hit = d.stage().targetAt(c.x, c.y);
            // A container also counts as reached when the hit lands on something inside it.
            bool reached = hit == &o ||
                           (o.isContainer() && hit && static_cast<rt::Container&>(o).contains(hit));
            if (reached) targets.push_back(&o);
            // Ways between scenes count thrice, so a walk leaves the views it falls into.
            const std::string& n = o.name();
            bool way = n == "prev" || n == "nex" || n == "down" || n.rfind("close_btn", 0) == 0 ||
                       n.rfind("btn", 0) == 0;
            if (reached && way) targets.insert(targets.end(), 2, &o);
        }
        if (o.isContainer())
            for (auto& c : static_cast<rt::Container&>(o).children()) collect(*c);
    };
    collect(w.level());
    if (auto* b = w.board())
        for (auto& c : b->children())
            if (c->visible() && c->isInteractive() && shownChain(c.get())) items.push_back(c.get());
    // Two times in three this is the middle of a reachable target, otherwise any point of the 800
    // by 480 area. With no targets it is always a free point.
    auto somewhere = [&]() -> rt::Point {
        if (!targets.empty() && pick(3)) return targets[pick(targets.size())]->getBounds().center();
        return {coord(800), coord(480)};
    };
    // The case counts are weights out of 20: 8 clicks near targets, 5 drags, 1 held press, 1
    // leaving of the window, 1 click anywhere and 4 waits.
    switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: {
            rt::Point p = somewhere();
            d.clickAt(p.x, p.y);
            break;
        }
        case 8:
        case 9:
        case 10:
        case 11:
        case 12: {
            if (items.empty()) break;
            rt::Point from = items[pick(items.size())]->getBounds().center();
            d.dragPoints(from, somewhere(), 1 + int(pick(4)));
            break;
        }
        case 13: {  // a press held over frames, then released elsewhere
            if (items.empty()) break;
            rt::Point from = items[pick(items.size())]->getBounds().center();
            rt::Point to = somewhere();  // chosen before the press changes the scene
            d.pressAt(from.x, from.y);
            // Holds for 0 to 599 ms, so clips and timers run on while the button is down.
            d.advance(double(pick(600)));
            d.moveTo(to.x, to.y);
            d.releaseAt(to.x, to.y);
            break;
        }
        case 14:
            d.leaveWindow();
            break;
        case 15: {
            rt::Point p{coord(800), coord(480)};
            d.clickAt(p.x, p.y);
            break;
        }
        default:
            // Waits 50 to 1549 ms, enough for many openings to finish in one event; longer ones
            // need several waits.
            d.advance(double(50 + pick(1500)));
            break;
    }
}

enum class From { Title, MidGame, SecondGame };

// Brings a fresh level to the chosen start, then repeats one random event and one check. Watcher
// sees nothing of the opening play, so items spent there enter spent_ only once a scene shows it.
void run(unsigned seed, int events, From from) {
    Driver d;
    d.load(kModule);
    Watcher w(d);
    auto label = [&] { return w.label(); };
    if (from == From::MidGame) {
        d.click("play_btn");
        playThrough(d, label, "inlay");
    } else if (from == From::SecondGame) {
        d.click("play_btn");
        playThrough(d, label);
        d.click("playagnbtn");
    }
    // Printed before the first event, so the seed is in the log even if the run crashes.
    std::cerr << "quillar random input: seed " << seed << "\n";
    std::mt19937 rng(seed);
    std::set<std::string> labels;
    for (int i = 0; i < events; ++i) {
        randomEvent(d, w, rng);
        labels.insert(w.label());
        try {
            w.check();
        } catch (const std::exception&) {
            FAIL() << "seed " << seed << ", event " << i << ", on " << w.label();
        }
    }
    std::cerr << "screens visited: " << labels.size() << ":";
    for (auto& l : labels) std::cerr << " " << l;
    std::cerr << "\n";
    // An "unknown flag" trace fails the test even when the board stayed sound throughout.
    for (const auto& t : d.traces()) EXPECT_EQ(t.find("unknown flag"), std::string::npos) << t;
}

TEST(QuillarRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20240601, 3000, From::Title);
}
TEST(QuillarRandomInput, BoardInvariantsHoldWithEveryPartHeld) {
    // Starts on page4 with the four parts and the handle on the board, so the inlay and the ice
    // are within reach of random input.
    for (unsigned seed : {11u, 12u, 13u}) run(seed, 2000, From::MidGame);
}
TEST(QuillarRandomInput, BoardInvariantsHoldInASecondGame) {
    // A whole game is played first, so state left over from it would meet the checks in the new
    // one.
    run(777, 3000, From::SecondGame);
}

}  // namespace
