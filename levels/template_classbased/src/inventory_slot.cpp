/*
 * Draws the item pictures once and shares them between two clips whose frame number is the item
 * number. Containermc is a bar slot that shows the picture fitted onto a tile, and TweenMc is the
 * bare picture that flies into the bar. Sending either one to frame n therefore shows item n.
 */
#include "classbased/inventory_slot.h"

#include <algorithm>

#include "artkit/palette.h"
#include "rt/shape.h"

namespace classbased {

namespace pal = artkit::palette;

ItemPictures::ItemPictures(ItemArt art, int count) {
    // One entry more than the item count, because items start at 1 and entry 0 stays blank. A
    // count of 3 gives entries 0 to 3 and calls art for 1, 2 and 3.
    pictures_.resize(std::max(count, 0) + 1);
    for (int n = 0; n <= count; ++n) {
        auto g = std::make_shared<rt::Graphics>();
        if (art && n > 0) art(n, *g);
        pictures_[n] = g;
    }
}

std::shared_ptr<const rt::Graphics> ItemPictures::picture(int n) const {
    // Unknown numbers get the blank entry, so callers need no range check.
    if (n < 0 || n >= static_cast<int>(pictures_.size())) return pictures_.front();
    return pictures_[n];
}

namespace {
// An item's picture on its tile: shrunk and centred when it would reach past the tile's rim.
rt::DisplayObjectPtr onTile(const rt::Graphics& picture) {
    constexpr double kRoom = Containermc::kTile - 8;
    auto shape = rt::make<rt::Shape>(picture);
    rt::Rect b = picture.bounds();
    if (b.empty()) return shape;
    const rt::Rect room{-kRoom / 2, -kRoom / 2, kRoom, kRoom};
    if (b.x >= room.x && b.y >= room.y && b.right() <= room.right() && b.bottom() <= room.bottom())
        return shape;
    // Fits the longer side and never enlarges. In a room of 60, a picture 120 by 40 gets scale
    // 0.5; one that is small but off centre keeps scale 1 and is only moved.
    double scale = std::min(1.0, kRoom / std::max(b.width, b.height));
    shape->setScale(scale);
    // The offset is scaled too, because the shape scales about its own origin. This puts the
    // middle of the picture at 0, 0.
    shape->setPosition(-(b.x + b.width / 2) * scale, -(b.y + b.height / 2) * scale);
    return shape;
}

// The tile behind a held item: it gives every slot the same box for hovering and drops.
std::shared_ptr<const rt::Graphics> tile() {
    auto g = std::make_shared<rt::Graphics>();
    const double h = Containermc::kTile / 2;
    g->lineStyle(2, pal::brassLight);
    g->beginLinearFill({{0, pal::paper}, {1, 0xE2D3B0}}, 0, -h, 0, h);
    g->drawRoundRect(-h, -h, 2 * h, 2 * h, 10);
    g->endFill();
    g->lineStyle();
    return g;
}
}  // namespace

Containermc::Containermc(std::shared_ptr<const ItemPictures> pictures)
    : rt::Clip(std::max(1, pictures ? pictures->count() : 1)) {
    // One tile drawing serves all the frames.
    auto back = tile();
    for (int n = 1; n <= totalFrames(); ++n) {
        auto pic = pictures ? pictures->picture(n) : nullptr;
        place(n, n, "ob", [back, pic] {
            auto c = rt::make<rt::Clip>();
            c->addChild(rt::make<rt::Shape>(*back));
            if (pic) c->addChild(onTile(*pic));
            return c;
        });
    }
    addFrameScript(1, [this] { stop(); });
    stop();
    // The held item stays on its tile.
    setLayoutRole(rt::LayoutRole::Frame, {-kTile / 2, -kTile / 2, kTile, kTile});
}

// Has no tile and does no fitting: the picture keeps its drawn size, and clickFunction shrinks it
// during the flight.
TweenMc::TweenMc(std::shared_ptr<const ItemPictures> pictures)
    : rt::Clip(std::max(1, pictures ? pictures->count() : 1)) {
    for (int n = 1; n <= totalFrames(); ++n) {
        auto pic = pictures ? pictures->picture(n) : nullptr;
        if (pic) place(n, n, "ob", [pic] { return rt::make<rt::Shape>(*pic); });
    }
    stop();
    setLayoutRole(rt::LayoutRole::Cover);  // flies over the scene into the bar
}

}  // namespace classbased
