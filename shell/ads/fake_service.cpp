/*
 * Stands in for the advertising service by logging calls and, where asked, throwing from them. The
 * methods here go through record before doing anything else, so a call set to fail is logged but
 * changes no state.
 */
#include "ads/fake_service.h"

#include <stdexcept>

namespace shell::ads {

void FakeAdsService::record(const std::string& name, const std::string& argument) const {
    // Logged before the throw, so failed calls show up too. The argument is joined to the log
    // entry only; throwOn matches the bare name.
    calls.push_back(argument.empty() ? name : name + " " + argument);
    if (throwOn.count(name)) throw std::runtime_error("fake advertising failure in " + name);
}

bool FakeAdsService::isSupported() const {
    record("isSupported");
    return supported;
}
std::string FakeAdsService::version() const {
    record("version");
    return versionText;
}
bool FakeAdsService::supportsAdMob() const {
    record("supportsAdMob");
    return adMob;
}
void FakeAdsService::initialiseAdMob(const std::string& accountId) {
    record("initialiseAdMob", accountId);
}
std::shared_ptr<BannerView> FakeAdsService::createBannerView() {
    record("createBannerView");
    // Keeps just the latest view: a second call replaces it, while a throw above leaves the
    // earlier one.
    banner = std::make_shared<FakeBannerView>(*this);
    return banner;
}
bool FakeAdsService::interstitialsSupported() const {
    record("interstitialsSupported");
    return interstitials;
}
std::shared_ptr<Interstitial> FakeAdsService::createInterstitial() {
    record("createInterstitial");
    interstitial = std::make_shared<FakeInterstitial>(*this);
    return interstitial;
}

void FakeBannerView::setAdUnitId(const std::string& id) {
    service_->record("banner.setAdUnitId", id);
    adUnitId = id;
}
void FakeBannerView::setAdSize(AdSize) {
    service_->record("banner.setAdSize");
}
void FakeBannerView::setPlacement(VAlign vertical, HAlign horizontal) {
    // Vertical comes first: Top with Right logs "banner.setPlacement top right".
    service_->record("banner.setPlacement",
                     std::string(vertical == VAlign::Top ? "top" : "bottom") + " " +
                         (horizontal == HAlign::Right ? "right" : "left"));
}
void FakeBannerView::load(const AdRequest&) {
    service_->record("banner.load");
    // Counts loads that did not throw; no loaded event is raised here.
    ++loads;
}
void FakeBannerView::show() {
    service_->record("banner.show");
    shown = true;
}

void FakeInterstitial::setAdUnitId(const std::string& id) {
    service_->record("interstitial.setAdUnitId", id);
    adUnitId = id;
}
void FakeInterstitial::load(const AdRequest&) {
    service_->record("interstitial.load");
    ++loads;
}
void FakeInterstitial::show() {
    service_->record("interstitial.show");
    // Counts up whether or not a load came first.
    ++shows;
}

}  // namespace shell::ads
