#include "classbased/level_root.h"

#include "classbased/game_mc.h"
#include "classbased/validate.h"
#include "rt/runtime.h"
#include "rt/synth.h"
#include "rt/trace.h"

namespace classbased {

LevelRoot::LevelRoot(const LevelRules& rules)
    : rt::Clip(2), rules_(rules), data_(std::make_shared<Data>(rules.flags)) {
    const int game = gameFrame(), boot = restartFrame();
    const LevelRules* r = &rules_;
    auto data = data_;
    place({.name = "gameMc", .from = game, .to = game, .make = [this, r, data] {
               auto made = rt::make<GameMc>(*r, data);
               // The first controller is the level as loaded: check its names once.
               if (!validated_) {
                   validated_ = true;
                   faults_ = validate(*made);
                   for (const auto& f : faults_) rt::trace(f);
               }
               return made;
           }});
    // The restart frame holds no controller: coming here drops the old one, and going on to
    // the game frame makes a new one that starts on its StartScreen.
    addFrameScript(boot, [this, game] { gotoAndStop(game); });
    addFrameScript(game, [this] { stop(); });
}

GameMc* LevelRoot::gameMc() const {
    return child<GameMc>("gameMc");
}

int LevelRoot::gameFrame() const {
    return rules_.variants.restart == Restart::Root1 ? 2 : 1;
}
int LevelRoot::restartFrame() const {
    return rules_.variants.restart == Restart::Root1 ? 1 : 2;
}

rt::DisplayObjectPtr makeLevel(const LevelRules& rules) {
    rt::synth::registerLibrary(rt::runtime().mixer());
    return rt::make<LevelRoot>(rules);
}

LevelRoot* levelRootOf(const rt::DisplayObject& obj) {
    for (const rt::DisplayObject* o = &obj; o; o = o->parent())
        if (auto* root = dynamic_cast<const LevelRoot*>(o)) return const_cast<LevelRoot*>(root);
    return nullptr;
}

GameMc* gameOf(const rt::DisplayObject& obj) {
    if (auto* root = levelRootOf(obj)) return root->gameMc();
    return nullptr;
}

Data* dataOf(const rt::DisplayObject& obj) {
    if (auto* root = levelRootOf(obj)) return &root->data();
    return nullptr;
}

}  // namespace classbased
