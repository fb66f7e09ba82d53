#pragma once
// The inventory's slot clip `containermc` and the flying copy `tweenMc`: frame N shows item N.
#include <memory>
#include <string>
#include <vector>

#include "classbased/level_rules.h"
#include "rt/clip.h"

namespace classbased {

// The pictures of a level's items, drawn once per load and shared by every slot.
class ItemPictures {
  public:
    ItemPictures(ItemArt art, int count);
    int count() const { return static_cast<int>(pictures_.size()) - 1; }
    // Item n's picture (an empty drawing for an unknown number).
    std::shared_ptr<const rt::Graphics> picture(int n) const;

  private:
    std::vector<std::shared_ptr<const rt::Graphics>> pictures_;
};

class Containermc : public rt::Clip {
  public:
    static constexpr double kTile = 64;
    explicit Containermc(std::shared_ptr<const ItemPictures> pictures);
    // The ItemId of the item the slot shows.
    std::string strName;
};

class TweenMc : public rt::Clip {
  public:
    explicit TweenMc(std::shared_ptr<const ItemPictures> pictures);
};

}  // namespace classbased
