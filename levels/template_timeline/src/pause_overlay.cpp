/*
 * A clip with two frames: frame 1 carries no art, and frame 2 shows the paused card with a Resume
 * button. The script of frame 2 wires the button; a click returns the clip to frame 1 and, in the
 * MutingPause variant, also tells the level to resume.
 */
#include "timeline/pause_overlay.h"

#include <artkit/palette.h>
#include <artkit/timeline_controls.h>

#include "timeline/controls.h"
#include "timeline/level_timeline.h"

namespace timeline {

namespace {
constexpr rt::Rect kResume{300, 250, 200, 56};
}

PauseOverlay::PauseOverlay(SoundVariant variant) : rt::Clip(2), variant_(variant) {
    rt::Graphics card;
    artkit::timeline::pausedCard(card);
    placeArt(2, 2, std::move(card));
    place({.name = "MC", .from = 2, .to = 2, .x = kResume.x, .y = kResume.y, .make = [] {
               return rt::make<Button>([](rt::Graphics& g) {
                   artkit::timeline::textButton(g, kResume.width, kResume.height, "Resume",
                                                artkit::palette::leafDark);
               });
           }});
    addFrameScript(1, [this] { stop(); });
    setLayoutRole(rt::LayoutRole::Cover);  // paused, it veils the whole game
    addFrameScript(2, [this] {
        stop();
        auto* mc = child<rt::InteractiveObject>("MC");
        if (!mc) return;
        mc->setHandCursor(true);
        // Weak because the button is a child of this clip: an owning capture would let the two
        // keep each other alive.
        std::weak_ptr<rt::EventDispatcher> weak = weak_from_this();
        mc->addEventListener(rt::ev::click, "resetpause", [weak](rt::Event& e) {
            if (auto locked = weak.lock()) static_cast<PauseOverlay*>(locked.get())->resetpause(e);
        });
    });
}

void PauseOverlay::resetpause(rt::Event&) {
    // Taken off before leaving frame 2, since that frame's script adds the listener again at the
    // next pause.
    if (auto* mc = getChildByName("MC")) mc->removeEventListener(rt::ev::click, "resetpause");
    gotoAndStop(1);
    if (variant_ != SoundVariant::MutingPause) return;
    // Looks at the direct parent only, so the overlay must be placed on the level itself, as
    // placeControls does.
    if (auto* lt = dynamic_cast<LevelTimeline*>(parent())) lt->resumeFromPause();
}

}  // namespace timeline
