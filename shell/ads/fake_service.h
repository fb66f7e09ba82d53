#pragma once
// A scriptable advertising service for tests: answers as configured, throws where told, records
// every call, and lets the test raise the views' events.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/ads_service.h"

namespace shell::ads {

class FakeAdsService;

class FakeBannerView : public BannerView {
  public:
    explicit FakeBannerView(FakeAdsService& service) : service_(&service) {}
    void setAdUnitId(const std::string& id) override;
    void setAdSize(AdSize size) override;
    void setPlacement(VAlign vertical, HAlign horizontal) override;
    void load(const AdRequest& request) override;
    void show() override;

    std::string adUnitId;
    int loads = 0;
    bool shown = false;

  private:
    FakeAdsService* service_;
};

class FakeInterstitial : public Interstitial {
  public:
    explicit FakeInterstitial(FakeAdsService& service) : service_(&service) {}
    void setAdUnitId(const std::string& id) override;
    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded; }
    void show() override;

    std::string adUnitId;
    int loads = 0;
    int shows = 0;
    bool loaded = false;

  private:
    FakeAdsService* service_;
};

class FakeAdsService : public AdsService {
  public:
    bool supported = true;
    bool adMob = true;
    bool interstitials = true;
    std::string versionText = "4.2.0";
    // Names of calls that throw ("createBannerView", "banner.load", "interstitial.load", ...).
    std::set<std::string> throwOn;
    // Every call in order, with its argument where it has one ("initialiseAdMob pub-...").
    mutable std::vector<std::string> calls;

    std::shared_ptr<FakeBannerView> banner;
    std::shared_ptr<FakeInterstitial> interstitial;

    bool isSupported() const override;
    std::string version() const override;
    bool supportsAdMob() const override;
    void initialiseAdMob(const std::string& accountId) override;
    std::shared_ptr<BannerView> createBannerView() override;
    bool interstitialsSupported() const override;
    std::shared_ptr<Interstitial> createInterstitial() override;

    // Records the call and throws when it is listed in throwOn.
    void record(const std::string& name, const std::string& argument = {}) const;
};

}  // namespace shell::ads
