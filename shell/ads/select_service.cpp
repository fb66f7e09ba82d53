/*
 * Compares the mode exactly, case included, so "Local" or an empty string gets the unsupported
 * service.
 */
#include "ads/select_service.h"

#include "ads/local_service.h"
#include "ads/unsupported_service.h"

namespace shell::ads {

std::shared_ptr<AdsService> makeAdsService(const std::string& mode) {
    if (mode == "local") return std::make_shared<LocalAdsService>();
    return std::make_shared<UnsupportedAdsService>();
}

}  // namespace shell::ads
