#pragma once
// Checks on a timeline level's item board that hold after any input.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "rt/clip.h"
#include "rt/container.h"
#include "rt/testing/driver.h"

namespace timeline_test {

// Clips of the scene and the item each offers at its final frame.
using RewardList = std::span<const std::pair<const char*, const char*>>;

// The loaded level as a walk reads it: its outermost clip, a clip in it, its board, its label.
class LevelView {
  public:
    explicit LevelView(rt::testing::Driver& d) : d_(d) {}
    rt::Container& level() { return static_cast<rt::Container&>(*d_.loader()->content()); }
    rt::Clip* clip(const std::string& name) {
        return dynamic_cast<rt::Clip*>(level().getChildByName(name));
    }
    rt::Container* board() { return dynamic_cast<rt::Container*>(level().getChildByName("board")); }
    std::string label() { return static_cast<rt::Clip&>(level()).currentLabel(); }

  protected:
    rt::testing::Driver& d_;
};

inline void checkDrag(rt::testing::Driver& d, rt::Container* board);

// A walk's watcher: the drag checked, then the level's own checks on its board (`dragged`: the
// item under the pointer, or null); a failure ends the walk.
class BoardWatcher : public LevelView {
  public:
    using LevelView::LevelView;
    virtual ~BoardWatcher() = default;

    void check() {
        rt::DisplayObject* dragged = d_.stage().dragged();
        rt::Container* b = board();
        ASSERT_NO_FATAL_FAILURE(checkDrag(d_, b));
        if (!b) return;
        checkBoard(*b, dragged);
        if (::testing::Test::HasFailure()) throw std::runtime_error("invariant broken");
    }

  protected:
    virtual void checkBoard(rt::Container& board, rt::DisplayObject* dragged) = 0;
};

// `events` random pointer events from `seed`, with `watch.check()` after each; says how many
// screens the walk saw and returns how many events were sent.
template <class Watch>
int randomWalk(rt::testing::Driver& d, unsigned seed, int events, Watch& watch) {
    std::set<std::string> labels;
    int sent = d.randomInput(seed, events, [&] {
        labels.insert(watch.label());
        watch.check();
    });
    std::cerr << "screens visited: " << labels.size() << "\n";
    return sent;
}

// No trace of the run names any of `unwanted`.
inline void expectNoTrace(rt::testing::Driver& d, std::initializer_list<const char*> unwanted);

// One seeded run: `module` loaded, `prepare` (if any) playing into the game, then `events` random
// events with the watcher's checks after each, and no trace naming any of `unwanted`.
template <class Watch, class Prepare>
void randomRun(const char* module, const std::string& level, unsigned seed, int events,
               const Prepare& prepare, std::initializer_list<const char*> unwanted) {
    rt::testing::Driver d;
    d.load(module);
    Watch w(d);
    prepare(d, w);
    std::cerr << level << " random input: seed " << seed << "\n";
    EXPECT_EQ(randomWalk(d, seed, events, w), events);
    expectNoTrace(d, unwanted);
}

// randomRun from the title screen (`stopAt` empty), or from where the level's `playThrough`
// (driver, label, stop[, snapshots]) stops at `stopAt` after Play.
template <class Watch, class PlayThrough>
void randomRunFrom(const char* module, const std::string& level, unsigned seed, int events,
                   PlayThrough playThrough, const std::string& stopAt,
                   std::initializer_list<const char*> unwanted) {
    auto prepare = [&](rt::testing::Driver& d, Watch& w) {
        if (stopAt.empty()) return;
        d.click("play_btn");
        const std::function<std::string()> label = [&] { return w.label(); };
        if constexpr (std::is_invocable_v<PlayThrough, rt::testing::Driver&, decltype(label),
                                          const std::string&>)
            playThrough(d, label, stopAt);
        else
            playThrough(d, label, stopAt, {});
    };
    randomRun<Watch>(module, level, seed, events, prepare, unwanted);
}

// No trace of the run names any of `unwanted`.
inline void expectNoTrace(rt::testing::Driver& d, std::initializer_list<const char*> unwanted) {
    for (const auto& t : d.traces())
        for (const char* u : unwanted) EXPECT_EQ(t.find(u), std::string::npos) << t;
}

// A drag never outlives the board, and only the board's items are dragged.
inline void checkDrag(rt::testing::Driver& d, rt::Container* board) {
    rt::DisplayObject* dragged = d.stage().dragged();
    if (!board) {
        ASSERT_EQ(dragged, nullptr) << "a drag outlived the board";
        return;
    }
    if (dragged) {
        ASSERT_EQ(dragged->parent(), board) << "only board items are dragged";
    }
}

// An item offered by a clip of the scene is not on the board as well.
inline void checkRewards(rt::Container& level, rt::Container& board, RewardList rewards) {
    for (auto [container, item] : rewards) {
        auto* c = dynamic_cast<rt::Container*>(level.getChildByName(container));
        auto* reward = c ? c->getChildByName(item) : nullptr;
        if (reward && reward->visible()) {
            EXPECT_FALSE(board.getChildByName(item)->visible())
                << item << " both offered in " << container << " and on the board";
        }
    }
}

// Every item is on the board, and at home unless it is being dragged: a row from (x0, y), each
// next `step` to the right.
template <class Names>
void checkHomes(rt::Container& board, const Names& items, double x0, double step, double y,
                rt::DisplayObject* dragged) {
    size_t i = 0;
    for (const auto& entry : items) {
        const std::string name(entry);
        rt::DisplayObject* item = board.getChildByName(name);
        ASSERT_NE(item, nullptr) << name;
        if (item != dragged) {
            EXPECT_DOUBLE_EQ(item->x(), x0 + step * double(i)) << name << " is not home";
            EXPECT_DOUBLE_EQ(item->y(), y) << name << " is not home";
        }
        ++i;
    }
}

// A pick-up standing in the scene is never on the board as well.
template <class Names>
void checkStanding(rt::Container& level, rt::Container& board, const Names& items) {
    for (const auto& entry : items) {
        const std::string name(entry);
        auto* standing = level.getChildByName(name);
        if (standing && standing->visible()) {
            EXPECT_FALSE(board.getChildByName(name)->visible())
                << name << " both in the scene and on the board";
        }
    }
}

}  // namespace timeline_test
