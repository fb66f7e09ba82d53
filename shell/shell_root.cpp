/*
 * Runs adverts and host module side by side so that trouble with the first does not stop the
 * second. The frame script sets up the banner, then the interstitial, each guarded on its own, and
 * then starts the host load, whose result arrives as a complete or an ioError event. From then on
 * the work is driven by events: a loaded interstitial is shown, and an opened one asks for the
 * next. The clip must be held by a shared_ptr before its frame script runs, since its listeners
 * are built from weak pointers to it.
 */
#include "shell_root.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "ads/select_service.h"
#include "rt/runtime.h"
#include "rt/trace.h"

namespace shell {

namespace {

std::string padded(std::string label) {
    // Lines up the values: "Adverts Supported:" has 18 characters and gets 7 spaces, and a label
    // of 25 or more is left as it is.
    if (label.size() < 25) label.resize(25, ' ');
    return label;
}

// "[object MenuRoot]": the class name of the module's outermost clip, without namespaces.
std::string describe(const rt::DisplayObject& obj) {
    const char* mangled = typeid(obj).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Copied into a string before the buffer is freed; if demangling fails, the raw name is used.
    // A name such as shell::ShellRoot is then cut to ShellRoot.
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return "[object " + name + "]";
}

// Advertising calls may throw anywhere; a failure is traced and the shell goes on.
template <class Fn>
void guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        rt::trace(e.what());
    } catch (...) {
        rt::trace("advertising service failed");
    }
}

}  // namespace

ShellRoot::ShellRoot(ShellSettings settings) : settings_(std::move(settings)) {
    setName("shell");
    // A service handed in through the settings wins, and the mode is then not looked at.
    service_ = settings_.service ? settings_.service : ads::makeAdsService(settings_.ads);
    place({.name = "Cont", .from = 1, .to = 1, .make = [] { return rt::make<rt::Clip>(); }});
    addFrameScript(1, [this] { frameScript(); });
}

template <class Member>
rt::Listener ShellRoot::handler(Member member) {
    // Relies on shared ownership, so listeners are added from the frame script and not from the
    // constructor.
    std::weak_ptr<ShellRoot> self = std::static_pointer_cast<ShellRoot>(shared_from_this());
    return [self, member](rt::Event& e) {
        if (auto shell = self.lock()) ((*shell).*member)(e);
    };
}

void ShellRoot::frameScript() {
    stop();
    guarded([this] { setUpBanner(); });
    // The support question is asked inside the guard too, since it may throw like the other calls.
    guarded([this] {
        if (service_->interstitialsSupported()) setUpInterstitial();
    });
    stop();
    ShellMain_fun();
}

void ShellRoot::setUpBanner() {
    const bool supported = service_->isSupported();
    rt::trace(padded("Adverts Supported:") + (supported ? "true" : "false"));
    rt::trace(padded("Adverts Version:") + service_->version());
    // An unsupported service still gets its two trace lines, but none of the calls that would
    // throw. _adView then stays null.
    if (!supported || !service_->supportsAdMob()) return;
    // Comes before the banner is created: if the account is refused, the exception leaves here and
    // no banner exists, yet the interstitial is still tried.
    service_->initialiseAdMob(settings_.publisherId);
    _adView = service_->createBannerView();
    _adView->setAdUnitId(settings_.bannerUnitId);
    _adView->setAdSize(ads::AdSize::Banner);
    _adView->setPlacement(ads::VAlign::Top, ads::HAlign::Right);
    _adView->addEventListener(ads::ev::loaded, "adverts_receivedAdHandler",
                              handler(&ShellRoot::adverts_receivedAdHandler));
    _adView->addEventListener(ads::ev::error, "adverts_errorHandler",
                              handler(&ShellRoot::adverts_errorHandler));
    _adView->load(ads::AdRequest{});
    _adView->show();
    _adView->load(ads::AdRequest{});
}

void ShellRoot::setUpInterstitial() {
    interstitial = service_->createInterstitial();
    interstitial->setAdUnitId(settings_.interstitialUnitId);
    interstitial->addEventListener(ads::ev::loaded, "loadedHandler",
                                   handler(&ShellRoot::loadedHandler));
    interstitial->addEventListener(ads::ev::error, "errorHandler",
                                   handler(&ShellRoot::errorHandler));
    interstitial->load(ads::AdRequest{});
    interstitial->addEventListener(ads::ev::closed, "closedHandler",
                                   handler(&ShellRoot::closedHandler));
    interstitial->addEventListener(ads::ev::opened, "openedHandler",
                                   handler(&ShellRoot::openedHandler));
}

void ShellRoot::ShellMain_fun() {
    loaderPak = std::make_shared<rt::ContentLoader>();
    // Listeners first: a load that fails at once must still be heard.
    loaderPak->addEventListener(rt::ev::complete, "CompletePak_fun",
                                handler(&ShellRoot::CompletePak_fun));
    loaderPak->addEventListener(rt::ev::ioError, "ErrorPak_fun", handler(&ShellRoot::ErrorPak_fun));
    try {
        loaderPak->load(settings_.hostModule);
    } catch (const std::exception& e) {
        // An exception thrown by load itself is turned into the same event a later failure would
        // bring, so both end in one handler and one form of trace line.
        rt::Event failure;
        failure.type = rt::ev::ioError;
        failure.text = e.what();
        ErrorPak_fun(failure);
    }
}

void ShellRoot::CompletePak_fun(rt::Event&) {
    // Both listeners go whichever event came, so one load is reported once.
    loaderPak->removeEventListener(rt::ev::complete, "CompletePak_fun");
    loaderPak->removeEventListener(rt::ev::ioError, "ErrorPak_fun");
    rt::DisplayObjectPtr host = loaderPak->content();
    auto* cont = child<rt::Container>("Cont");
    if (!host || !cont) {
        rt::trace("Shell Error: the host module gave no clip");
        return;
    }
    cont->addChild(host);
    host->setPosition(0, 0);
    rt::trace("Shell Complete: " + describe(*host));
}

void ShellRoot::ErrorPak_fun(rt::Event& e) {
    if (loaderPak) {
        loaderPak->removeEventListener(rt::ev::complete, "CompletePak_fun");
        loaderPak->removeEventListener(rt::ev::ioError, "ErrorPak_fun");
    }
    rt::trace("Shell Error: [" + e.type + " " + e.text + "]");
}

void ShellRoot::adverts_receivedAdHandler(rt::Event&) {
    rt::trace("Ad Received");
}

void ShellRoot::adverts_errorHandler(rt::Event& e) {
    rt::trace("ERROR: " + e.text);
}

void ShellRoot::loadedHandler(rt::Event&) {
    guarded([this] {
        // With the local service a load may be answered while an advert is still open; show then
        // does nothing and the loaded one waits for the next loaded event.
        if (interstitial->isLoaded()) interstitial->show();
    });
}

void ShellRoot::errorHandler(rt::Event& e) {
    rt::trace("Error" + e.text);
}

void ShellRoot::requestInterstitial() {
    guarded([this] { interstitial->load(ads::AdRequest{}); });
}

void ShellRoot::openedHandler(rt::Event&) {
    // Asks for the next advert straight away, while this one is still open, and not only after the
    // first interval.
    requestInterstitial();
    // Never cleared: each opening adds one more reload that runs for the whole session.
    std::weak_ptr<ShellRoot> self = std::static_pointer_cast<ShellRoot>(shared_from_this());
    rt::setInterval(this, settings_.interstitialReloadMs, [self] {
        if (auto shell = self.lock()) shell->requestInterstitial();
    });
}

// Closing starts no load; the next one comes from the requests set going in openedHandler.
void ShellRoot::closedHandler(rt::Event&) {}

std::shared_ptr<rt::Clip> makeShellRoot(const ShellSettings& settings) {
    // rt::make provides the shared ownership that handler depends on, and the clip keeps its own
    // copy of the settings.
    return rt::make<ShellRoot>(settings);
}

}  // namespace shell
