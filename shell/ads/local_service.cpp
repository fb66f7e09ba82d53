/*
 * Plays both kinds of advert with drawn clips and timers instead of a network. A load only starts
 * a timer; when it fires, the ad-unit identifier is checked and a loaded or error event is raised,
 * so listeners hear the answer after load has returned. The banner can be shown before any load is
 * answered, while the interstitial opens only after one has succeeded, and opening uses that load
 * up. Timer and click callbacks hold weak pointers, so they do not keep an advert alive.
 */
#include "ads/local_service.h"

#include <cctype>
#include <stdexcept>

#include "rt/runtime.h"
#include "rt/stage.h"

namespace shell::ads {

namespace {

constexpr uint32_t kInk = 0x2B2118;
constexpr uint32_t kPaper = 0xF3E9D2;
constexpr uint32_t kTeal = 0x1F5F6B;
constexpr uint32_t kTealDark = 0x123C44;
constexpr uint32_t kBrass = 0xD9A441;
constexpr double kBannerW = 320, kBannerH = 50;

bool digits(const std::string& s, size_t from, size_t count) {
    // Checked first, so the loop cannot read past the end of a short string.
    if (s.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

rt::TextCmd text(std::string s, double x, double y, double size, uint32_t color, bool bold,
                 int align = 1) {
    return {.text = std::move(s),
            .x = x,
            .y = y,
            .size = size,
            .color = color,
            .bold = bold,
            .align = align};
}

// Needs the object to be owned by a shared_ptr already, which the create methods see to with
// make_shared; it cannot be used from a constructor.
template <class T>
std::weak_ptr<T> weakSelf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}

}  // namespace

bool isPublisherId(const std::string& id) {
    const std::string prefix = "pub-";
    return id.size() == prefix.size() + 16 && id.compare(0, prefix.size(), prefix) == 0 &&
           digits(id, prefix.size(), 16);
}

bool isAdUnitId(const std::string& id) {
    const std::string prefix = "ca-app-pub-";
    // The prefix has 11 characters, so the slash sits at index 11 + 16 = 27 and a whole identifier
    // is 27 + 1 + 10 = 38 long.
    const size_t slash = prefix.size() + 16;
    return id.size() == slash + 1 + 10 && id.compare(0, prefix.size(), prefix) == 0 &&
           digits(id, prefix.size(), 16) && id[slash] == '/' && digits(id, slash + 1, 10);
}

// --- banner ---

LocalBannerView::LocalBannerView() : art_(rt::make<rt::Clip>()) {
    art_->setName("adBanner");
    art_->setMouseChildren(false);
    draw();
}

void LocalBannerView::setPlacement(VAlign vertical, HAlign horizontal) {
    vertical_ = vertical;
    horizontal_ = horizontal;
}

void LocalBannerView::draw() {
    rt::Graphics& g = art_->graphics();
    // Every redraw starts empty, otherwise the new text would be painted over the old.
    g.clear();
    g.lineStyle(2, kBrass);
    g.beginFill(kTeal);
    g.drawRect(1, 1, kBannerW - 2, kBannerH - 2);
    g.endFill();
    g.lineStyle();
    if (served_ == 0) {
        g.drawText(text("Advert loading...", kBannerW / 2, 16, 13, kPaper, false));
    } else {
        g.drawText(text("ADVERT", kBannerW / 2, 6, 11, kBrass, true));
        g.drawText(text("Local stand-in banner #" + std::to_string(served_), kBannerW / 2, 24, 14,
                        kPaper, false));
    }
}

void LocalBannerView::load(const AdRequest&) {
    auto self = weakSelf(this);
    // The identifier is read when the timer fires, not here, so one set within the delay still
    // counts. Each load has its own timer and is answered separately.
    rt::setTimeout(art_.get(), kLocalLoadMs, [self] {
        auto view = self.lock();
        if (!view) return;
        if (!isAdUnitId(view->unitId_)) {
            raiseError(*view, kInvalidRequest);
            return;
        }
        // Counted and redrawn before the event, so a listener finds the banner already up to date.
        // A refused load leaves both count and picture alone.
        ++view->served_;
        view->draw();
        raise(*view, ev::loaded);
    });
}

void LocalBannerView::show() {
    // Placement is read only here, so setPlacement after show moves nothing until the next show.
    // Anything but Right goes to the left edge, and anything but Top to the bottom.
    const double x = horizontal_ == HAlign::Right ? rt::Stage::kWidth - kBannerW : 0;
    const double y = vertical_ == VAlign::Top ? 0 : rt::Stage::kHeight - kBannerH;
    art_->setPosition(x, y);
    rt::runtime().stage().addChild(art_);
}

// --- interstitial ---

LocalInterstitial::LocalInterstitial() : overlay_(rt::make<rt::Clip>()) {
    overlay_->setName("adInterstitial");
    rt::Graphics& g = overlay_->graphics();
    g.beginFill(0x000000, 0.75);
    g.drawRect(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
    g.endFill();
    g.lineStyle(3, kBrass);
    g.beginFill(kTealDark);
    g.drawRoundRect(170, 100, 460, 280, 18);
    g.endFill();
    g.lineStyle();
    g.drawText(text("ADVERTISEMENT", 400, 130, 16, kBrass, true));
    g.drawText(text("Local stand-in interstitial", 400, 210, 22, kPaper, true));
    g.drawText(text("Close it with the button at the top right.", 400, 260, 14, kPaper, false));

    auto close = rt::make<rt::Clip>();
    close->setName("close_btn");
    close->setHandCursor(true);
    // The circle spans 28 units from here, 592 to 620 across and 110 to 138 down, which leaves 10
    // to the panel's right edge at 630 and to its top at 100.
    close->setPosition(592, 110);
    rt::Graphics& c = close->graphics();
    c.lineStyle(2, kInk);
    c.beginFill(kPaper);
    c.drawCircle(14, 14, 14);
    c.endFill();
    c.lineStyle(3, kInk);
    c.moveTo(8, 8);
    c.lineTo(20, 20);
    c.moveTo(20, 8);
    c.lineTo(8, 20);
    overlay_->addChild(close);
}

void LocalInterstitial::load(const AdRequest&) {
    auto self = weakSelf(this);
    rt::setTimeout(overlay_.get(), kLocalLoadMs, [self] {
        auto ad = self.lock();
        if (!ad) return;
        if (!isAdUnitId(ad->unitId_)) {
            raiseError(*ad, kInvalidRequest);
            return;
        }
        ad->loaded_ = true;
        raise(*ad, ev::loaded);
    });
}

void LocalInterstitial::show() {
    if (!loaded_ || isOpen()) return;
    // Spent before the opened event, since a listener may ask for the next load from there. If
    // that load is answered while the overlay is still up, loaded_ stays true for a later show.
    loaded_ = false;
    auto self = weakSelf(this);
    overlay_->getChildByName("close_btn")
        ->addEventListener(rt::ev::click, "close", [self](rt::Event&) {
            if (auto ad = self.lock()) ad->close();
        });
    rt::runtime().stage().addChild(overlay_);
    raise(*this, ev::opened);
}

void LocalInterstitial::close() {
    if (!isOpen()) return;
    overlay_->getChildByName("close_btn")->removeEventListener(rt::ev::click, "close");
    // Leaving the stage is what makes isOpen false, so it comes before the closed event.
    rt::runtime().stage().removeChild(overlay_.get());
    raise(*this, ev::closed);
}

// --- service ---

void LocalAdsService::initialiseAdMob(const std::string& accountId) {
    if (!isPublisherId(accountId))
        throw std::invalid_argument("publisher account identifier of the wrong form: " + accountId);
}

std::shared_ptr<BannerView> LocalAdsService::createBannerView() {
    return std::make_shared<LocalBannerView>();
}

std::shared_ptr<Interstitial> LocalAdsService::createInterstitial() {
    return std::make_shared<LocalInterstitial>();
}

}  // namespace shell::ads
