/*
 * Plays the level by clicks and drags alone, along one fixed route with the screen label checked
 * at the main scene changes. playThrough walks that route and hands locks, boxes and the clock to
 * the small helpers before it; the codes come from the answers namespace, so a changed answer
 * needs no change here. Steps build on each other: items taken early are spent later, and clues
 * are looked at before the locks they belong to. A test can stop the route at a named point and go
 * on from the state reached. The label comes in as a function, so the same route serves the level
 * on its own and inside the host.
 */
#pragma once
// Playing Ambrell through the driver: pointer input only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answers.h"
#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "timeline/wheel_lock.h"
#include "timeline_player.h"

namespace ambrell_test {

inline constexpr const char* kModule = "Tarnwick - 07.pak";

inline const std::vector<std::string> kItems{
    "b1",   "clock", "b2",    "handle", "screw", "csm",  "coloru", "p1",
    "book", "p2",    "piece", "hammer", "bar",   "gold", "bucket", "key"};

using timeline_test::enterCode;
using timeline_test::shown;
using timeline_test::text;
using Label = std::function<std::string()>;
using Snap = std::function<void(const std::string&)>;

// The frames a lock's wheels show for a code.
inline std::vector<int> frames(const char* code) {
    return timeline::wheelFrames(timeline::digitFaces(), code);
}

// Flips the switch lock's switches from down to the answer.
inline void setSwitches(rt::testing::Driver& d) {
    // The answer holds one frame number per switch, 1 for down and 2 for flipped, while the
    // switches are named from q1. An answer starting 1, 2, 2 would click q2 and q3. Present
    // positions are not read, so the switches must all be down on entry.
    const auto& want = ambrell::answers::kSwitches;
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] == 2 && d.exists("switchlock.q" + std::to_string(i + 1)))
            d.click("switchlock.q" + std::to_string(i + 1));
}

// Opens an opener and takes what it offers.
inline void openAndTake(rt::testing::Driver& d, const std::string& opener, const std::string& item,
                        double ms = 600) {
    // The item is a child of the opener, so the wait has to cover the opening before the second
    // click can find it.
    d.click(opener);
    d.advance(ms);
    d.click(opener + "." + item);
}

// The clock mechanism in its view: opened, its button pressed, then each battery held dropped.
inline void workClock(rt::testing::Driver& d) {
    // The frame decides which steps are still due, so this can run on every visit. The first visit
    // goes from frame 1 to 4 to 11 and drops in b1; on the second the clock already rests at 11,
    // both presses are skipped and only b2 is dropped.
    if (d.clip("clock").currentFrame() == 1) {
        d.click("clock");
        d.advance(200);
    }
    if (d.clip("clock").currentFrame() == 4) {
        d.click("clock.button");
        d.advance(300);
    }
    // A battery not on the board, because it is not found yet or already in the clock, is passed
    // over.
    for (const char* b : {"b1", "b2"})
        if (shown(d, std::string("board.") + b)) d.drag(std::string("board.") + b, "clock");
}

// Plays a game from "page1" to the end screen. `stopAt` stops on the way: "p1" on page3 with
// the handle and the first paper half held, "z21" with both parts just placed in the hammer
// assembly, "z13" on page5 with screw, bar and bucket held, "z22" in the golden box's view with
// the key held.
inline void playThrough(rt::testing::Driver& d, const Label& label, const std::string& stopAt = "",
                        const Snap& snap = {}) {
    using namespace ambrell::answers;
    // ASSERT_EQ returns from this lambda only: a wrong label fails the test, but the route goes on
    // clicking.
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    auto look = [&](const std::string& name) {
        // The label becomes part of the name, as in "z16-clue" or "z20-joined". The walkthrough
        // test looks clues up by these names, so renaming a look breaks it.
        if (snap) snap(label() + "-" + name);
    };
    at("page1");
    look("room");
    d.click("btn1");
    look("box");
    openAndTake(d, "box1", "b1");
    d.click("down");
    d.click("btn2");
    openAndTake(d, "box2", "clock");
    look("open");
    d.click("down");
    d.click("board.clock");
    at("z16");
    look("closed");
    workClock(d);
    look("battery");
    d.click("close_btn");
    at("page1");
    d.click("nex");
    at("page2");
    look("room");
    d.click("btn4");
    openAndTake(d, "box3", "b2");
    d.click("down");
    d.click("btn5");
    openAndTake(d, "box4", "csm");
    d.click("s1");
    d.advance(500);
    look("piece");
    d.click("down");
    d.click("board.clock");
    at("z16");
    workClock(d);
    d.advance(500);
    look("hold");
    // With both batteries in, this leads to the switch clue. It has to come before the visit to
    // btn3, because the switch lock ignores the right positions until its clue is seen.
    d.click("clock.butt1");
    d.advance(300);
    d.click("clock.clo");
    d.advance(200);
    look("clue");
    d.click("close_btn");
    d.click("board.csm");
    at("z17");
    look("clue");
    d.click("close_btn1");
    d.click("btn6");
    look("lock");
    enterCode(d, "lock3", frames(kClue3));
    d.advance(700);
    d.click("lock3.coloru");
    d.click("down");
    d.click("prev");
    d.click("btn3");
    look("switches");
    setSwitches(d);
    d.advance(700);
    d.click("switchlock.handle");
    d.click("down");
    d.click("nex");
    d.click("nex");
    at("page3");
    look("room");
    d.click("board.coloru");
    at("z18");
    look("clue");
    d.click("close_btn2");
    d.click("btn7");
    enterCode(d, "lock4", frames(kClue4));
    d.advance(700);
    d.click("lock4.p1");
    d.click("down");
    if (stopAt == "p1") return;
    d.click("btn8");
    openAndTake(d, "box5", "book");
    d.click("s2");
    d.advance(500);
    look("piece");
    d.click("down");
    d.click("board.book");
    at("z19");
    d.click("book");
    d.advance(1500);
    look("open");
    d.click("close_btn3");
    d.click("btn9");
    enterCode(d, "lock5", frames(kClue5));
    d.advance(700);
    d.click("lock5.p2");
    d.click("down");
    // The joined halves are the clue to lock6, so both go in before the route moves on to page4.
    d.click("board.p1");
    at("z20");
    d.drag("board.p1", "inbo");
    d.drag("board.p2", "inbo");
    look("joined");
    d.click("close_btn4");
    at("page3");
    d.click("nex");
    at("page4");
    look("room");
    d.click("btn10");
    enterCode(d, "lock6", frames(kClue6));
    d.advance(700);
    d.click("lock6.hammer");
    d.click("board.hammer");
    at("z21");
    d.drag("board.hammer", "inbo1");
    d.drag("board.handle", "inbo1");
    look("whole");
    if (stopAt == "z21") return;
    // The view refuses to close while the finished piece lies in it, so the bar is taken first.
    d.click("inbo1.bar");
    d.click("close_btn5");
    at("z10");
    d.click("down");
    d.click("btn11");
    d.click("s3");
    d.advance(500);
    look("piece");
    d.click("down");
    d.click("nex");
    at("page5");
    look("room");
    // The fourth piece is on page5 and its lock on page4, hence the trip forward and back before
    // the code is entered.
    d.click("btn14");
    d.click("s4");
    openAndTake(d, "pink", "bucket");
    look("piece");
    d.click("down");
    d.click("prev");
    d.click("btn12");
    enterCode(d, "piecelock", frames(kPieces));
    d.advance(700);
    d.click("piecelock.screw");
    d.click("down");
    d.click("nex");
    if (stopAt == "z13") return;
    d.click("btn13");
    look("cabinet");
    // The screw has to go in first; the locker sends the bar home without it.
    d.drag("board.screw", "locker");
    d.drag("board.bar", "locker");
    d.advance(1000);
    d.click("locker");
    d.advance(400);
    look("open");
    d.click("locker.gold");
    d.click("down");
    d.click("btn15");
    look("fire");
    d.drag("board.bucket", "fire");
    d.advance(1600);
    look("out");
    d.click("fire.key");
    d.click("down");
    d.click("board.gold");
    at("z22");
    look("gold");
    if (stopAt == "z22") return;
    d.drag("board.key", "gold");
    // The ending takes about 2500 ms in all, split here only to look at it halfway.
    d.advance(1200);
    look("opening");
    d.advance(1300);
    at("cong");
}

}  // namespace ambrell_test
