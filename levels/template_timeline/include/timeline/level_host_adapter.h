#pragma once
// The timeline controller as the host of roles written once for both templates.
#include <memory>

#include "roles/level_host.h"

namespace rt {
class DisplayObject;
}

namespace timeline {

// The host of the level `obj` stands in (its LevelTimeline's); empty outside a level.
std::shared_ptr<roles::LevelHost> levelHost(const rt::DisplayObject& obj);

}  // namespace timeline
