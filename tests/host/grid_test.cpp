// The loading screen, the title page and the paged grid of level icons.
#include <gtest/gtest.h>

#include <cmath>

#include "host_support.h"
#include "level_icon.h"
#include "menu_root.h"
#include "picture_load.h"
#include "rt/bitmap.h"
#include "rt/clip.h"

namespace {

using host_test::TestPublish;
using rt::testing::Driver;

// The container that slides sideways. Its children are the icons in row order, and its x tells
// which page is shown: 0 for the first, -800 for the second.
rt::Container& strip(Driver& d) {
    return static_cast<rt::Container&>(d.get("PanelMc.Cont"));
}

// Counts k from 1, as the icon titles do, so icon 1 is child 0. A child of another type gives a
// null cast and ends the test with a clear message.
host::LevelIcon& icon(Driver& d, int k) {
    auto* i = dynamic_cast<host::LevelIcon*>(strip(d).getChildAt(k - 1));
    if (!i) throw std::runtime_error("no icon " + std::to_string(k));
    return *i;
}

// Sends a raw press and release to the middle of the button. The position is worked out on each
// call because the icons move with the strip.
void pressIcon(Driver& d, int k) {
    rt::Point p = icon(d, k).Btn().getBounds().center();
    d.pressAt(p.x, p.y);
    d.releaseAt(p.x, p.y);
}

// An arrow counts as dimmed when both it and its children refuse the mouse. The check inside also
// fails the calling test if that state and the 0.3 alpha ever disagree, so each use tests both.
bool dimmed(Driver& d, const std::string& arrow) {
    auto& b = static_cast<rt::Container&>(d.get(arrow));
    const bool off = !b.mouseEnabled() && !b.mouseChildren();
    EXPECT_EQ(off, b.alpha() == 0.3) << arrow << " half dimmed";
    return off;
}

TEST(LoadingScreen, UnreadableListsKeepItUpForGood) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* why;   // the one line that says so
    };
    for (const Case& c :
         {Case{"missing", nullptr, "Product.xml not read: "},
          Case{"empty", "", "Product.xml not read: empty file"},
          Case{"broken", "<Product><Level><Layer Title='x'></Level>", "Product.xml not read: "},
          Case{"blank", "\xEF\xBB\xBF  \n", "Product.xml not read: "}}) {
        SCOPED_TRACE(c.name);
        TestPublish publish;
        // A null text writes no file while "" writes an empty one; the two are separate cases with
        // different messages.
        if (c.text) publish.write("Product.xml", c.text);
        Driver d(publish.options());
        d.load("docMain.pak");
        d.advance(10000);
        EXPECT_EQ(d.clip("host").currentFrame(), 1);
        EXPECT_EQ(d.clip("LoaderMc").currentFrame(), 1);
        EXPECT_FALSE(d.traced("loader completed"));
        // Counts the trace lines that begin with the reason. Exactly one is wanted, so a retry
        // that reports again also fails.
        EXPECT_EQ(std::count_if(d.traces().begin(), d.traces().end(),
                                [&](const std::string& t) { return t.find(c.why) == 0; }),
                  1);
    }
}

TEST(LoadingScreen, ListWithoutRowsStillLeadsToAnEmptyGrid) {
    TestPublish publish;
    // This list can be read but holds no Layer rows, so unlike the unreadable ones it must let the
    // loading screen finish.
    publish.write("Product.xml", "<Product><Level/></Product>");
    Driver d(publish.options());
    host_test::playToGrid(d);
    EXPECT_EQ(strip(d).numChildren(), 0);
    EXPECT_TRUE(dimmed(d, "left_btn"));
    EXPECT_TRUE(dimmed(d, "right_btn"));
    d.press("home_btn");
    EXPECT_EQ(d.clip("host").currentLabel(), "start");
}

TEST(LevelGrid, IconsPagesAndArrowsByRowCount) {
    struct Case {
        int rows, pages;
    };
    // The counts sit around the page size of eight: four full pages, one icon past a page, exactly
    // one page, a single icon and none.
    for (const Case& c : {Case{32, 4}, Case{9, 2}, Case{8, 1}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        TestPublish publish;
        publish.products(host_test::numberedRows(c.rows));
        Driver d(publish.options());
        host_test::playToGrid(d);
        auto& host = static_cast<host::MenuRoot&>(d.get("host"));
        ASSERT_EQ(strip(d).numChildren(), c.rows);
        for (int k = 1; k <= c.rows; ++k) {
            const int column = (k - 1) % 4, line = (k - 1) / 4 % 2, page = (k + 7) / 8 - 1;
            EXPECT_EQ(icon(d, k).x(), 125 + 140 * column + 800 * page) << "icon " << k;
            EXPECT_EQ(icon(d, k).y(), line == 0 ? 90 : 270) << "icon " << k;
            EXPECT_EQ(icon(d, k).title_txt().text(), "Level " + std::to_string(k));
            EXPECT_EQ(icon(d, k).Btn().pathPak, host_test::numberedRows(k)[k - 1].pathPak);
            EXPECT_TRUE(icon(d, k).Btn().hasListener(rt::ev::mouseDown, "GotoLevel_fun"));
        }
        // Despite its name this is the strip's x on the last page: -2400 for four pages. No pages
        // need their own case, since the formula would give +800.
        EXPECT_EQ(host.pageWidth, c.pages > 0 ? -800 * (c.pages - 1) : 0);
        // The names run against the direction: right_btn goes to the previous page and so is
        // dimmed on page one, while left_btn goes to the next.
        EXPECT_TRUE(dimmed(d, "right_btn"));
        EXPECT_EQ(dimmed(d, "left_btn"), c.pages <= 1);

        // The next arrow walks the strip to the last page, where it dims.
        for (int page = 1; page < c.pages; ++page) {
            d.click("left_btn");
            // Presses during a slide are ignored, so each one must be waited out before the next
            // click.
            host_test::waitForSlide(d);
            EXPECT_EQ(strip(d).x(), -800 * page);
            EXPECT_FALSE(dimmed(d, "right_btn"));
        }
        EXPECT_TRUE(dimmed(d, "left_btn"));
        // The driver refuses to click a dimmed button by throwing, so a click elsewhere that does
        // not throw also shows that the button was enabled.
        EXPECT_THROW(d.click("left_btn"), rt::testing::DriverError);
    }
}

TEST(LevelGrid, NineRowsPutTheNinthIconAloneOnPageTwo) {
    TestPublish publish;
    publish.products(host_test::numberedRows(9));
    Driver d(publish.options());
    host_test::playToGrid(d);
    // The ninth icon starts page two in the first column of the first line: 125 + 800 = 925.
    EXPECT_EQ(icon(d, 9).x(), 925);
    EXPECT_EQ(icon(d, 9).y(), 90);
}

TEST(LevelGrid, PressesDuringTheSlideDoNothing) {
    TestPublish publish;
    publish.products(host_test::numberedRows(32));
    Driver d(publish.options());
    host_test::playToGrid(d);
    d.click("left_btn");
    host_test::waitForSlide(d);
    d.click("left_btn");
    host_test::waitForSlide(d);
    ASSERT_EQ(strip(d).x(), -1600);

    // Next on the second-to-last page: dimmed at once, previous undimmed at once.
    d.click("left_btn");
    EXPECT_TRUE(dimmed(d, "left_btn"));
    EXPECT_FALSE(dimmed(d, "right_btn"));
    auto& host = static_cast<host::MenuRoot&>(d.get("host"));
    // If the slide were already over, the presses below would be accepted and the test would say
    // nothing about moving.
    ASSERT_TRUE(host.moving());

    // The previous arrow is already undimmed, so this click goes through to it and has to be
    // ignored because of the slide, not because of dimming.
    d.click("right_btn");
    // Icon 20 belongs to page three, the page just being left.
    pressIcon(d, 20);
    d.press("home_btn");
    d.release("home_btn");
    EXPECT_EQ(d.clip("host").currentLabel(), "menu");
    EXPECT_FALSE(d.traced("Globals.SelectedPak: "));
    // The ignored press must not use up the icon's listener, or the level could not be opened
    // afterwards.
    EXPECT_TRUE(icon(d, 20).Btn().hasListener(rt::ev::mouseDown, "GotoLevel_fun"));

    host_test::waitForSlide(d);
    EXPECT_FALSE(host.moving());
    EXPECT_EQ(strip(d).x(), -2400);
    EXPECT_EQ(strip(d).y(), 0);
    // The stored panel position has to agree with where the strip came to rest.
    EXPECT_EQ(host.globals().PanelPos, -2400);

    // Once it stands, the previous arrow works again.
    d.click("right_btn");
    host_test::waitForSlide(d);
    EXPECT_EQ(strip(d).x(), -1600);
}

TEST(LevelGrid, HomeLeadsToTheTitleAndTheGridReopensOnPageOne) {
    TestPublish publish;
    publish.products(host_test::numberedRows(16));
    Driver d(publish.options());
    host_test::playToGrid(d);
    d.click("left_btn");
    host_test::waitForSlide(d);
    d.click("home_btn");
    ASSERT_EQ(d.clip("host").currentLabel(), "start");
    d.advance(100);
    d.click("continue_btn");
    d.advance(100);
    // The strip was left at -800, so this shows that the position is reset when the grid is built
    // again.
    EXPECT_EQ(strip(d).x(), 0);
    EXPECT_EQ(strip(d).numChildren(), 16);  // built afresh, not added to
    EXPECT_TRUE(dimmed(d, "right_btn"));
    EXPECT_FALSE(dimmed(d, "left_btn"));
}

TEST(LevelGrid, ThumbnailsFillTheirIconsAndMissingOnesLeaveTheBackground) {
    TestPublish publish;
    std::vector<host_test::Row> rows = host_test::numberedRows(4);
    // Climbs out of the publish folder to a file beside it, which really exists below; the refusal
    // therefore comes from its place and not from a missing file.
    const std::string outside = "../" + publish.dir().filename().string() + "-outside.png";
    rows[2].thumb = outside;
    rows[3] = {"Only a title", "", ""};
    publish.products(rows);
    Driver d(publish.options());
    // Only icon 1 gets a usable picture: Thumb/2.png is never written, row 3 points outside and
    // row 4 names none.
    publish.picture("Thumb/1.png");
    publish.picture(outside);  // beside the publish folder, out of reach
    host_test::playToGrid(d);
    d.advance(200);

    auto* picture = dynamic_cast<rt::Bitmap*>(icon(d, 1).Mc().getChildAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(picture->y(), 0);
    EXPECT_DOUBLE_EQ(picture->width(), icon(d, 1).Bg().width());
    EXPECT_DOUBLE_EQ(picture->height(), icon(d, 1).Bg().height());
    // The pixel data itself must have the icon's size; a large picture merely scaled on screen
    // would pass the width and height checks above.
    EXPECT_EQ(picture->data()->width, std::lround(icon(d, 1).Bg().width())) << "icon-sized";
    EXPECT_EQ(picture->data()->height, std::lround(icon(d, 1).Bg().height()));
    EXPECT_EQ(picture->data()->pixel(50, 40), 0xFFC0392Bu);
    EXPECT_EQ(icon(d, 1).perc, 100);
    for (int k : {2, 3, 4}) EXPECT_EQ(icon(d, k).Mc().numChildren(), 0) << "icon " << k;
    EXPECT_EQ(icon(d, 4).title_txt().text(), "Only a title");
    EXPECT_EQ(icon(d, 4).Btn().pathPak, "");
    EXPECT_TRUE(d.traced("outside the publish folder"));
    // This file lies beside the publish folder, not in it, so it is removed by name.
    std::filesystem::remove(publish.dir() / outside);
}

TEST(LevelGrid, OnlyPagesNearTheShownOneAreDrawnAndHaveTheirPicturesLoaded) {
    TestPublish publish;
    publish.products(host_test::numberedRows(40));  // five pages
    Driver d(publish.options());
    for (int k = 1; k <= 40; ++k) publish.picture("Thumb/" + std::to_string(k) + ".png");
    host_test::playToGrid(d);
    // Icons [first, last] shown with their pictures; the others hidden, pictures not asked for.
    auto expectNear = [&](int first, int last, int loadedUpTo) {
        for (int k = 1; k <= 40; ++k) {
            const bool near = k >= first && k <= last;
            EXPECT_EQ(icon(d, k).visible(), near) << "icon " << k;
            // Loading and showing are separate: a picture once loaded stays in its icon when the
            // page is hidden again, so its limit is passed on its own.
            EXPECT_EQ(icon(d, k).Mc().numChildren(), k <= loadedUpTo ? 1 : 0) << "icon " << k;
            // Hidden icons keep their listeners too; hiding affects drawing, not the set-up of the
            // button.
            EXPECT_TRUE(icon(d, k).Btn().hasListener(rt::ev::mouseDown, "GotoLevel_fun"));
        }
    };
    d.advance(200);
    // A page is near when it is the shown one or directly beside it. Page one has a neighbour on
    // one side, so icons 1 to 16 are visible.
    expectNear(1, 16, 16);
    d.click("left_btn");
    host_test::waitForSlide(d);
    expectNear(1, 24, 24);
    d.click("left_btn");
    host_test::waitForSlide(d);
    // On page three the near pages are two to four, icons 9 to 32. Icons 1 to 8 are hidden but
    // still hold their pictures.
    expectNear(9, 32, 32);
    d.click("right_btn");
    host_test::waitForSlide(d);
    // Back on page two, icons 25 to 32 are hidden again and keep the pictures loaded for page
    // three.
    expectNear(1, 24, 32);
}

TEST(LevelGrid, ThumbnailsTooLargeAreRefusedAsSuchAndLargeOnesKeptIconSized) {
    TestPublish publish;
    publish.products(host_test::numberedRows(2));
    Driver d(publish.options());
    // The limit is on pixels: 2048 x 2048 = 4194304 is accepted, and one more column adds 2048
    // pixels and is refused.
    publish.picture("Thumb/1.png", 0x2E86C1, 2049, 2048);  // one column past the budget
    publish.picture("Thumb/2.png", 0x2E86C1, 2048, 2048);  // the largest taken
    host_test::playToGrid(d);
    d.advance(500);
    EXPECT_TRUE(d.traced("\"Thumb/1.png\" is too large (2049 x 2048 pixels"));
    // The refused file is a valid PNG, so the message must give its size as the reason and not its
    // format.
    EXPECT_FALSE(d.traced("not a PNG picture"));
    EXPECT_EQ(icon(d, 1).Mc().numChildren(), 0);
    EXPECT_TRUE(icon(d, 1).Btn().hasListener(rt::ev::mouseDown, "GotoLevel_fun"));
    auto* taken = dynamic_cast<rt::Bitmap*>(icon(d, 2).Mc().getChildAt(0));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->data()->width, std::lround(icon(d, 2).Bg().width()));
    EXPECT_EQ(taken->data()->height, std::lround(icon(d, 2).Bg().height()));
    EXPECT_EQ(icon(d, 2).pictureLoader, nullptr) << "nothing holds the picture as decoded";
}

struct Report {
    bool picture;
    int percent;
};

TEST(IconPicture, PercentagesOnlyWhenTheyChangeAndZeroLastOnFailure) {
    TestPublish publish;
    // Looks like a PNG for four chunks of reading, then is not one.
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The eight signature bytes are kept and "x" fills the rest up to a million bytes, so the file
    // passes a look at its start but cannot be decoded.
    bytes.resize(1000000, 'x');
    publish.write("Thumb/broken.png", bytes);
    Driver d(publish.options());
    auto icon = rt::make<host::LevelIcon>();
    std::vector<Report> reports;
    auto record = [&](host::LevelIcon&, std::shared_ptr<rt::Bitmap> p, int percent) {
        reports.push_back({p != nullptr, percent});
    };
    host::LoadObj_fun(icon, "Thumb/broken.png", record);
    d.advance(1000);
    // At least two progress reports and the final one are needed, both for the comparison in the
    // loop and for the index size() - 2 below.
    ASSERT_GE(reports.size(), 3u);
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_FALSE(reports[i].picture);
        if (i > 0) {
            EXPECT_GT(reports[i].percent, reports[i - 1].percent);
        }
    }
    // The percentage counts bytes read, so it reaches 100 before decoding fails. A caller must not
    // take 100 without a picture as success.
    EXPECT_EQ(reports[reports.size() - 2].percent, 100);
    EXPECT_FALSE(reports.back().picture);
    // The failure is told by a last report with no picture and 0, the one place where the
    // percentage may fall.
    EXPECT_EQ(reports.back().percent, 0);

    // Equal reports are passed on once.
    reports.clear();
    auto other = rt::make<host::LevelIcon>();
    host::LoadObj_fun(other, "Thumb/none.png", record);
    // Progress is sent to the loader by hand, before the advance below lets the missing file be
    // noticed. The second 50 and second 60 are dropped, and 50.2 is rounded up to 51, leaving 50,
    // 51 and 60.
    for (double loaded : {50.0, 50.0, 50.2, 60.0, 60.0}) {
        rt::Event e;
        e.type = rt::ev::progress;
        e.bytesLoaded = loaded;
        e.bytesTotal = 100;
        other->pictureLoader->dispatchEvent(e);
    }
    d.advance(100);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].percent, 50);
    EXPECT_EQ(reports[1].percent, 51);
    EXPECT_EQ(reports[2].percent, 60);
    EXPECT_EQ(reports[3].percent, 0);  // the file is missing
}

TEST(IconPicture, OnlyACompletePictureGoesIntoTheIcon) {
    Driver d;
    auto icon = rt::make<host::LevelIcon>();
    auto pixels = std::make_shared<rt::BitmapData>();
    // Four pixels of four bytes make a stride of 16, and three such rows give the 48 bytes
    // assigned below.
    pixels->width = 4, pixels->height = 3, pixels->stride = 16;
    pixels->pixels.assign(48, 0xFF);
    auto picture = rt::make<rt::Bitmap>(pixels);
    // Three calls that must add nothing: 100 percent without a picture, a picture at 99, and a
    // picture at 0. Both a picture and exactly 100 are required.
    host::GetLevel_Icon_fun(*icon, nullptr, 100);
    host::GetLevel_Icon_fun(*icon, picture, 99);
    host::GetLevel_Icon_fun(*icon, picture, 0);
    EXPECT_EQ(icon->Mc().numChildren(), 0);
    host::GetLevel_Icon_fun(*icon, picture, 100);
    EXPECT_EQ(icon->Mc().numChildren(), 1);
}

}  // namespace
