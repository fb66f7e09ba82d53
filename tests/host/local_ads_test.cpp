// The `--ads local` stand-in: a banner at the top right and an interstitial overlay.
#include <gtest/gtest.h>

#include "ads/local_service.h"
#include "ads/unsupported_service.h"
#include "host_support.h"
#include "rt/stage.h"
#include "shell_root.h"

namespace {

using host_test::TestPublish;

TEST(LocalAds, IdentifierForms) {
    // A publisher identifier is "pub-" and 16 digits; an advert unit is "ca-app-pub-", 16 digits,
    // a slash and 10 digits. The bad forms are off by one digit, use another separator or drop the
    // "ca-app-" prefix.
    EXPECT_TRUE(shell::ads::isPublisherId("pub-0123456789012345"));
    EXPECT_TRUE(shell::ads::isAdUnitId("ca-app-pub-0123456789012345/0123456789"));
    for (const char* bad :
         {"", "pub-012345678901234", "pub-01234567890123456", "pub-01234567890123x5",
          "ca-app-pub-0123456789012345/012345678", "ca-app-pub-0123456789012345-0123456789",
          "pub-0123456789012345/0123456789"}) {
        EXPECT_FALSE(shell::ads::isAdUnitId(bad)) << bad;
        if (std::string(bad).size() != 20) {
            EXPECT_FALSE(shell::ads::isPublisherId(bad)) << bad;
        }
    }
}

TEST(LocalAds, ShellShowsBannerTopRightAndInterstitialUntilClosed) {
    TestPublish publish;
    publish.products(host_test::numberedRows(8));
    rt::testing::Driver d(publish.options());
    d.show(shell::makeShellRoot({.ads = "local"}));
    // The local service delivers its adverts after kLocalLoadMs of game time; the extra 100 ms
    // lets the resulting events and drawing happen.
    d.advance(shell::ads::kLocalLoadMs + 100);

    EXPECT_TRUE(d.traced("Ad Received"));
    rt::DisplayObject& banner = d.get("adBanner");
    // The stage is 800 wide and the banner 320, so x = 800 - 320 = 480 puts it flush with the
    // right edge.
    EXPECT_EQ(banner.getBounds(), (rt::Rect{480, 0, 320, 50}));

    // The interstitial loaded, was shown at once, and covers the whole stage.
    rt::DisplayObject& overlay = d.get("adInterstitial");
    EXPECT_EQ(overlay.getBounds(), (rt::Rect{0, 0, 800, 480}));
    // A hit in the middle of the stage finds the overlay, so presses do not reach the host while
    // the interstitial is open.
    EXPECT_EQ(d.stage().targetAt(400, 240), &overlay);
    const size_t intervals = d.runtime().scheduler().pendingIntervals();
    EXPECT_GE(intervals, 1u);

    d.click("adInterstitial.close_btn");
    EXPECT_FALSE(d.exists("adInterstitial"));
    // The request made on opening has loaded meanwhile; a new one opens with the next reload.
    d.advance(300000 + 2 * shell::ads::kLocalLoadMs);
    EXPECT_TRUE(d.exists("adInterstitial"));
}

TEST(LocalAds, MalformedUnitIdentifiersRaiseErrorEvents) {
    TestPublish publish;
    publish.products(host_test::numberedRows(1));
    rt::testing::Driver d(publish.options());
    // The publisher identifier is well formed, so set-up gets as far as the units. The banner unit
    // has no valid part at all, and the interstitial unit has 2 digits after the slash where 10
    // are needed.
    d.show(shell::makeShellRoot({.publisherId = "pub-0000000000000000",
                                 .bannerUnitId = "banner",
                                 .interstitialUnitId = "ca-app-pub-0000000000000000/12",
                                 .ads = "local"}));
    d.advance(shell::ads::kLocalLoadMs + 100);
    // The two adverts trace errors differently: "ERROR: 1" comes from the banner and "Error1" from
    // the interstitial.
    EXPECT_TRUE(d.traced("ERROR: 1"));
    EXPECT_TRUE(d.traced("Error1"));
    EXPECT_FALSE(d.exists("adInterstitial"));
}

TEST(LocalAds, MalformedPublisherIdentifierIsCaughtByTheGuard) {
    TestPublish publish;
    publish.products(host_test::numberedRows(1));
    rt::testing::Driver d(publish.options());
    d.show(shell::makeShellRoot({.publisherId = "someone", .ads = "local"}));
    // No time has passed since show, so the bad identifier is met and traced while the shell is
    // being set up. The host must load all the same.
    EXPECT_TRUE(d.traced("publisher account identifier of the wrong form: someone"));
    d.advance(1000);
    EXPECT_FALSE(d.exists("adBanner"));
    EXPECT_TRUE(host_test::waitForTrace(d, "Shell Complete: "));
}

TEST(UnsupportedAds, DefaultServiceReportsUnsupportedAndCreatesNothing) {
    TestPublish publish;
    publish.products(host_test::numberedRows(1));
    rt::testing::Driver d(publish.options());
    d.show(shell::makeShellRoot({}));
    EXPECT_TRUE(d.traced("Adverts Supported:       false"));
    EXPECT_TRUE(d.traced("Adverts Version:         none"));
    d.advance(1000);
    EXPECT_FALSE(d.exists("adBanner"));
    EXPECT_FALSE(d.exists("adInterstitial"));
    EXPECT_TRUE(host_test::waitForTrace(d, "Shell Complete: "));
    shell::ads::UnsupportedAdsService service;
    // Creating an advert throws here, yet the shell above finished loading with the default
    // service, so its callers must ask for support first or catch the exception.
    EXPECT_THROW(service.createBannerView(), std::runtime_error);
    EXPECT_THROW(service.createInterstitial(), std::runtime_error);
}

}  // namespace
