// The template's controls, placed over the level's scenes.
#include "timeline/controls.h"

#include <rt/text_field.h>

#include <artkit/palette.h>
#include <artkit/timeline_controls.h>

#include "timeline/level_timeline.h"
#include "timeline/pause_overlay.h"

namespace timeline {

namespace pal = artkit::palette;
namespace art = artkit::timeline;

Button::Button(const std::function<void(rt::Graphics&)>& draw) : rt::Clip(1) {
    if (draw) draw(graphics());
}

MuteButton::MuteButton() : rt::Clip(2) {
    for (int f = 1; f <= 2; ++f) {
        rt::Graphics g;
        art::musicFace(g, place::mute.width, f == 2);
        placeArt(f, f, std::move(g));
    }
    // Holds the clip on the face of frame 1; without the stop the playhead would run on to frame
    // 2.
    addFrameScript(1, [this] { stop(); });
}

namespace {
// Gives back a factory, not a clip: each call makes a new Button. The drawing function is captured
// by value, so the factory stays usable after placeControls has returned.
rt::Clip::Factory button(std::function<void(rt::Graphics&)> draw) {
    return [draw] { return rt::make<Button>(draw); };
}

// Only the width and height of r reach the drawing; the position has to be passed to placeOnFrames
// separately, as the callers do.
rt::Clip::Factory textButton(rt::Rect r, std::string label, uint32_t color) {
    return button([r, label, color](rt::Graphics& g) {
        art::textButton(g, r.width, r.height, label, color);
    });
}

std::shared_ptr<rt::TextField> clockField() {
    auto t = rt::make<rt::TextField>(place::clock.width, place::clock.height);
    t->setSize(18);
    t->setBold(true);
    t->setColor(pal::ink);
    t->setAlign(rt::TextField::Align::Center);
    t->setBorder(true, pal::ink, pal::paper);
    t->setText("00:00");
    return t;
}
}  // namespace

// Puts the start, help and end buttons on their own frames and the game controls on the whole
// range of play. It reads lastGameFrame_ and looks up view labels, so layOutFrames must have run
// before it. The instance names given here are the ones that wire, setShown and child look up
// later; a control renamed only here would lose its handler.
void LevelTimeline::placeControls(const LevelContent& content) {
    using namespace place;
    const int cong = rules_.layout.congFrame;
    placeOnFrames(kStartFrame, kStartFrame, "play_btn", textButton(playBtn, "Play", pal::leafDark),
                  playBtn.x, playBtn.y);
    placeOnFrames(kStartFrame, kStartFrame, "help_btn", textButton(helpBtn, "Help", pal::teal),
                  helpBtn.x, helpBtn.y);
    placeOnFrames(kHelpFrame, kHelpFrame, "back_btn", textButton(backBtn, "Back", pal::teal),
                  backBtn.x, backBtn.y);

    // The range begins at main, not at page1, because newGame runs there: Main wires prev, nex and
    // down and prepares the board items, so they must already stand on that frame. The pages do
    // not wire them again.
    const int g0 = kMainFrame, g1 = lastGameFrame_;
    placeOnFrames(
        g0, g1, "board",
        [items = content.board, variant = rules_.variants.board, names = rules_.hoverNames,
         named = rules_.variants.hoverNamedByItem] {
            return rt::make<InventoryBoard>(items, variant, names, named);
        },
        InventoryBoard::kX, InventoryBoard::kY);
    // The Inventory variant attaches no hover listeners, so nothing would ever write into this
    // field.
    if (rules_.variants.board != BoardVariant::Inventory) {
        placeOnFrames(
            g0, g1, "disptxt",
            [] {
                auto t = rt::make<rt::TextField>(hoverName.width, hoverName.height);
                t->setSize(18);
                t->setBold(true);
                t->setColor(pal::paper);
                t->setAlign(rt::TextField::Align::Center);
                // A dark halo keeps the pale name readable over an item view's pale panel.
                t->setGlow(rt::GlowFilter{
                    .color = pal::ink, .alpha = 0.9, .blurX = 4, .blurY = 4, .strength = 4});
                return t;
            },
            hoverName.x, hoverName.y);
    }
    placeOnFrames(g0, g1, "prev",
                  button([](rt::Graphics& g) { art::pageArrow(g, prev.width, prev.height, -1); }),
                  prev.x, prev.y);
    placeOnFrames(g0, g1, "nex",
                  button([](rt::Graphics& g) { art::pageArrow(g, nex.width, nex.height, 1); }),
                  nex.x, nex.y);
    placeOnFrames(g0, g1, "down",
                  button([](rt::Graphics& g) { art::downArrow(g, down.width, down.height); }),
                  down.x, down.y);
    for (const auto& view : rules_.innerViews) {
        int f = frameOf(view.label);
        // A view label that layOutFrames gave no frame, such as one with no number after its "z",
        // gets no close button.
        if (!f) continue;
        placeOnFrames(f, f, view.closeButton,
                      button([](rt::Graphics& g) { art::closeButton(g, close.width); }), close.x,
                      close.y);
    }
    // The clock stands on the EndScreen too, with the time the game took.
    placeOnFrames(
        g0, cong, "txt", [] { return clockField(); }, clock.x, clock.y);
    placeOnFrames(
        g0, g1, "btnMute", [] { return rt::make<MuteButton>(); }, mute.x, mute.y);
    placeOnFrames(g0, g1, "pausebut",
                  button([](rt::Graphics& g) { art::pauseButton(g, pause.width); }), pause.x,
                  pause.y);
    placeOnFrames(cong, cong, "playagnbtn", textButton(playAgainBtn, "Play again", pal::leafDark),
                  playAgainBtn.x, playAgainBtn.y);
    // Hands over the sound variant because the overlay decides by it whether resuming must call
    // back into the level.
    placeOnFrames(g0, g1, "pauseMc",
                  [variant = rules_.variants.sound] { return rt::make<PauseOverlay>(variant); });
}

}  // namespace timeline
