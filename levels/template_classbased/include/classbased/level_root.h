#pragma once
// The outermost clip of a class-based level module. It owns the level's Data for as long as
// the module is loaded and holds the controller `gameMc` on its game frame; its other frame is
// the restart frame, which leads straight back to the game frame with a new controller.
#include <memory>
#include <string>
#include <vector>

#include "classbased/data.h"
#include "classbased/level_rules.h"
#include "rt/clip.h"

namespace classbased {

class GameMc;

class LevelRoot : public rt::Clip {
  public:
    explicit LevelRoot(const LevelRules& rules);

    Data& data() { return *data_; }
    GameMc* gameMc() const;
    const LevelRules& rules() const { return rules_; }
    // The frame that holds gameMc, and the one play again sends the root to.
    int gameFrame() const;
    int restartFrame() const;
    // What `validate` found when the level loaded.
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    const LevelRules& rules_;
    std::shared_ptr<Data> data_;
    bool validated_ = false;
    std::vector<std::string> faults_;
};

// The module factory's body: a new LevelRoot (and the library sounds registered).
rt::DisplayObjectPtr makeLevel(const LevelRules& rules);

// What every clip of the level reaches: the nearest LevelRoot above it, its gameMc and Data.
LevelRoot* levelRootOf(const rt::DisplayObject& obj);
GameMc* gameOf(const rt::DisplayObject& obj);
Data* dataOf(const rt::DisplayObject& obj);

}  // namespace classbased
