/*
 * Drives Quillar along one fixed solution, so that a test can reach the end screen or a state late
 * in the game. playThrough sends its clicks, drags and waits through the driver and checks the
 * screen label at the main turns. Later locks and views need the items and clues of earlier
 * scenes, so the steps cannot be reordered freely. The waits give an opened clip time to reach the
 * frame that offers its reward.
 */
#pragma once
// Playing Quillar through the driver: pointer input only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "timeline_player.h"

namespace quillar_test {

using timeline_test::enterCode;
using timeline_test::musicVolumes;
using timeline_test::shown;
using timeline_test::text;

inline constexpr const char* kModule = "Tarnwick - 02.pak";

// Plays a game from "page1" to the end screen by the shortest way, clicks and drags only;
// with `stopAt` it stops where that part of the way begins ("inlay": every part and tool held).
// `label` reads the level's current screen label (the level may stand inside the host).
inline void playThrough(rt::testing::Driver& d, const std::function<std::string()>& label,
                        const std::string& stopAt = "") {
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    // Opens a container, waits `ms` and takes the reward inside it: "box", "milk", 700 clicks box,
    // waits 700 ms, then clicks box.milk.
    auto open = [&](const std::string& clip, const std::string& item, double ms) {
        d.click(clip);
        d.advance(ms);
        d.click(clip + "." + item);
    };
    at("page1");
    d.click("btn1");
    open("box", "milk", 700);
    d.click("down");
    d.click("btn2");
    open("box1", "knife", 500);
    d.click("down");
    d.click("btn3");
    d.drag("board.knife", "wb");
    d.advance(1100);
    d.click("wb.paper");
    // Reading the note counts as a step: the glass lock refuses even its right code until this
    // view has been seen.
    d.click("board.paper");
    at("z17");
    d.click("close_btn");
    d.click("down");
    d.click("nex");
    at("page2");
    d.click("btn4");
    enterCode(d, "glasslock", {26, 1, 1, 13});
    d.advance(500);
    d.click("glasslock.glass");
    d.click("down");
    // Looking is enough here, but the lens lock stays shut without it.
    d.click("btn5");
    d.click("down");
    d.click("btn6");
    enterCode(d, "lenslock", {10, 6, 4, 7});
    d.advance(900);
    d.click("lenslock.lens");
    d.click("down");
    d.click("board.milk");
    at("z18");
    d.drag("board.glass", "milk");
    d.advance(2200);
    d.drag("board.lens", "milk");
    d.advance(700);
    d.click("close_btn1");
    d.click("nex");
    at("page3");
    d.click("btn7");
    enterCode(d, "remotelock", {9, 4, 5, 6});
    d.advance(900);
    d.click("remotelock.remote");
    d.click("down");
    d.click("btn8");
    d.drag("board.remote", "tv");
    d.advance(300);
    d.click("down");
    d.click("btn9");
    enterCode(d, "bowllock", {7, 8, 1, 3});
    d.advance(400);
    d.click("bowllock.bowl");
    d.click("down");
    d.click("board.bowl");
    open("bowl", "handle", 1300);
    d.click("close_btn3");
    d.click("nex");
    at("page4");
    for (int i = 1; i <= 4; ++i) {
        d.click("btn" + std::to_string(9 + i));
        open("o" + std::to_string(i), "p" + std::to_string(i), 500);
        d.click("down");
    }
    if (stopAt == "inlay") return;
    d.click("board.p1");
    at("z20");
    for (const char* p : {"p1", "p2", "p3", "p4"}) d.drag(std::string("board.") + p, "inbo");
    // With all four parts placed, the view cannot be closed until the piece is taken.
    d.click("inbo.piece");
    d.click("close_btn4");
    d.click("board.piece");
    d.click("close_btn5");
    d.click("nex");
    at("page5");
    // The ice lock needs both its clues seen: the piece's view gave 3 2, this scene gives 4 1.
    d.click("btn14");
    d.click("down");
    d.click("btn15");
    enterCode(d, "icelock", {3, 2, 4, 1});
    d.advance(500);
    d.click("icelock.ice");
    d.click("down");
    d.click("board.ice");
    d.drag("board.handle", "ice");
    d.advance(1100);
    d.click("ice.key");
    d.click("close_btn6");
    d.click("btn16");
    d.drag("board.key", "final_exit");
    at("last");
    d.advance(2200);
    at("cong");
}

}  // namespace quillar_test
