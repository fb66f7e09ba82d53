#pragma once
// The level's state record: sound settings, seconds played, language, last recorded scene,
// the input switch of the controller and the level's flags by name. One per loaded module,
// owned by the level's outermost clip and reached by every clip through it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rt/ref.h"

namespace classbased {

class GameMc;

class Data {
  public:
    explicit Data(const std::vector<std::string>& flagNames);

    // Core fields, in the record's order.
    std::string gsound;        // the music's library name once it has been created
    rt::Ref<GameMc> stageIns;  // the controller whose input the switch turns off and on
    double volumse = 1;
    bool bgsoundon = false;
    bool effctsound = false;
    int32_t timeCount = 0;
    int langvar = 1;
    std::string currentlabel = "main1";

    // Pointer input to `stageIns` and everything on it: one on/off state, not a count.
    void enablefalse();
    void enabletrue();
    bool inputOn() const;

    // Back to the load values for a new game; gsound and stageIns stay.
    void resets();

    // Flags by name. An unknown name traces "unknown flag" and reads false.
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool value = true);
    bool declared(std::string_view name) const;
    const std::map<std::string, bool, std::less<>>& flags() const { return flags_; }

  private:
    std::map<std::string, bool, std::less<>> flags_;
};

}  // namespace classbased
