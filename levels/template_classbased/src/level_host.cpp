/*
 * Lets role objects drive a level through the roles::LevelHost interface, passing each call on to
 * GameMc and its Data. Items arrive as text ids and are turned into item numbers here; an id that
 * is not in the level changes nothing.
 */
#include "classbased/level_host.h"

#include <string>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"

namespace classbased {

namespace {

class GameMcHost final : public roles::LevelHost {
  public:
    explicit GameMcHost(GameMc& game) : game_(game) {}

    bool flag(std::string_view name) const override { return game_.data().flag(name); }
    void setFlag(std::string_view name, bool value) override { game_.data().setFlag(name, value); }
    bool collect(std::string_view item, std::string_view takenFlag) override {
        int n = itemNumber(item);
        // False for an unknown id as well as for a full bar, where clickFunction starts no flight.
        return n > 0 && game_.clickFunction(n, std::string(takenFlag));
    }
    void offer(std::string_view item, bool shown) override {
        int n = itemNumber(item);
        if (n == 0) return;
        if (shown)
            game_.visibletrue(n);
        else
            game_.visiblefalse(n);
    }
    void setInput(bool on) override {
        if (on)
            game_.data().enabletrue();
        else
            game_.data().enablefalse();
    }
    void playSound(std::string_view name) override { game_.playsound(std::string(name)); }
    void endLevel() override {
        // Input may still be off when a level ends, so it is turned on first.
        game_.data().enabletrue();
        game_.endLevel();
    }

  private:
    // 0 for an id that names no item of the level.
    int itemNumber(std::string_view item) const {
        int n = slotNumber(std::string(item));
        return n < static_cast<int>(game_.rules().itemNames.size()) ? n : 0;
    }
    GameMc& game_;
};

}  // namespace

std::unique_ptr<roles::LevelHost> makeLevelHost(GameMc& game) {
    return std::make_unique<GameMcHost>(game);
}

std::shared_ptr<roles::LevelHost> levelHost(const rt::DisplayObject& obj) {
    GameMc* game = gameOf(obj);
    if (!game) return nullptr;
    auto owner = game->weak_from_this().lock();
    if (!owner) return nullptr;
    // The returned pointer shares ownership of the GameMc while pointing at its host. The host
    // refers back to the game, so holding it keeps both alive.
    return {owner, &game->host()};
}

}  // namespace classbased
