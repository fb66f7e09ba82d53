/*
 * Throws std::runtime_error naming the refused call, so callers ask isSupported first or catch it.
 * As refuse never returns, the create methods need no return statement.
 */
#include "ads/unsupported_service.h"

#include <stdexcept>

namespace shell::ads {

namespace {
[[noreturn]] void refuse(const char* what) {
    throw std::runtime_error(std::string("advertising service unsupported: ") + what);
}
}  // namespace

void UnsupportedAdsService::initialiseAdMob(const std::string&) {
    refuse("initialiseAdMob");
}
std::shared_ptr<BannerView> UnsupportedAdsService::createBannerView() {
    refuse("createBannerView");
}
std::shared_ptr<Interstitial> UnsupportedAdsService::createInterstitial() {
    refuse("createInterstitial");
}

}  // namespace shell::ads
