/*
 * Plays the level from page1 to its end screen with clicks, drags and waits, so that tests can
 * start from a known late state. The main walk gathers items page by page, trades them in
 * close-ups for further items, and ends on page2 with the planting. The order matters, because
 * later drops need items won earlier and some containers refuse an item out of turn. The waits are
 * part of the script too: a reward can be clicked only after its container's animation has reached
 * the frame that offers it.
 */
#pragma once
// Playing Orvessa through the driver: pointer input only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "timeline_player.h"

namespace orvessa_test {

using timeline_test::musicVolumes;
using timeline_test::shown;
using timeline_test::text;

inline constexpr const char* kModule = "Tarnwick - 03.pak";

// Each name is also the name of the item's clip under "board.". The entries shower and shower1 are
// two items: the first is dropped on the tap, the second is taken from it.
inline const std::vector<std::string> kItems{
    "tree", "l1", "l2",     "l3",    "l4",     "l5",      "stick", "brush", "fruit", "c1",
    "c2",   "c3", "hammer", "wheel", "shower", "shower1", "clay",  "tub",   "showel"};

// On page2 with every planting item held: plants them in their order, each step let play out;
// the last one starts the ending.
inline void plantAll(rt::testing::Driver& d) {
    d.drag("board.tub", "dig");
    d.advance(1200);
    d.drag("board.showel", "dig");
    d.advance(4300);
    // The clay needs no wait, since the bed jumps straight to its next stop and takes the
    // following item at once.
    d.drag("board.clay", "dig");
    d.drag("board.shower1", "dig");
    d.advance(1200);
    // No wait follows, so the caller decides how much of the ending to play.
    d.drag("board.tree", "dig");
}

// Steps of the way through a game, from "page1"; `upTo` stops before the named step.
// "planting": every item of the bed held, standing on "page2".
inline void playThrough(rt::testing::Driver& d, const std::function<std::string()>& label,
                        const std::string& upTo = "") {
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    auto take = [&](const std::string& hotspot, const std::string& item) {
        d.click(hotspot);
        d.click(item);
        d.click("down");
    };
    at("page1");
    take("btn1", "l1");
    take("btn2", "brush");
    take("btn3", "c2");
    take("btn4", "l2");
    take("btn5", "l3");
    d.click("nex");
    at("page2");
    take("btn6", "tub");
    take("btn8", "l4");
    d.click("btn9");
    d.drag("board.brush", "mud");
    d.advance(900);
    d.click("mud.fruit");
    d.click("down");
    d.click("nex");
    at("page3");
    d.click("btn10");
    d.drag("board.fruit", "squirrel");
    d.advance(1100);
    d.click("squirrel.squ.c1");
    d.click("down");
    take("btn11", "shower");
    take("btn12", "showel");
    d.click("nex");
    at("page4");
    take("btn16", "l5");
    take("btn18", "c3");
    take("btn19", "tree");
    take("btn20", "clay");
    d.click("prev");
    at("page3");
    d.click("btn13");
    // c1 comes from the squirrel, c2 from page1 and c3 from page4, which is why the walk returns
    // to page3 only now.
    for (const char* c : {"c1", "c2", "c3"}) d.drag(std::string("board.") + c, "flower");
    d.advance(600);
    d.click("flower.hammer");
    d.click("down");
    d.click("btn14");
    d.drag("board.hammer", "pot");
    d.advance(1200);
    d.click("pot.wheel");
    d.click("down");
    d.click("prev");
    at("page2");
    d.click("btn7");
    for (int k = 1; k <= 5; ++k) d.drag("board.l" + std::to_string(k), "leaves");
    d.advance(600);
    d.click("leaves.stick");
    d.click("down");
    d.click("nex");
    d.click("nex");
    at("page4");
    d.click("btn15");
    // The stick goes first: the hose sends the wheel back until the crank has played. The tap in
    // turn stays dry until the hose has finished.
    d.drag("board.stick", "hose");
    d.advance(1100);
    d.drag("board.wheel", "hose");
    d.advance(500);
    d.click("down");
    d.click("btn17");
    d.drag("board.shower", "tap");
    d.advance(4200);
    d.click("tap.shower1");
    d.click("down");
    d.click("prev");
    d.click("prev");
    at("page2");
    if (upTo == "planting") return;
    plantAll(d);
    d.advance(10200);
    at("cong");
}

}  // namespace orvessa_test
