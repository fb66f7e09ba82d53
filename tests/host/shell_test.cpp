// The shell: advert set-up under its guard, the interstitial cycle, and loading the host.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/fake_service.h"
#include "host_support.h"
#include "rt/clip.h"
#include "shell_root.h"

namespace {

using host_test::TestPublish;
using shell::ads::FakeAdsService;

struct ShellRun {
    TestPublish publish;
    // Made before the shell, so a test can set its flags and failures first and read the recorded
    // calls afterwards. The pointer is shared with the shell through the settings.
    std::shared_ptr<FakeAdsService> ads = std::make_shared<FakeAdsService>();
    std::unique_ptr<rt::testing::Driver> d;
    // Does not own the shell; null until start has run.
    shell::ShellRoot* root = nullptr;

    void start(shell::ShellSettings settings = {}) {
        // A list of 32 rows is the default; a Product.xml that the test has already written is
        // kept.
        if (!std::filesystem::exists(publish.dir() / "Product.xml"))
            publish.products(host_test::numberedRows(32));
        d = std::make_unique<rt::testing::Driver>(publish.options());
        settings.service = ads;
        root = static_cast<shell::ShellRoot*>(d->show(shell::makeShellRoot(settings)));
    }
    long count(const std::string& prefix) const {
        // rfind with position 0 can match only at the very start, so this counts the traces that
        // begin with the prefix. Most tests use it to show that something happened exactly once.
        return std::count_if(d->traces().begin(), d->traces().end(),
                             [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }
    bool called(const std::string& call) const {
        // Compares the whole recorded text, arguments included, so a call that takes an identifier
        // must be given with it.
        return std::find(ads->calls.begin(), ads->calls.end(), call) != ads->calls.end();
    }
};

TEST(Shell, StartUpRoadFromAdvertsToTheGrid) {
    ShellRun run;
    run.start();
    rt::testing::Driver& d = *run.d;

    // The frame script ran when the shell joined the stage: adverts first, in order.
    const std::vector<std::string> expected{
        "isSupported",        "version",
        "supportsAdMob",      "initialiseAdMob pub-0000000000000000",
        "createBannerView",   "banner.setAdUnitId ca-app-pub-0000000000000000/1000000001",
        "banner.setAdSize",   "banner.setPlacement top right",
        "banner.load",        "banner.show",
        "banner.load",        "interstitialsSupported",
        "createInterstitial", "interstitial.setAdUnitId ca-app-pub-0000000000000000/1000000002",
        "interstitial.load"};
    // The full list is compared, so an additional, missing or reordered call fails. banner.load is
    // expected twice, before and after banner.show.
    EXPECT_EQ(run.ads->calls, expected);
    EXPECT_TRUE(d.traced("Adverts Supported:       true"));
    EXPECT_TRUE(d.traced("Adverts Version:         4.2.0"));
    EXPECT_TRUE(run.ads->interstitial->hasListener(shell::ads::ev::opened, "openedHandler"));
    EXPECT_TRUE(run.ads->interstitial->hasListener(shell::ads::ev::closed, "closedHandler"));
    EXPECT_FALSE(run.root->isPlaying());

    // The host arrives in Cont at (0, 0) and asks for the policy file.
    for (int i = 0; i < 600 && !d.find("shell.Cont.host"); ++i) d.frames(1);
    rt::DisplayObject* host = d.find("shell.Cont.host");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->x(), 0);
    EXPECT_EQ(host->y(), 0);
    EXPECT_EQ(run.count("Shell Complete: [object MenuRoot]"), 1);
    EXPECT_TRUE(d.traced("crossdomain.xml"));

    // The loading clip waits on frame 1 until the list is read, then plays 2 to 120 once.
    std::vector<int> shown;
    for (int i = 0; i < 400 && d.exists("LoaderMc"); ++i) {
        int f = d.clip("LoaderMc").currentFrame();
        // Only changes are recorded, so the long wait on frame 1 counts once, and a clip that ran
        // a second time would add entries.
        if (shown.empty() || shown.back() != f) shown.push_back(f);
        d.frames(1);
    }
    // Frame 120 is entered inside a frame and its script changes the page at once, so the
    // last frame seen between frames is 119; its script's trace shows it ran.
    ASSERT_EQ(shown.size(), 119u);
    for (int f = 1; f <= 119; ++f) EXPECT_EQ(shown[f - 1], f);
    EXPECT_EQ(run.count("loader completed"), 1);
    EXPECT_EQ(d.clip("host").currentLabel(), "start");

    d.advance(100);
    d.click("continue_btn");
    d.advance(100);
    EXPECT_EQ(d.clip("host").currentLabel(), "menu");
    // One icon for each of the 32 rows in the default list.
    EXPECT_EQ(static_cast<rt::Container&>(d.get("PanelMc.Cont")).numChildren(), 32);
}

TEST(Shell, WithoutAdvertisingServiceOnlyTracesAndStillLoadsTheHost) {
    ShellRun run;
    run.ads->supported = false;
    run.ads->adMob = false;
    run.ads->interstitials = false;
    run.ads->versionText = "none";
    // The creating calls are set to throw as well, so the shell reaches the host either by not
    // making them or by surviving the exception.
    run.ads->throwOn = {"initialiseAdMob", "createBannerView", "createInterstitial"};
    run.start();
    EXPECT_TRUE(run.d->traced("Adverts Supported:       false"));
    EXPECT_TRUE(run.d->traced("Adverts Version:         none"));
    EXPECT_EQ(run.ads->banner, nullptr);
    EXPECT_EQ(run.ads->interstitial, nullptr);
    ASSERT_TRUE(host_test::waitForTrace(*run.d, "Shell Complete: "));
    run.d->advance(500);
    EXPECT_EQ(run.count("Shell Complete: "), 1);
    // The loading clip leaves frame 1 only after the product list is read, so this shows the host
    // is working and not merely loaded.
    EXPECT_EQ(run.d->clip("LoaderMc").currentFrame() > 1, true);
}

TEST(Shell, AdMobUnsupportedSkipsTheBannerButNotTheInterstitial) {
    ShellRun run;
    run.ads->adMob = false;
    run.start();
    EXPECT_FALSE(run.called("createBannerView"));
    EXPECT_FALSE(run.called("initialiseAdMob pub-0000000000000000"));
    ASSERT_NE(run.ads->interstitial, nullptr);
    // The banner and the interstitial are set up independently: lacking AdMob support stops only
    // the first, and the interstitial still makes its one request.
    EXPECT_EQ(run.ads->interstitial->loads, 1);
}

TEST(Shell, FailuresThrownByTheServiceAreTracedAndTheHostStillLoads) {
    // The failing calls range from the very first one to the interstitial's request, the last, so
    // the guard is tried at both ends of the set-up and in between.
    for (const char* failing : {"isSupported", "createBannerView", "banner.show",
                                "interstitialsSupported", "interstitial.load"}) {
        SCOPED_TRACE(failing);
        ShellRun run;
        run.ads->throwOn = {failing};
        run.start();
        EXPECT_TRUE(run.d->traced(std::string("fake advertising failure in ") + failing));
        EXPECT_TRUE(host_test::waitForTrace(*run.d, "Shell Complete: "));
        EXPECT_EQ(run.count("Shell Complete: "), 1);
    }
}

TEST(Shell, BannerAndInterstitialEventsAreTraced) {
    ShellRun run;
    run.start();
    // Events are raised by hand, so their handlers run at once and no game time has to pass.
    shell::ads::raise(*run.ads->banner, shell::ads::ev::loaded);
    // Different codes keep the two apart: 3 must appear only in the banner's "ERROR: 3" and 2 only
    // in the interstitial's "Error2".
    shell::ads::raiseError(*run.ads->banner, 3);
    shell::ads::raiseError(*run.ads->interstitial, 2);
    EXPECT_EQ(run.count("Ad Received"), 1);
    EXPECT_EQ(run.count("ERROR: 3"), 1);
    EXPECT_EQ(run.count("Error2"), 1);
}

TEST(Shell, LoadedInterstitialIsShownOnlyWhenItSaysSo) {
    ShellRun run;
    run.start();
    auto& ad = *run.ads->interstitial;
    // The event alone is not enough: the advert's own loaded flag is still false, so nothing is
    // shown. The same event after the flag is set shows it once.
    shell::ads::raise(ad, shell::ads::ev::loaded);
    EXPECT_EQ(ad.shows, 0);
    ad.loaded = true;
    shell::ads::raise(ad, shell::ads::ev::loaded);
    EXPECT_EQ(ad.shows, 1);
}

TEST(Shell, EachInterstitialOpeningAddsOneReloadInterval) {
    ShellRun run;
    run.start();
    rt::Scheduler& clock = run.d->runtime().scheduler();
    auto& ad = *run.ads->interstitial;
    // Other intervals may already be running, so the checks below look at the difference from this
    // number.
    const size_t before = clock.pendingIntervals();

    shell::ads::raise(ad, shell::ads::ev::opened);
    EXPECT_EQ(ad.loads, 2);  // the first request, and one at once on opening
    EXPECT_EQ(clock.pendingIntervals(), before + 1);
    shell::ads::raise(ad, shell::ads::ev::closed);
    shell::ads::raise(ad, shell::ads::ev::opened);
    // Closing requests nothing: the count goes from 2 to 3 through the second opening alone.
    EXPECT_EQ(ad.loads, 3);
    EXPECT_EQ(clock.pendingIntervals(), before + 2);

    // Both intervals request every 300000 ms, and none is ever stopped.
    run.d->advance(300000);
    // Two openings left two intervals, so each period of 300000 ms adds two requests: 3 + 2 = 5,
    // then 5 + 2 = 7.
    EXPECT_EQ(ad.loads, 5);
    run.d->advance(300000);
    EXPECT_EQ(ad.loads, 7);
    EXPECT_EQ(clock.pendingIntervals(), before + 2);
}

TEST(Shell, MissingHostModuleGivesOneShellErrorAndAnEmptyScreen) {
    ShellRun run;
    run.start({.hostModule = "noSuchHost.pak"});
    ASSERT_TRUE(host_test::waitForTrace(*run.d, "Shell Error: "));
    // A further second of game time, so that a repeated error or a late completion would show up
    // in the counts.
    run.d->advance(1000);
    EXPECT_EQ(run.count("Shell Error: "), 1);
    EXPECT_EQ(run.count("Shell Complete: "), 0);
    EXPECT_EQ(run.d->get("shell.Cont").getBounds().empty(), true);
    // The error handler is taken off the loader once the load has failed, so it does not stay
    // attached for the life of the shell.
    EXPECT_FALSE(run.root->hostLoader()->hasEventListener(rt::ev::ioError));
    // The adverts already set up keep running.
    shell::ads::raise(*run.ads->interstitial, shell::ads::ev::opened);
    run.d->advance(300000);
    // The request at start-up, the one on opening and one from the reload interval make 3.
    EXPECT_EQ(run.ads->interstitial->loads, 3);
}

TEST(Shell, HostModulePathLeavingPublishIsNotLoaded) {
    ShellRun run;
    // A path that leads out of the publish folder ends like a missing module: one "Shell Error: "
    // trace, and no second one in the time that follows.
    run.start({.hostModule = "../docMain.pak"});
    ASSERT_TRUE(host_test::waitForTrace(*run.d, "Shell Error: "));
    run.d->advance(1000);
    EXPECT_EQ(run.count("Shell Error: "), 1);
}

}  // namespace
