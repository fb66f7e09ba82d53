#pragma once
#include <memory>
#include <string>

#include "ads/ads_service.h"

namespace shell::ads {

// "local" gives the stand-in; anything else the service of this machine, which has no
// advertising extension and reports itself unsupported.
std::shared_ptr<AdsService> makeAdsService(const std::string& mode);

}  // namespace shell::ads
