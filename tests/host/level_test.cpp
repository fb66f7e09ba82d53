// Loading a level from the grid, the home button over it, and leaving it.
#include <gtest/gtest.h>

#include "host_support.h"
#include "level_icon.h"
#include "menu_root.h"
#include "rt/clip.h"
#include "rt/text_field.h"

namespace {

using host_test::TestPublish;
using rt::testing::Driver;

rt::Container& strip(Driver& d) {
    return static_cast<rt::Container&>(d.get("PanelMc.Cont"));
}

// Icons are counted from 1 like the rows: icon 9 is child 8 of the strip.
host::LevelIcon& icon(Driver& d, int k) {
    return *dynamic_cast<host::LevelIcon*>(strip(d).getChildAt(k - 1));
}

// Rows 1 to 3 hold fixture levels; 9 to 16 cannot be loaded, each in its own way.
struct LevelRun {
    TestPublish publish;
    // Held by pointer because the Driver is made only once the folder is filled, and is destroyed
    // before the files go.
    std::unique_ptr<Driver> d;
    std::string outside;

    LevelRun() {
        auto rows = host_test::numberedRows(16);
        // The folder's own random name is part of this file name, so runs side by side do not
        // share the file. It lies outside the folder, where TestPublish's clean-up does not reach.
        outside = "../" + publish.dir().filename().string() + "-level.pak";
        // The vector counts from 0, so rows[10] is row 11 and rows[15] is row 16. Row 9 keeps its
        // ordinary name and fails because no file is written for it.
        rows[10].pathPak = outside;  // exists, but beside the publish folder
        rows[11].pathPak = "";
        rows[14].pathPak = "docMain.pak";  // the host itself
        rows[15].pathPak = "Thumb/../docMain.pak";
        publish.products(rows);
        publish.fixture("host_level", "Tarnwick - 01.pak");
        publish.fixture("host_timeline", "Tarnwick - 02.pak");
        publish.fixture("host_nolabel", "Tarnwick - 03.pak");
        publish.write("Tarnwick - 10.pak", std::string(5000, '\x7f'));  // not a module
        // Cut-off copies of a real module: inside its headers, inside its code.
        const std::string level = host_test::readFile(publish.dir() / "Tarnwick - 01.pak");
        // substr keeps at most the given number of bytes, so a cut only shortens the module if the
        // fixture is longer than that: 4096 bytes here, 32768 for row 14.
        publish.write("Tarnwick - 13.pak", level.substr(0, 4096));
        publish.write("Tarnwick - 14.pak", level.substr(0, 32 * 1024));
        // The name starts with "../", so the copy lands next to the publish folder. The file
        // really exists, which means row 11 is refused for its place and not for its absence.
        publish.fixture("host_level", outside);
        // The Driver comes last: playToGrid loads the host and its list, so the files must be
        // complete by then.
        d = std::make_unique<Driver>(publish.options());
        host_test::playToGrid(*d);
    }
    ~LevelRun() {
        // The run-time is shut down before the module file beside the folder is removed; the
        // folder itself goes afterwards, with the publish member.
        d.reset();
        std::error_code ec;
        std::filesystem::remove(publish.dir() / outside, ec);
    }
    std::string hostLabel() { return d->clip("host").currentLabel(); }
    // Presses icon k and runs until the host has settled on "game" or gone back to "menu".
    void start(int k) {
        press(k);
        ASSERT_EQ(hostLabel(), "init");
        // At most 300 frames, about 10 s of game time, so a load that hangs ends in a failed label
        // check in the test and not in an endless loop.
        for (int i = 0; i < 300 && hostLabel() == "init"; ++i) d->frames(1);
        d->advance(100);
    }
    // A press and release on icon k's button between two frames.
    void press(int k) {
        // The centre of the button is used as a stage position, so the icon must be on the visible
        // page; for icons 9 to 16 slide the strip first. No frame runs here, which lets a test
        // watch the load from its beginning.
        rt::Point p = icon(*d, k).Btn().getBounds().center();
        d->stage().pointerMove(p.x, p.y);
        d->stage().pointerDown(p.x, p.y);
        d->stage().pointerUp(p.x, p.y);
    }
    rt::DisplayObject* level() {
        // Null both when ContainerMc is not on the stage and when it is empty, so a null result
        // means that no level is showing.
        auto* c = dynamic_cast<rt::Container*>(d->find("ContainerMc"));
        return c && c->numChildren() > 0 ? c->getChildAt(0) : nullptr;
    }
    bool homeShown() { return d->get("homeBtn").visible(); }
    std::string text(const std::string& name) {
        return static_cast<rt::TextField&>(d->get(name)).text();
    }
    void goHome() {
        // The click only schedules the return to the grid, so some game time has to pass before
        // the label reads "menu". The button must be visible, which is why tests first move the
        // level to a screen such as "game".
        d->click("homeBtn");
        d->advance(100);
    }
};

TEST(LevelLoader, PressOnAnIconLoadsTheLevelUnderTheHomeButton) {
    LevelRun run;
    auto& d = *run.d;
    run.start(1);
    EXPECT_TRUE(d.traced("Globals.SelectedPak: Tarnwick - 01.pak"));
    ASSERT_EQ(run.hostLabel(), "game");
    rt::DisplayObject* level = run.level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->x(), 0);
    EXPECT_EQ(level->y(), 0);
    EXPECT_TRUE(d.exists("gameMc"));
    auto& host = static_cast<rt::Container&>(d.get("host"));
    // A higher child index is drawn in front, so the home button stays visible and clickable over
    // the level.
    EXPECT_GT(host.getChildIndex(&d.get("homeBtn")), host.getChildIndex(&d.get("ContainerMc")));
    EXPECT_FALSE(d.exists("loader_mc"));
    EXPECT_EQ(static_cast<host::MenuRoot&>(host).globals().SelectedPak, "Tarnwick - 01.pak");
}

TEST(LevelLoader, ProgressShowsOnTheProgressClipWithinItsFrames) {
    LevelRun run;
    auto& d = *run.d;
    // press and not start, because start would run past the whole load before a frame could be
    // sampled.
    run.press(1);
    std::vector<int> frames;
    while (run.hostLabel() == "init") {
        if (auto* progress = dynamic_cast<rt::Clip*>(d.find("loader_mc")))
            frames.push_back(progress->currentFrame());
        d.frames(1);
        ASSERT_LT(frames.size(), 300u);
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 1);
    for (int f : frames) {
        EXPECT_GE(f, 1);
        EXPECT_LE(f, 100);
    }
    // Repeated values are allowed: progress may stand still between two samples, but must not go
    // back.
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
}

TEST(HomeButton, ClassBasedLevelLabels) {
    LevelRun run;
    run.start(1);
    auto& d = *run.d;
    ASSERT_EQ(run.hostLabel(), "game");
    EXPECT_FALSE(run.homeShown()) << "the first tick hides it on the title screen";
    struct Step {
        const char* button;
        bool shown;
    };
    // The steps run on one level in this order, so each starts from the state the last one left.
    // The second go_game shows that the button comes back after "end" and "start" have hidden it.
    for (const Step& s : {Step{"go_inst", false}, Step{"go_game", true}, Step{"go_scene1", true},
                          Step{"go_inst", false}, Step{"go_cong", true}, Step{"go_end", false},
                          Step{"go_start", false}, Step{"go_game", true}}) {
        d.click(s.button);
        EXPECT_EQ(run.homeShown(), s.shown) << s.button;
    }
}

TEST(HomeButton, TimelineLevelLabels) {
    LevelRun run;
    run.start(2);
    auto& d = *run.d;
    ASSERT_EQ(run.hostLabel(), "game");
    // This level has no gameMc, so the host has to find the screen label in another way than for
    // the class-based level.
    EXPECT_FALSE(d.exists("gameMc"));
    EXPECT_FALSE(run.homeShown());
    struct Step {
        const char* button;
        bool shown;
    };
    for (const Step& s : {Step{"go_help", false}, Step{"go_start", false}, Step{"go_main", true},
                          Step{"go_page2", true}, Step{"go_cong", true}, Step{"go_end", false}}) {
        d.click(s.button);
        EXPECT_EQ(run.homeShown(), s.shown) << s.button;
    }
}

TEST(HomeButton, LevelWithoutLabelsShowsIt) {
    LevelRun run;
    run.start(3);
    ASSERT_EQ(run.hostLabel(), "game");
    run.d->frames(2);
    EXPECT_TRUE(run.homeShown());
    // An empty label is not one of the hiding labels, so a level that reports none keeps the home
    // button and the player can still leave.
    EXPECT_EQ(host::currentScreenLabel(*run.level()), "");
}

TEST(HomeButton, LabelRule) {
    for (const char* hidden : {"start", "inst", "end", "help"})
        EXPECT_TRUE(host::hidesHomeButton(hidden)) << hidden;
    // The match is on the whole label and its case: "Start" and "ends" differ from "start" and
    // "end" only slightly and still show the button.
    for (const char* shown : {"", "game", "main", "cong", "zoom1", "Start", "ends"})
        EXPECT_FALSE(host::hidesHomeButton(shown)) << shown;
}

TEST(HomeButton, TwoQuickClicksLeaveOnce) {
    LevelRun run;
    run.start(1);
    auto& d = *run.d;
    d.click("go_game");
    ASSERT_TRUE(run.homeShown());
    // The point is looked up once and both clicks are sent to the stage directly, so no frame runs
    // between them and the second arrives before the delayed quit.
    rt::Point p = d.landingPoint("homeBtn");
    rt::Scheduler& clock = d.runtime().scheduler();
    const size_t before = clock.pending();
    for (int i = 0; i < 2; ++i) {
        d.stage().pointerDown(p.x, p.y);
        d.stage().pointerUp(p.x, p.y);
    }
    // The first click removes the listener. If it stayed, the second click would schedule another
    // quit and the count would be before + 2.
    EXPECT_EQ(clock.pending(), before + 1) << "one delayed Quit_fun";
    EXPECT_FALSE(d.get("homeBtn").hasListener(rt::ev::click, "menuBtn"));
    d.frames(1);
    EXPECT_EQ(run.hostLabel(), "menu");
    EXPECT_EQ(run.level(), nullptr);
}

TEST(LevelLoader, UnloadableModulesLeadBackToTheSamePageWithIconsArmed) {
    struct Case {
        int row;
        const char* why;
    };
    for (const Case& c :
         {Case{9, "no such module file"}, Case{10, "not a content module"},
          Case{11, "not inside the publish folder"}, Case{12, "not inside the publish folder"},
          Case{13, "truncated module"}, Case{14, "truncated module"},
          Case{15, "the host module itself"}, Case{16, "the host module itself"}}) {
        const int k = c.row;
        SCOPED_TRACE("row " + std::to_string(k));
        LevelRun run;
        auto& d = *run.d;
        // One slide moves the strip by 800 to the page with icons 9 to 16, the ones that cannot be
        // loaded.
        d.click("left_btn");
        host_test::waitForSlide(d);
        run.start(k);
        EXPECT_EQ(run.hostLabel(), "menu");
        EXPECT_TRUE(d.traced(c.why));
        // Still at -800: a failed load must not send the player back to the first page.
        EXPECT_EQ(strip(d).x(), -800);
        EXPECT_FALSE(d.exists("gameMc"));
        EXPECT_EQ(d.runtime().mixer().playingCount(), 0);
        // All 16 icons are checked, not just the pressed one, since a listener left off would make
        // an icon dead for the rest of the session.
        for (int i = 1; i <= 16; ++i)
            EXPECT_TRUE(icon(d, i).Btn().hasListener(rt::ev::mouseDown, "GotoLevel_fun")) << i;
        // And the same icon can be pressed again.
        run.start(k);
        EXPECT_EQ(run.hostLabel(), "menu");
    }
}

TEST(LevelLoader, LeavingAndStartingAgainGivesAFreshLevel) {
    LevelRun run;
    auto& d = *run.d;
    rt::Scheduler& clock = d.runtime().scheduler();
    // The baseline is taken on the grid, so intervals that belong to the host itself do not count
    // as left over from the level.
    const size_t intervalsOnGrid = clock.pendingIntervals();

    run.start(1);
    EXPECT_EQ(run.text("visits_txt"), "1");
    d.click("go_game");
    d.advance(3000);
    EXPECT_EQ(run.text("clock_txt"), "3");
    EXPECT_EQ(d.audio().playingCount(), 1);
    // The number is kept now because the level is gone after goHome, and the check for surviving
    // objects needs it then.
    const int domain = dynamic_cast<rt::EventDispatcher*>(run.level())->domain();

    run.goHome();
    EXPECT_EQ(run.hostLabel(), "menu");
    EXPECT_EQ(d.audio().playingCount(), 0);
    EXPECT_EQ(clock.pendingIntervals(), intervalsOnGrid);
    // Zero live objects in the level's domain means that nothing, such as a forgotten listener or
    // timer, still holds on to part of it.
    EXPECT_EQ(d.runtime().liveObjects(domain), 0);

    run.start(1);
    ASSERT_EQ(run.hostLabel(), "game");
    // A count of 2 here would mean that the module's state had outlived the first visit.
    EXPECT_EQ(run.text("visits_txt"), "1") << "a fresh copy of the module";
    EXPECT_EQ(run.text("clock_txt"), "0");
    EXPECT_EQ(d.audio().playingCount(), 0);
    d.click("go_game");
    d.advance(1000);
    EXPECT_EQ(run.text("clock_txt"), "1");
}

TEST(LevelLoader, HomeReturnsToThePageThePlayerLeft) {
    LevelRun run;
    auto& d = *run.d;
    d.click("left_btn");
    host_test::waitForSlide(d);
    // Page two holds rows 9 to 12; put a level there by pressing through page one's row 1 first.
    d.click("right_btn");
    host_test::waitForSlide(d);
    // The strip has been to page two and back, so the 0 expected below is the page that was left
    // and not merely an untouched start position.
    run.start(2);
    d.click("go_main");
    run.goHome();
    EXPECT_EQ(strip(d).x(), 0);

    d.click("left_btn");
    host_test::waitForSlide(d);
    run.start(10);  // fails and comes back to page two
    EXPECT_EQ(strip(d).x(), -800);
}

}  // namespace
