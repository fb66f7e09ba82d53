/*
 * Holds the game's flags and settings, shared with the controller. The constructor fixes the set
 * of flag names; later calls change values but add no name. The controller is reached through the
 * weak stageIns, which startScreen sets, so input switching does nothing while no controller
 * lives.
 */
#include "classbased/data.h"

#include "classbased/game_mc.h"
#include "rt/trace.h"

namespace classbased {

Data::Data(const std::vector<std::string>& flagNames) {
    for (const auto& name : flagNames) flags_.emplace(name, false);
}

void Data::enablefalse() {
    if (auto game = stageIns.lock()) {
        game->setMouseEnabled(false);
        game->setMouseChildren(false);
    }
}

void Data::enabletrue() {
    if (auto game = stageIns.lock()) {
        game->setMouseEnabled(true);
        game->setMouseChildren(true);
    }
}

// Input counts as on when there is no controller, and as off when either mouse switch is off.
bool Data::inputOn() const {
    auto game = stageIns.lock();
    return !game || (game->mouseEnabled() && game->mouseChildren());
}

// Flags go back to false but stay declared. gsound and stageIns are left as they are.
void Data::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    timeCount = 0;
    langvar = 1;
    currentlabel = "main1";
    for (auto& [name, value] : flags_) value = false;
}

bool Data::flag(std::string_view name) const {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        rt::trace("Data: unknown flag \"" + std::string(name) + "\"");
        return false;
    }
    return it->second;
}

void Data::setFlag(std::string_view name, bool value) {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        rt::trace("Data: unknown flag \"" + std::string(name) + "\"");
        return;
    }
    it->second = value;
}

bool Data::declared(std::string_view name) const {
    return flags_.count(name) != 0;
}

}  // namespace classbased
