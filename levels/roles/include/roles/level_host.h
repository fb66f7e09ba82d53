#pragma once
// What a role written once for both templates asks of its level's controller. Each template's
// controller answers it (classbased::GameMc, timeline::LevelTimeline through an adapter), and
// each template has a finder that a role calls from its frame scripts.
#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace roles {

class LevelHost {
  public:
    virtual ~LevelHost() = default;

    // --- flags, by their declared names ---
    virtual bool flag(std::string_view name) const = 0;
    virtual void setFlag(std::string_view name, bool value) = 0;

    // --- items, by the template's item id ("i12" class-based, the board item's name timeline) ---
    // The player takes `item`: it joins the bar or board and `takenFlag` is set. False when
    // there is no room for it (nothing changes then).
    virtual bool collect(std::string_view item, std::string_view takenFlag) = 0;
    // Offers a held item again (true) or takes it out of reach (false), without its flags.
    virtual void offer(std::string_view item, bool shown) = 0;

    // --- the rest ---
    // Off while a role animates; every click of the level is ignored until it is on again.
    virtual void setInput(bool on) = 0;
    // A library sound by name, as the level's effects play it.
    virtual void playSound(std::string_view name) = 0;
    // The level is won: the controller stops its clock and sound and shows its end screen.
    virtual void endLevel() = 0;
};

// The host of the level `obj` stands in; empty when it stands in none. Each template gives one.
using HostFinder = std::shared_ptr<LevelHost> (*)(const rt::DisplayObject& obj);

}  // namespace roles
