/*
 * Draws the template's buttons and hotspots and sets how they answer the pointer. Each constructor
 * turns mouse children off, so a click reports the control itself, not a part of it. Listeners are
 * attached elsewhere, by the controller's screens. A Hotspot settles its hand cursor in a frame
 * script, because that depends on the game it stands in.
 */
#include "classbased/controls.h"

#include "artkit/classbased_controls.h"
#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "rt/shape.h"

namespace classbased {

namespace art = artkit::classbased;

TextButton::TextButton(std::string caption, double width, double height, uint32_t color) {
    art::roundButton(graphics(), width, height, color, caption);
    setHandCursor(true);
    setMouseChildren(false);
}

ArrowButton::ArrowButton(Dir dir, double radius) {
    art::arrowButton(graphics(), static_cast<int>(dir), radius);
    setHandCursor(true);
    setMouseChildren(false);
}

CloseButton::CloseButton() {
    art::closeCross(graphics(), 24);
    setHandCursor(true);
    setMouseChildren(false);
}

// Frame 1 shows music on, frame 2 music off; soundActions and createMusic move between them with
// gotoAndStop.
MuteButton::MuteButton() : rt::Clip(2) {
    rt::Graphics on, off;
    art::speaker(on, false);
    art::speaker(off, true);
    placeArt(1, 1, on);
    placeArt(2, 2, off);
    addFrameScript(1, [this] { stop(); });
    setMouseChildren(false);
}

PauseButton::PauseButton() {
    art::pauseIcon(graphics());
    setHandCursor(true);
    setMouseChildren(false);
}

Hotspot::Hotspot(const Row& row) {
    if (row.art) {
        rt::Graphics g;
        row.art(g);
        placeArt(1, 1, g);
    }
    // The outline and the clickable area come and go together: a spent spot shows nothing.
    rt::Graphics ring;
    art::hitFill(ring, row.area);
    art::hotspotRing(ring, row.area);
    placeArt(1, 1, ring, "ring");
    setMouseChildren(false);
    bool always = row.always;
    addFrameScript(1, [this, always] {
        // Only listed close-ups have scene scripts that give and take the hand cursor.
        GameMc* game = gameOf(*this);
        // Without a game, listed is false and the spot takes the hand cursor. In a Listed game a
        // spot with always unset keeps the cursor state it already has.
        bool listed = game && game->rules().variants.closeUps == CloseUps::Listed;
        if (always || !listed) setHandCursor(true);
        if (auto* ring = getChildByName("ring")) ring->setVisible(handCursor());
    });
}

}  // namespace classbased
