#pragma once
// Playing Dorvane through the driver: pointer input only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answers.h"
#include "rt/testing/driver.h"
#include "timeline/wheel_lock.h"
#include "timeline_player.h"

namespace dorvane_test {

inline constexpr const char* kModule = "Tarnwick - 09.pak";

using timeline_test::enterCode;
using timeline_test::shown;
using timeline_test::text;

// The board's items in their order along the shelf.
inline const std::vector<std::string> kItems{"s1", "s2", "s3", "tong", "key", "s4", "sheet",
                                             "m1", "b1", "m2", "s5",   "b2",  "m3", "b3"};

// The frames a lock's wheels show for a code.
inline std::vector<int> frames(const char* code) {
    return timeline::wheelFrames(timeline::digitFaces(), code);
}

// Turns a lock's wheels to its code, lets it open and takes what it offers.
inline void openLock(rt::testing::Driver& d, const std::string& lock, const char* code,
                     const std::string& prize) {
    enterCode(d, lock, frames(code));
    d.advance(500);
    d.click(lock + "." + prize);
}

// Looks at each clue close-up in turn and steps back.
inline void lookAt(rt::testing::Driver& d, std::initializer_list<const char*> hotspots,
                   const std::function<void(const std::string&)>& look) {
    for (const char* b : hotspots) {
        d.click(b);
        look("clue");
        d.click("down");
    }
}

// Plays a game from "page1" to the end screen. `stopAt` "cart" stops on "page3" with every
// fruit held; `look(name)` is called on the scenes worth a look.
inline void playThrough(rt::testing::Driver& d, const std::function<std::string()>& label,
                        const std::string& stopAt = "",
                        const std::function<void(const std::string&)>& snap = {}) {
    using namespace dorvane::answers;
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    auto look = [&](const std::string& name) {
        if (snap) snap(label() + "-" + name);
    };
    at("page1");
    look("room");
    lookAt(d, {"btn1", "btn2", "btn3", "btn4", "btn8", "btn19"}, look);
    d.click("btn5");
    look("lock");
    openLock(d, "chestlock", kChest, "tong");
    look("open");
    d.click("down");
    d.click("btn9");
    openLock(d, "bluesafe", kBlueSafe, "sheet");
    d.click("down");
    d.click("btn10");
    look("cupboard");
    d.click("s1");
    d.click("down");
    d.click("nex");
    at("page2");
    look("room");
    d.click("btn6");
    look("pond");
    d.drag("board.tong", "pond");
    d.advance(1400);
    look("key");
    d.click("pond.key");
    d.click("down");
    d.click("board.sheet");
    at("z26");
    look("sheet");
    d.click("close_btn");
    at("page2");
    d.click("btn16");
    openLock(d, "cratelock", kCrate, "m1");
    d.click("down");
    lookAt(d, {"btn11", "btn13"}, look);
    d.click("btn12");
    openLock(d, "purplebox", kBerryBox, "b1");
    d.click("down");
    d.click("btn14");
    openLock(d, "redbox", kMelonBox, "m2");
    d.click("down");
    for (auto [hotspot, fruit] : {std::pair{"btn18", "s2"}, {"btn20", "m3"}, {"btn21", "b3"}}) {
        d.click(hotspot);
        look(fruit);
        d.click(fruit);
        d.click("down");
    }
    d.click("nex");
    at("page3");
    look("room");
    d.click("btn7");
    look("door");
    d.drag("board.key", "door");
    d.advance(1000);
    look("open");
    d.click("door.s4");
    d.click("down");
    d.click("btn25");
    look("well");
    d.click("s3");
    d.click("down");
    lookAt(d, {"btn15", "btn17"}, look);
    d.click("btn22");
    openLock(d, "tealsafe", kShedSafe, "s5");
    d.click("down");
    d.click("btn23");
    openLock(d, "yellowbox", kBarrelBox, "b2");
    d.click("down");
    if (stopAt == "cart") return;
    d.click("btn24");
    look("cart");
    for (const char* s : {"s1", "s2", "s3", "s4", "s5"}) d.drag(std::string("board.") + s, "box1");
    for (const char* m : {"m1", "m2", "m3"}) d.drag(std::string("board.") + m, "box2");
    look("two-boxes");
    for (const char* b : {"b1", "b2", "b3"}) d.drag(std::string("board.") + b, "box3");
    at("page4");
    d.advance(1200);
    look("gate");
    d.advance(1300);
    at("cong");
}

}  // namespace dorvane_test
