#pragma once
// `--ads local`: a stand-in service that needs no network. The banner is drawn at the top right
// of the stage; an interstitial is a full-stage overlay with a close button. Loads answer after a
// short delay: loaded, or error 1 when the ad-unit identifier is not of the network's form.
#include <memory>
#include <string>

#include "ads/ads_service.h"
#include "rt/clip.h"

namespace shell::ads {

// "ca-app-pub-" + 16 digits + "/" + 10 digits.
bool isAdUnitId(const std::string& id);
// "pub-" + 16 digits.
bool isPublisherId(const std::string& id);

inline constexpr int kInvalidRequest = 1;
inline constexpr double kLocalLoadMs = 300;

class LocalBannerView : public BannerView {
  public:
    LocalBannerView();
    void setAdUnitId(const std::string& id) override { unitId_ = id; }
    void setAdSize(AdSize size) override {}
    void setPlacement(VAlign vertical, HAlign horizontal) override;
    void load(const AdRequest& request) override;
    void show() override;
    rt::Clip& art() { return *art_; }

  private:
    void draw();
    std::shared_ptr<rt::Clip> art_;
    std::string unitId_;
    VAlign vertical_ = VAlign::Top;
    HAlign horizontal_ = HAlign::Right;
    int served_ = 0;
};

class LocalInterstitial : public Interstitial {
  public:
    LocalInterstitial();
    void setAdUnitId(const std::string& id) override { unitId_ = id; }
    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    // Shows a loaded advert; does nothing while one is open or none is loaded.
    void show() override;
    bool isOpen() const { return overlay_->parent() != nullptr; }

  private:
    void close();
    std::shared_ptr<rt::Clip> overlay_;
    std::string unitId_;
    bool loaded_ = false;
};

class LocalAdsService : public AdsService {
  public:
    bool isSupported() const override { return true; }
    std::string version() const override { return "local 1.0"; }
    bool supportsAdMob() const override { return true; }
    // Throws std::invalid_argument for an identifier not of the publisher form.
    void initialiseAdMob(const std::string& accountId) override;
    std::shared_ptr<BannerView> createBannerView() override;
    bool interstitialsSupported() const override { return true; }
    std::shared_ptr<Interstitial> createInterstitial() override;
};

}  // namespace shell::ads
