#pragma once
// The class-based controller as the host of roles written once for both templates.
#include <memory>

#include "roles/level_host.h"

namespace rt {
class DisplayObject;
}

namespace classbased {

class GameMc;

// GameMc's answers: flags in Data, items by ItemId "i<N>", input through Data's switch.
std::unique_ptr<roles::LevelHost> makeLevelHost(GameMc& game);

// The host of the level `obj` stands in (its gameMc's); empty outside a level.
std::shared_ptr<roles::LevelHost> levelHost(const rt::DisplayObject& obj);

}  // namespace classbased
