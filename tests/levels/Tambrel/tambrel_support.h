#pragma once
// Playing Tambrel through the driver: pointer input only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "timeline_player.h"

namespace tambrel_test {

inline constexpr const char* kModule = "Tarnwick - 04.pak";

inline const std::vector<std::string> kItems{"teddy", "straps", "driver", "p1",   "p2",
                                             "h1",    "h2",     "h3",     "r1",   "r2",
                                             "r3",    "coin",   "p3",     "gift", "copter"};

using timeline_test::shown;
using timeline_test::text;

// Turns the wheels c1 .. cN of a lock from frame 1 to the answer frames, c1 first.
inline void setWheels(rt::testing::Driver& d, const std::string& lock,
                      const std::vector<int>& answer) {
    for (size_t i = 0; i < answer.size(); ++i)
        for (int k = 1; k < answer[i]; ++k) d.click(lock + ".c" + std::to_string(i + 1));
}

// Steps of the way through a game, from "page1"; `upTo` stops before the named step:
// "cards": the three pieces held, standing on "page2";
// "landing": the copter held, standing on "page6".
// `look`, when given, is called with a name at each scene worth a snapshot.
inline void playThrough(rt::testing::Driver& d, const std::function<std::string()>& label,
                        const std::string& upTo = "",
                        const std::function<void(const std::string&)>& look = {}) {
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    auto seen = [&](const std::string& name) {
        if (look) look(name);
    };
    auto open = [&](const std::string& hotspot, const std::string& opener, const std::string& item,
                    int ms) {
        d.click(hotspot);
        d.click(opener);
        d.advance(ms);
        seen(opener + "_open");
        d.click(opener + "." + item);
        d.click("down");
    };
    auto lock = [&](const std::string& hotspot, const std::string& name,
                    const std::vector<int>& answer, const std::string& item) {
        d.click(hotspot);
        setWheels(d, name, answer);
        d.advance(600);
        seen(name + "_open");
        d.click(name + "." + item);
        d.click("down");
    };
    at("page1");
    open("btn1", "box", "teddy", 400);
    d.click("board.teddy");
    at("z16");
    d.click("close_btn");
    lock("btn2", "strapslock", {2, 3}, "straps");
    d.click("board.straps");
    at("z17");
    d.click("close_btn1");
    lock("btn3", "driverlock", {1, 2, 4, 3}, "driver");
    d.click("nex");
    at("page2");
    d.click("btn4");
    d.drag("board.driver", "cage");
    d.advance(1400);
    seen("cage_open");
    d.click("cage.p1");
    d.click("down");
    d.click("btn5");
    d.click("down");
    lock("btn6", "piecelock", {5, 6, 3, 4}, "p2");
    d.click("nex");
    at("page3");
    open("btn7", "book", "h1", 600);
    d.click("btn8");
    d.click("h2");
    d.click("down");
    open("btn9", "ball", "h3", 600);
    d.click("nex");
    at("page4");
    d.click("btn10");
    for (const char* h : {"h1", "h2", "h3"}) d.drag(std::string("board.") + h, "heli");
    d.advance(600);
    seen("heli_done");
    d.click("heli.r1");
    d.click("down");
    seen("page4_done");
    d.click("btn11");
    d.click("r2");
    d.click("down");
    open("btn12", "door", "r3", 600);
    d.click("nex");
    at("page5");
    d.click("btn13");
    for (const char* r : {"r1", "r2", "r3"}) d.drag(std::string("board.") + r, "liver");
    d.advance(800);
    seen("liver_done");
    d.click("liver.coin");
    d.click("down");
    d.click("nex");
    at("page6");
    d.click("btn14");
    d.drag("board.coin", "boar");
    d.advance(2100);
    seen("boar_open");
    d.click("boar.p3");
    d.click("down");
    seen("page6_done");
    if (upTo == "cards") return;
    // The clue board: the pieces laid, the cards turned, then shown again.
    d.press("board.p1");  // one gesture opens the view and places the part
    d.move("inbo");
    d.release("inbo");
    at("z18");
    d.drag("board.p2", "inbo");
    d.drag("board.p3", "inbo");
    for (const char* p : {"p1", "p2", "p3"}) d.click(std::string("inbo.") + p);
    d.advance(500);
    seen("cards_turned");
    d.click("close_btn2");
    at("page6");
    d.click("board.p1");
    at("z18");
    seen("cards_counted");
    d.click("close_btn2");
    d.click("prev");
    at("page5");
    lock("btn15", "giftlock", {5, 3, 2}, "gift");
    d.click("board.gift");
    at("z19");
    d.click("gift");
    d.advance(900);
    seen("gift_open");
    d.click("gift.copter");
    d.click("close_btn4");
    at("page5");
    d.click("nex");
    at("page6");
    if (upTo == "landing") return;
    d.drag("board.copter", "land");
    d.advance(6500);
    at("cong");
}

}  // namespace tambrel_test
