#pragma once
// The advertising service as the shell sees it: one banner view and interstitials, with their
// events. Services may throw from any call; the shell guards every call it makes.
#include <memory>
#include <string>

#include "rt/event.h"
#include "rt/event_dispatcher.h"

namespace shell::ads {

// Event types raised by views and interstitials. An error event carries its code in `text`.
namespace ev {
inline constexpr const char* loaded = "loaded";
inline constexpr const char* error = "error";
inline constexpr const char* opened = "opened";
inline constexpr const char* closed = "closed";
}  // namespace ev

// An advert request without targeting: the only kind the shell sends.
struct AdRequest {};

enum class AdSize { Banner };  // the standard banner, 320 x 50
enum class VAlign { Top, Bottom };
enum class HAlign { Left, Right };

class BannerView : public rt::EventDispatcher {
  public:
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void setAdSize(AdSize size) = 0;
    virtual void setPlacement(VAlign vertical, HAlign horizontal) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
};

class Interstitial : public rt::EventDispatcher {
  public:
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdsService {
  public:
    virtual ~AdsService() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual bool supportsAdMob() const = 0;
    virtual void initialiseAdMob(const std::string& accountId) = 0;
    virtual std::shared_ptr<BannerView> createBannerView() = 0;
    virtual bool interstitialsSupported() const = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
};

// Raises an error event with its code on a view or an interstitial.
void raiseError(rt::EventDispatcher& source, int code);
void raise(rt::EventDispatcher& source, const char* type);

}  // namespace shell::ads
