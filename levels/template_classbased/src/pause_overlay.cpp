/*
 * Shows the pause screen as the second frame of a clip that otherwise rests on an undrawn first
 * frame. Whoever pauses the game moves it to frame 2, where the button gets its listener, and
 * resetpause brings it back and restores the sound through the parent.
 */
#include "classbased/pause_overlay.h"

#include "artkit/classbased_controls.h"
#include "artkit/palette.h"
#include "classbased/controls.h"
#include "classbased/game_mc.h"

namespace classbased {

namespace {
rt::Graphics veil() {
    namespace pal = artkit::palette;
    rt::Graphics g;
    g.lineStyle();
    g.beginFill(pal::black, 0.6);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    g.lineStyle(3, pal::brass);
    // The panel is centred on the veil: 250 + 300 / 2 = 400 and 150 + 180 / 2 = 240, half of 800
    // and 480.
    g.beginFill(pal::tealDark, 0.95);
    g.drawRoundRect(250, 150, 300, 180, 20);
    g.endFill();
    g.lineStyle();
    artkit::classbased::caption(g, "PAUSED", 400, 170, 34, pal::brassLight);
    return g;
}
}  // namespace

PauseOverlay::PauseOverlay() : rt::Clip(2) {
    placeArt(2, 2, veil());
    place({.name = "MC", .from = 2, .to = 2, .x = 400, .y = 275, .make = [] {
               return rt::make<TextButton>("RESUME");
           }});
    addFrameScript(1, [this] { stop(); });
    setLayoutRole(rt::LayoutRole::Cover);  // paused, it veils the whole game
    addFrameScript(2, [this] {
        stop();
        if (auto* mc = getChildByName("MC"))
            mc->addEventListener(rt::ev::click, "resetpause", [this](rt::Event&) { resetpause(); });
    });
}

void PauseOverlay::resetpause() {
    // The listener goes first, because the button stands on frame 2 alone and cannot be found
    // after the jump.
    if (auto* mc = getChildByName("MC")) mc->removeEventListener(rt::ev::click, "resetpause");
    gotoAndStop(1);
    if (auto* game = dynamic_cast<GameMc*>(parent())) game->soundreset();
}

}  // namespace classbased
