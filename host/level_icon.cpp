/*
 * Builds a level card from vector art and child objects, leaving the caption, path and picture to
 * be filled in by the grid. The static art is recorded on first use and copied into each new icon.
 * Children are added from back to front: door background, picture holder, caption, button. A
 * loaded picture therefore covers the door, and the button receives presses over the whole card.
 */
#include "level_icon.h"

#include "artkit/buttons.h"
#include "artkit/palette.h"

namespace host {

namespace p = artkit::palette;

namespace {
constexpr double kPad = 7;
constexpr double kPictureW = LevelIcon::kWidth - 2 * kPad;  // 4:3, like the thumbnails
// 116 x 3 / 4 = 87, so a change to kPad or kWidth needs a new value here.
constexpr double kPictureH = 87;

rt::Graphics drawButton() {
    rt::Graphics g;
    // The whole card is the hit area; only the play badge is drawn.
    g.beginFill(p::white, 0);
    g.drawRoundRect(0, 0, LevelIcon::kWidth, LevelIcon::kHeight, 12);
    g.endFill();
    // The badge spans y 128 to 152, below the caption, which ends at 7 + 87 + 6 + 24 = 124.
    const double bw = 76, bh = 24, bx = (LevelIcon::kWidth - bw) / 2, by = 128;
    g.lineStyle(1.5, p::woodDark);
    g.beginFill(p::brass);
    g.drawRoundRect(bx, by, bw, bh, bh / 2);
    g.endFill();
    g.lineStyle();
    g.beginFill(p::ink);
    g.drawPolygon({{bx + 16, by + 6}, {bx + 16, by + 18}, {bx + 26, by + 12}});
    g.endFill();
    g.drawText(artkit::caption("PLAY", bx + 48, by + 4, 12, p::ink, true));
    return g;
}

rt::Graphics drawCard() {
    rt::Graphics g;
    // The shadow goes first and is shifted by (3, 5), so the paper hides it except along the right
    // and bottom edges.
    g.beginFill(p::black, 0.25);
    g.drawRoundRect(3, 5, LevelIcon::kWidth, LevelIcon::kHeight, 12);
    g.endFill();
    g.lineStyle(2, p::woodDark);
    g.beginFill(p::paper);
    g.drawRoundRect(0, 0, LevelIcon::kWidth, LevelIcon::kHeight, 12);
    g.endFill();
    return g;
}

rt::Graphics drawBackground() {
    rt::Graphics b;
    b.beginFill(p::tealDark);
    b.drawRect(0, 0, kPictureW, kPictureH);
    b.endFill();
    // A closed door: the room has no picture (yet).
    b.lineStyle(2, p::tealLight, 0.7);
    b.drawRoundRect(kPictureW / 2 - 18, 18, 36, kPictureH - 18, 6);
    b.lineStyle();
    b.beginFill(p::tealLight, 0.7);
    b.drawCircle(kPictureW / 2 + 10, 18 + (kPictureH - 18) / 2 + 4, 3);
    b.endFill();
    return b;
}

// The art every icon shares: drawn once, each icon's copy holds the same recording.
template <rt::Graphics (*Draw)()>
const rt::Graphics& once() {
    // Each Draw function gets its own instance of this template and so its own static, which lives
    // until the program ends.
    static const rt::Graphics art = Draw();
    return art;
}

}  // namespace

IconButton::IconButton() {
    graphics() = once<drawButton>();
    setHandCursor(true);
}

LevelIcon::LevelIcon() {
    graphics() = once<drawCard>();

    bg_ = rt::make<rt::Clip>();
    bg_->setName("Bg");
    bg_->setPosition(kPad, kPad);
    bg_->graphics() = once<drawBackground>();
    addChild(bg_);

    mc_ = rt::make<rt::Clip>();
    mc_->setName("Mc");
    mc_->setPosition(kPad, kPad);
    addChild(mc_);

    title_ = rt::make<rt::TextField>(kPictureW, 24);
    title_->setName("title_txt");
    title_->setPosition(kPad, kPad + kPictureH + 6);
    title_->setSize(15);
    title_->setBold(true);
    title_->setColor(p::ink);
    title_->setAlign(rt::TextField::Align::Center);
    addChild(title_);

    btn_ = rt::make<IconButton>();
    btn_->setName("Btn");
    addChild(btn_);
}

}  // namespace host
