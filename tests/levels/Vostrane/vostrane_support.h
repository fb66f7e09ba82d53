/*
 * Plays a whole game of Vostrane by clicks, drags and typing, and checks that the clues on screen
 * agree with the answers the locks take. Each lock or target gives an item or a clue that a later
 * one needs, so the steps of playThrough cannot be freely reordered. enterPassword and pressPanel
 * handle the two inputs that are neither wheels nor drags. The label comes from a callback, so the
 * same run works for the level alone and inside the host.
 */
#pragma once
// Playing Vostrane through the driver: pointer input and typing only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "timeline_player.h"

namespace vostrane_test {

inline constexpr const char* kModule = "Tarnwick - 05.pak";

using timeline_test::enterCode;
using timeline_test::shown;
using timeline_test::text;

// Types into the password lock and presses OK.
inline void enterPassword(rt::testing::Driver& d, const std::string& password) {
    // The click puts the typing into this field. Nothing is erased first: after a refused try the
    // old text is still there, so a second try needs backspaces before it.
    d.click("passlock.boxone");
    d.type(password);
    d.click("passlock.ok_btn");
}

// The panel's buttons in their order.
inline void pressPanel(rt::testing::Driver& d) {
    for (int n = 1; n <= 5; ++n) {
        std::string b = "panel.c" + std::to_string(n);
        // A missing button ends the presses without a failure; if the panel did not open, the
        // later click on panel.book is where it matters.
        if (!d.exists(b)) return;
        d.click(b);
    }
}

// Plays a game from "page1" to the end screen by the shortest way; with `stopAt` "pond" it
// stops on "page6" with the bait held. `label` reads the level's current screen label.
inline void playThrough(rt::testing::Driver& d, const std::function<std::string()>& label,
                        const std::string& stopAt = "",
                        const std::function<void(const std::string&)>& snap = {}) {
    // A mismatch returns from the lambda only, so playThrough continues after recording the
    // failure.
    auto at = [&](const std::string& want) { ASSERT_EQ(label(), want); };
    auto look = [&](const std::string& name) {
        if (snap) snap(label() + "-" + name);
    };
    // The scene shows `code` as its lock takes it ('?' where the clue leaves a place out).
    auto clue = [&](const std::string& code) {
        EXPECT_TRUE(level_test::showsAnswer(*d.loader()->content(), code))
            << label() << " does not show " << code;
    };
    // A close-up's title, as drawn (drawn text is read without its spaces).
    auto titled = [&](const std::string& title) {
        // The title is passed without spaces to match the drawn text, as in "Athickbush" for a
        // thick bush.
        EXPECT_NE(level_test::drawnLine(*d.loader()->content()).find(title), std::string::npos)
            << label() << " is not titled " << title;
    };
    const std::string password = vostrane::answers::kPassword;
    at("page1");
    look("room");
    d.click("btn1");
    look("clue");
    clue(vostrane::answers::kScissorLock);
    d.click("down");
    d.click("btn2");
    look("lock");
    // The list holds the frames the wheels must show, which need not look like the symbols in the
    // clue.
    enterCode(d, "scissorlock", {1, 2, 3, 4});
    d.advance(500);
    d.click("scissorlock.scissor");
    look("taken");
    d.click("down");
    d.click("btn3");
    look("leaf");
    d.drag("board.scissor", "leaf");
    d.advance(1300);
    look("cut");
    d.click("leaf.wood");
    d.click("board.wood");
    at("z16");
    look("view");
    // Closing the item view leads back to the close-up it was opened from, so a further "down" is
    // needed to reach the room.
    d.click("close_btn");
    d.click("down");
    d.click("nex");
    at("page2");
    look("room");
    d.click("btn4");
    look("panel");
    pressPanel(d);
    d.advance(600);
    d.click("panel.book");
    d.click("board.book");
    at("z17");
    look("closed");
    // The magnet lock's code can be read only in the opened book, hence the click and the wait
    // before the clue is checked.
    d.click("book");
    d.advance(600);
    look("open");
    clue(vostrane::answers::kMagnetLock);
    d.click("close_btn1");
    d.click("down");
    d.click("btn5");
    enterCode(d, "magnetlock", {1, 2, 3, 4});
    d.advance(500);
    d.click("magnetlock.magnet");
    d.click("down");
    d.click("nex");
    at("page3");
    look("room");
    d.click("btn6");
    look("clue");
    // Each of these two close-ups shows one part of the password: for "47" the first must read
    // "4?" and the second "?7". Both have to be visited before btn8, since the password lock
    // refuses even the right text until they were seen.
    clue(password.substr(0, 1) + "?");
    d.click("down");
    d.click("btn7");
    look("clue");
    clue("?" + password.substr(1));
    d.click("down");
    d.click("btn8");
    look("form");
    enterPassword(d, "47");
    d.advance(500);
    look("open");
    clue(vostrane::answers::kBladeLock);
    d.click("down");
    d.click("nex");
    at("page4");
    look("room");
    d.click("btn9");
    enterCode(d, "bladelock", {2, 4, 3, 4});
    d.advance(600);
    d.click("bladelock.blade");
    d.click("down");
    d.click("btn10");
    look("bush");
    // The title is checked before and after the cut, so a bush that changes its picture but not
    // its title is noticed. The key lock's code is looked for only once it is cut.
    titled("Athickbush");
    d.drag("board.blade", "bush");
    d.advance(800);
    look("cut");
    titled("Acutbush");
    clue(vostrane::answers::kKeyLock);
    d.click("down");
    d.click("btn11");
    enterCode(d, "keylock", {8, 5, 9, 3});
    d.advance(600);
    d.click("keylock.key");
    d.click("down");
    d.click("nex");
    at("page5");
    look("room");
    d.click("btn12");
    look("chest");
    d.drag("board.key", "box7");
    d.advance(1200);
    d.click("box7.paper");
    d.click("board.paper");
    at("z18");
    // The paper opens in its own view and takes a second to do so; the bait lock's code is checked
    // after that.
    d.click("paper");
    d.advance(1000);
    look("open");
    clue(vostrane::answers::kBaitLock);
    d.click("close_btn2");
    d.click("down");
    d.click("btn13");
    enterCode(d, "baitlock", {5, 8, 7, 3});
    d.advance(700);
    d.click("baitlock.bait");
    d.click("down");
    d.click("nex");
    at("page6");
    look("room");
    d.click("board.bait");
    at("z19");
    look("fishbait");
    // No wait follows the drop: bait1 is clicked at once, and it is bait1, not the bait, that the
    // pond takes.
    d.drag("board.magnet", "bait");
    look("opened");
    d.click("bait.bait1");
    d.click("close_btn4");
    at("page6");
    if (stopAt == "pond") return;
    d.click("btn14");
    look("pond");
    d.drag("board.bait1", "pond");
    d.advance(4600);
    look("key");
    d.click("pond.key1");
    d.click("down");
    d.click("btn15");
    look("door");
    // The drop on the door changes the screen to page7 at once. The escape then runs 1500 ms to
    // the snapshot and 2100 ms more, 3600 ms in all, before the end screen is expected.
    d.drag("board.key1", "door");
    at("page7");
    d.advance(1500);
    look("escape");
    d.advance(2100);
    at("cong");
}

}  // namespace vostrane_test
