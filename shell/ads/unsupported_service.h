#pragma once
// The service on a machine without an advertising extension: it reports itself unsupported and
// refuses to create anything.
#include "ads/ads_service.h"

namespace shell::ads {

class UnsupportedAdsService : public AdsService {
  public:
    bool isSupported() const override { return false; }
    std::string version() const override { return "none"; }
    bool supportsAdMob() const override { return false; }
    void initialiseAdMob(const std::string& accountId) override;
    std::shared_ptr<BannerView> createBannerView() override;
    bool interstitialsSupported() const override { return false; }
    std::shared_ptr<Interstitial> createInterstitial() override;
};

}  // namespace shell::ads
