/*
 * Presents the LevelTimeline above a display object as a roles::LevelHost, passing flag, item,
 * input and sound calls on to it. levelHost gives null if no level is found up the parent chain or
 * if no shared_ptr owns it.
 */
#include "timeline/level_host_adapter.h"

#include <string>

#include <rt/runtime.h>

#include "timeline/level_timeline.h"

namespace timeline {

namespace {

// Flags in LevelFlags, items by their board names, input through the controller's switches.
class LevelTimelineHost final : public roles::LevelHost {
  public:
    explicit LevelTimelineHost(std::shared_ptr<LevelTimeline> lt) : lt_(std::move(lt)) {}

    bool flag(std::string_view name) const override { return lt_->flag(name); }
    void setFlag(std::string_view name, bool value) override { lt_->setFlag(name, value); }
    // Shows the item and sets its flag. With an empty takenFlag the name is built from the item,
    // so "key" sets "key_taken". If the board lacks the item, false comes back before any flag is
    // touched.
    bool collect(std::string_view item, std::string_view takenFlag) override {
        BoardItem* onBoard = lt_->boardItem(item);
        if (!onBoard) return false;
        onBoard->setVisible(true);
        lt_->setFlag(takenFlag.empty() ? std::string(item) + "_taken" : takenFlag, true);
        return true;
    }
    void offer(std::string_view item, bool shown) override {
        if (BoardItem* onBoard = lt_->boardItem(item)) onBoard->setVisible(shown);
    }
    void setInput(bool on) override {
        lt_->setMouseEnabled(on);
        lt_->setMouseChildren(on);
    }
    void playSound(std::string_view name) override { rt::playSound(std::string(name)); }
    void endLevel() override { lt_->removeAllFun(); }

  private:
    // Owning, so the level stays alive for as long as this host is held.
    std::shared_ptr<LevelTimeline> lt_;
};

}  // namespace

std::shared_ptr<roles::LevelHost> levelHost(const rt::DisplayObject& obj) {
    LevelTimeline* lt = controllerOf(&obj);
    if (!lt) return nullptr;
    auto owner = std::static_pointer_cast<LevelTimeline>(lt->weak_from_this().lock());
    if (!owner) return nullptr;
    return std::make_shared<LevelTimelineHost>(std::move(owner));
}

}  // namespace timeline
