#pragma once
// The entry clip: sets up the adverts, then loads the host module into its container `Cont`
// and keeps it there for the life of the application.
#include <memory>
#include <string>

#include "ads/ads_service.h"
#include "rt/clip.h"
#include "rt/module.h"

namespace shell {

struct ShellSettings {
    // Placeholders of the network's forms; the real identifiers come from the command line.
    std::string publisherId = "pub-0000000000000000";
    std::string bannerUnitId = "ca-app-pub-0000000000000000/1000000001";
    std::string interstitialUnitId = "ca-app-pub-0000000000000000/1000000002";
    // Relative to the publish folder.
    std::string hostModule = "docMain.pak";
    double interstitialReloadMs = 300000;
    // "none" (this machine's unsupported service) or "local" (the stand-in).
    std::string ads = "none";
    // Used instead of `ads` when set (tests).
    std::shared_ptr<ads::AdsService> service;
};

class ShellRoot : public rt::Clip {
  public:
    explicit ShellRoot(ShellSettings settings);

    void ShellMain_fun();
    void CompletePak_fun(rt::Event& e);
    void ErrorPak_fun(rt::Event& e);
    void adverts_receivedAdHandler(rt::Event& e);
    void adverts_errorHandler(rt::Event& e);
    void loadedHandler(rt::Event& e);
    void errorHandler(rt::Event& e);
    void openedHandler(rt::Event& e);
    void closedHandler(rt::Event& e);

    const std::shared_ptr<ads::BannerView>& adView() const { return _adView; }
    const std::shared_ptr<ads::Interstitial>& interstitialAd() const { return interstitial; }
    const std::shared_ptr<rt::ContentLoader>& hostLoader() const { return loaderPak; }

  private:
    void frameScript();
    void setUpBanner();
    void setUpInterstitial();
    void requestInterstitial();
    // Runs fn as a member of this shell while the shell lives.
    template <class Member>
    rt::Listener handler(Member member);

    ShellSettings settings_;
    std::shared_ptr<ads::AdsService> service_;
    std::shared_ptr<ads::BannerView> _adView;
    std::shared_ptr<ads::Interstitial> interstitial;
    std::shared_ptr<rt::ContentLoader> loaderPak;
};

std::shared_ptr<rt::Clip> makeShellRoot(const ShellSettings& settings);

}  // namespace shell
