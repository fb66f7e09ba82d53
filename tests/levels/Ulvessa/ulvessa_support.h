/*
 * Plays a whole game of Ulvessa by clicks and drags, checking screen labels on the way. take picks
 * up a thing behind a hotspot, feed drags held items onto an open target, and playThrough chains
 * them so that items are won before they are needed. The game's state lives in the driver's level,
 * so each step relies on the room or close-up the step before it left open. The label is read
 * through a callback, which lets the same run serve a level on its own and one inside the host.
 */
#pragma once
// Playing Ulvessa through the driver: pointer input only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answers.h"
#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "timeline/wheel_lock.h"
#include "timeline_player.h"

namespace ulvessa_test {

inline constexpr const char* kModule = "Tarnwick - 10.pak";

// The random test asserts that each name here is a child of the board, and the walkthrough uses
// the list to see that a new game holds nothing.
inline const std::vector<std::string> kItems{
    "p1", "p3", "ladder", "torch", "hammer", "gum", "bag", "stick", "cloth", "s2",
    "s3", "h2", "h3",     "b2",    "b3",     "p2",  "b1",  "f1",    "f2",    "key",
    "f3", "a1", "oil",    "oil1",  "paper",  "h1",  "s1",  "a2",    "a3"};

using timeline_test::enterCode;
using timeline_test::shown;
using timeline_test::text;
using Label = std::function<std::string()>;
using Snap = std::function<void(const std::string&)>;

// The frames the safe's wheels show for its code.
inline std::vector<int> safeFrames() {
    // Derived from the answer, so the frames follow when the code changes; enterCode takes frames,
    // not digits.
    return timeline::wheelFrames(timeline::digitFaces(), ulvessa::answers::kSafe);
}

// Opens a hotspot's close-up, takes the thing lying there and goes back.
inline void take(rt::testing::Driver& d, const std::string& hotspot, const std::string& item) {
    // The hotspot belongs to a room, so the room must be showing. The thing in the close-up has
    // the bare name, its copy on the board the "board." prefix.
    d.click(hotspot);
    d.click(item);
    d.click("down");
}

// Drops each of `items` from the board on `target`, lets it play and takes what it offers;
// `played` is called before the offer is taken.
inline void feed(rt::testing::Driver& d, const std::string& target,
                 const std::vector<std::string>& items, const std::string& reward, double ms,
                 const std::function<void()>& played = {}) {
    // The target must already be on screen and the items held, since feed neither opens nor leaves
    // a view. With "pit", {"ladder"}, "p2" and 1500 it drags board.ladder to pit, waits 1500 ms
    // and clicks pit.p2.
    for (const auto& item : items) d.drag("board." + item, target);
    // The wait has to cover the target's animation, because the offer is clicked right after it; 0
    // serves for a board that still lacks a part.
    d.advance(ms);
    if (played) played();
    if (!reward.empty()) d.click(target + "." + reward);
}

// Plays a game from "page1" to the end screen. `stopAt` stops on the way: "z29" with the stick
// and the cloth held on page2, "z27" in the cauldron's close-up with the three waters held.
inline void playThrough(rt::testing::Driver& d, const Label& label, const std::string& stopAt = "",
                        const Snap& snap = {}) {
    // ASSERT_EQ returns from this lambda only, so after a wrong label the failure is recorded and
    // the game plays on.
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    auto look = [&](const std::string& name) {
        // The label goes in front, as in "page1-room". The walkthrough test picks out "z31-clue"
        // by name to read the paper, so renaming that step breaks it.
        if (snap) snap(label() + "-" + name);
    };
    at("page1");
    look("room");
    take(d, "btn1", "ladder");
    take(d, "btn2", "p1");
    d.click("btn3");
    look("pit");
    look("open-pit");
    feed(d, "pit", {"ladder"}, "p2", 1500, [&] { look("played-pit"); });
    look("done");
    d.click("down");
    take(d, "btn4", "torch");
    take(d, "btn6", "p3");
    d.click("btn5");
    look("open-box1");
    feed(d, "box1", {"p1", "p3", "p2"}, "b1", 600, [&] { look("played-box1"); });
    d.click("down");
    d.click("btn7");
    look("open-box2");
    feed(d, "box2", {"torch"}, "f1", 600, [&] { look("played-box2"); });
    d.click("down");
    d.click("nex");
    at("page2");
    look("room");
    take(d, "btn8", "hammer");
    d.click("btn9");
    look("open-pot");
    feed(d, "pot", {"hammer"}, "f2", 1300, [&] { look("played-pot"); });
    d.click("down");
    take(d, "btn10", "bag");
    d.click("board.bag");
    at("z28");
    look("bag");
    d.click("bag1");
    d.advance(500);
    d.click("bag1.key");
    d.click("close_btn");
    at("page2");
    d.click("btn11");
    look("open-table");
    feed(d, "table", {"key"}, "f3", 1500, [&] { look("played-table"); });
    d.click("down");
    d.click("btn12");
    look("open-coffin");
    // The three parts come from box2, the pot and the table, and the table needed the key out of
    // the bag, so the coffin has to come after all of them.
    feed(d, "coffin", {"f1", "f2", "f3"}, "a1", 600, [&] { look("played-coffin"); });
    d.click("down");
    take(d, "btn13", "stick");
    take(d, "btn14", "cloth");
    if (stopAt == "z29") return;
    d.click("board.stick");
    at("z29");
    look("mat");
    look("open-inbo1");
    feed(d, "inbo1", {"stick", "cloth"}, "oil", 700, [&] { look("played-inbo1"); });
    d.click("close_btn1");
    at("page2");
    d.click("nex");
    at("page3");
    look("room");
    take(d, "btn15", "gum");
    d.click("board.gum");
    at("z30");
    look("open-gum");
    feed(d, "gum", {"oil"}, "oil1", 1500, [&] { look("played-gum"); });
    d.click("close_btn2");
    at("page3");
    d.click("btn16");
    look("open-hole");
    feed(d, "hole", {"oil1"}, "paper", 1100, [&] { look("played-hole"); });
    d.click("down");
    // Reading the paper is a required step, not just a picture: the safe below stays shut on the
    // right code until this view has been opened.
    d.click("board.paper");
    at("z31");
    look("clue");
    d.click("close_btn4");
    at("page3");
    d.click("btn19");
    look("safe");
    enterCode(d, "puzzle", safeFrames());
    d.advance(500);
    d.click("puzzle.h1");
    d.click("down");
    take(d, "btn17", "h3");
    take(d, "btn18", "b2");
    take(d, "btn21", "s2");
    d.click("btn20");
    look("open-hat");
    // Only two hats can be had so far, as h2 is in the wardrobe on page4. The box therefore offers
    // nothing yet, hence the empty reward and no wait; the second visit brings h2 and takes s1.
    feed(d, "hat", {"h1", "h3"}, "", 0, [&] { look("played-hat"); });
    d.click("down");
    d.click("nex");
    at("page4");
    look("room");
    take(d, "btn22", "s3");
    take(d, "btn24", "b3");
    take(d, "btn25", "h2");
    d.click("prev");
    d.click("btn20");
    look("open-hat");
    feed(d, "hat", {"h2"}, "s1", 600, [&] { look("played-hat"); });
    d.click("down");
    d.click("nex");
    d.click("btn23");
    look("open-bat");
    feed(d, "bat", {"b1", "b2", "b3"}, "a2", 600, [&] { look("played-bat"); });
    d.click("down");
    d.click("btn26");
    look("open-skull");
    // s1 comes out of the hat box, so the skull has to wait for the second visit there.
    feed(d, "skull", {"s1", "s2", "s3"}, "a3", 700, [&] { look("played-skull"); });
    d.click("down");
    d.click("btn27");
    at("z27");
    look("cauldron");
    if (stopAt == "z27") return;
    look("open-final1");
    // The last target offers nothing to take. After its 2000 ms another 2000 ms pass before the
    // end screen is expected.
    feed(d, "final1", {"a1", "a2", "a3"}, "", 2000, [&] { look("played-final1"); });
    look("brewing");
    d.advance(2000);
    at("cong");
}

}  // namespace ulvessa_test
