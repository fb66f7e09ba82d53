#pragma once
// A timeline level seen from the host: loaded from its icon, with the home button following its
// screen label.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rt/clip.h"
#include "rt/container.h"
#include "rt/testing/driver.h"

namespace timeline_test {

using rt::testing::Driver;
using PlayThrough = std::function<void(Driver&, const std::function<std::string()>&)>;

inline std::string hostLabel(Driver& d) {
    return d.clip("host").currentLabel();
}

inline bool waitForHost(Driver& d, const std::string& label) {
    for (int i = 0; i < 600 && hostLabel(d) != label; ++i) d.frames(1);
    return hostLabel(d) == label;
}

inline rt::Clip* level(Driver& d) {
    auto* c = dynamic_cast<rt::Container*>(d.find("ContainerMc"));
    return c && c->numChildren() > 0 ? dynamic_cast<rt::Clip*>(c->getChildAt(0)) : nullptr;
}

// From the grid, opens the icon at `iconIndex` (from 0) and waits for the level to stand.
inline void openIcon(Driver& d, int iconIndex) {
    ASSERT_TRUE(waitForHost(d, "menu"));
    d.advance(100);
    auto& strip = static_cast<rt::Container&>(d.get("PanelMc.Cont"));
    auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(iconIndex));
    ASSERT_NE(icon, nullptr);
    rt::Point p = icon->getChildByName("Btn")->getBounds().center();
    d.clickAt(p.x, p.y);
    ASSERT_TRUE(waitForHost(d, "game"));
    d.advance(100);
}

// Plays a timeline level inside the host: the menu's icon at `iconIndex` (from 0) loads it, and
// the home button is shown on the level's game screens only. `playThrough` plays from "page1" to
// the end screen, reading the level's label through the function it is given.
inline void playInTheHost(int iconIndex, const PlayThrough& playThrough) {
    Driver d;
    d.load("docMain.pak");
    ASSERT_TRUE(waitForHost(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    ASSERT_NO_FATAL_FAILURE(openIcon(d, iconIndex));
    rt::Clip* lt = level(d);
    ASSERT_NE(lt, nullptr);
    auto label = [&] { return lt->currentLabel(); };
    auto home = [&] { return d.get("homeBtn").visible(); };

    EXPECT_EQ(label(), "start");
    EXPECT_FALSE(home());
    d.click("help_btn");
    d.frames(1);
    EXPECT_EQ(label(), "help");
    EXPECT_FALSE(home());
    d.click("back_btn");
    d.click("play_btn");
    d.frames(1);
    EXPECT_EQ(label(), "page1");
    EXPECT_TRUE(home());
    d.click("btn1");
    d.frames(1);
    EXPECT_TRUE(home()) << "close-ups";
    d.click("down");
    playThrough(d, label);
    d.frames(1);
    EXPECT_EQ(label(), "cong");
    EXPECT_TRUE(home());
    d.click("playagnbtn");
    d.frames(1);
    EXPECT_EQ(label(), "start");
    EXPECT_FALSE(home());

    // Home from a new game: the level leaves with everything it started.
    d.click("play_btn");
    d.frames(1);
    d.click("homeBtn");
    d.advance(200);
    EXPECT_EQ(level(d), nullptr);
    EXPECT_TRUE(d.runtime().mixer().channels().empty());
}

}  // namespace timeline_test
