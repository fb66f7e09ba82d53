// Tambrel inside the host: icon 4 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "rt/container.h"
#include "tambrel_support.h"

namespace {

using namespace tambrel_test;
using rt::testing::Driver;

std::string hostLabel(Driver& d) {
    return d.clip("host").currentLabel();
}

bool waitForHost(Driver& d, const std::string& label) {
    for (int i = 0; i < 600 && hostLabel(d) != label; ++i) d.frames(1);
    return hostLabel(d) == label;
}

rt::Clip* level(Driver& d) {
    auto* c = dynamic_cast<rt::Container*>(d.find("ContainerMc"));
    return c && c->numChildren() > 0 ? dynamic_cast<rt::Clip*>(c->getChildAt(0)) : nullptr;
}

TEST(TambrelInTheHost, IconFourLoadsItAndTheHomeButtonFollowsItsLabel) {
    Driver d;
    d.load("docMain.pak");
    ASSERT_TRUE(waitForHost(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    ASSERT_TRUE(waitForHost(d, "menu"));
    d.advance(100);
    auto& strip = static_cast<rt::Container&>(d.get("PanelMc.Cont"));
    auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(3));
    ASSERT_NE(icon, nullptr);
    rt::Point p = icon->getChildByName("Btn")->getBounds().center();
    d.clickAt(p.x, p.y);
    ASSERT_TRUE(waitForHost(d, "game"));
    d.advance(100);
    rt::Clip* lt = level(d);
    ASSERT_NE(lt, nullptr);
    auto label = [&] { return lt->currentLabel(); };
    auto home = [&] { return d.get("homeBtn").visible(); };

    EXPECT_EQ(label(), "start");
    EXPECT_FALSE(home());
    d.click("play_btn");
    d.frames(1);
    ASSERT_EQ(label(), "page1");
    EXPECT_TRUE(home());
    playThrough(d, label);
    d.frames(1);
    EXPECT_EQ(label(), "cong");
    EXPECT_TRUE(home());
    d.click("playagnbtn");
    d.frames(1);
    EXPECT_EQ(label(), "start");
    EXPECT_FALSE(home());
}

}  // namespace
