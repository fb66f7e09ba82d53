/*
 * Draws the sound settings panel and ties its controls to the level's Data. The two buttons flip
 * the music and effects settings and refresh the lamps beside them, while the knob's position is
 * copied into the volume on each enterFrame event. On entering the stage the panel starts or
 * silences the music and then hides itself. Without Data the toggles and the slider leave
 * everything as it is.
 */
#include "classbased/sound_panel.h"

#include <algorithm>
#include <climits>

#include "artkit/classbased_controls.h"
#include "artkit/palette.h"
#include "classbased/controls.h"
#include "classbased/level_root.h"
#include "rt/runtime.h"
#include "rt/stage.h"

namespace classbased {

namespace pal = artkit::palette;

namespace {
// A two-frame lamp: frame 1 on, frame 2 off.
rt::DisplayObjectPtr indicator() {
    auto c = rt::make<rt::Clip>(2);
    rt::Graphics on, off;
    on.beginFill(pal::leaf);
    on.drawCircle(0, 0, 9);
    on.endFill();
    off.beginFill(pal::red);
    off.drawCircle(0, 0, 9);
    off.endFill();
    c->placeArt(1, 1, on);
    c->placeArt(2, 2, off);
    // Captures a raw pointer because a shared one held by the clip's own script would keep the
    // clip alive for good.
    c->addFrameScript(1, [raw = c.get()] { raw->stop(); });
    return c;
}
}  // namespace

SoundPanel::SoundPanel() {
    rt::Graphics& g = graphics();
    g.lineStyle(3, pal::brass);
    g.beginFill(pal::tealDark, 0.95);
    g.drawRoundRect(0, 0, 320, 230, 18);
    g.endFill();
    g.lineStyle();
    artkit::classbased::caption(g, "SOUND", 160, 12, 22, pal::brassLight);

    place({.name = "bgsoundBtn", .x = 110, .y = 70, .make = [] {
               return rt::make<TextButton>("MUSIC", 150, 40);
           }});
    place({.name = "musicMc", .x = 220, .y = 70, .make = indicator});
    place({.name = "effectsoundBtn", .x = 110, .y = 120, .make = [] {
               return rt::make<TextButton>("EFFECTS", 150, 40);
           }});
    place({.name = "effectMc", .x = 220, .y = 120, .make = indicator});
    place({.name = "volumeslider", .x = 60, .y = 175, .make = [] {
               auto slider = rt::make<rt::Clip>();
               rt::Graphics& t = slider->graphics();
               t.lineStyle(4, pal::paper);
               t.moveTo(0, 0);
               t.lineTo(kTrack, 0);
               t.lineStyle();
               auto knob = rt::make<rt::Clip>();
               // knob() finds the handle by this name inside the slider, so the two must agree.
               knob->setName("knob");
               knob->graphics().beginFill(pal::brassLight);
               knob->graphics().drawCircle(0, 0, 11);
               knob->graphics().endFill();
               knob->setHandCursor(true);
               // The handle starts at the right end of the track, which readSlider takes as full
               // volume.
               knob->setX(kTrack);
               slider->addChild(knob);
               return slider;
           }});
    place({.name = "_closeBtn", .x = 300, .y = 20, .make = [] { return rt::make<CloseButton>(); }});

    addFrameScript(1, [this] {
        stop();
        if (auto* b = getChildByName("bgsoundBtn"))
            b->addEventListener(rt::ev::click, "bgsoundBtn", [this](rt::Event&) { toggleMusic(); });
        if (auto* b = getChildByName("effectsoundBtn"))
            b->addEventListener(rt::ev::click, "effectsoundBtn",
                                [this](rt::Event&) { toggleEffects(); });
        // Closing only hides the panel; the children and listeners remain, so showing it again
        // needs no new set-up.
        if (auto* b = getChildByName("_closeBtn"))
            b->addEventListener(rt::ev::click, "closeFun",
                                [this](rt::Event&) { setVisible(false); });
        if (rt::Clip* k = knob()) {
            k->addEventListener(rt::ev::mouseDown, "sliderDown", [this](rt::Event&) {
                rt::Clip* kb = knob();
                rt::Stage* s = stage();
                if (!kb || !s) return;
                // The drag area has no height, so the knob can move only along the track, from 0
                // to kTrack.
                kb->startDrag(false, rt::Rect{0, 0, kTrack, 0});
                // Listens on the stage because the pointer may have left the knob by the time the
                // button is released. The listener removes itself, so each press adds a fresh one.
                s->addStageListener(rt::ev::mouseUp, "sliderUp", this, [this](rt::Event&) {
                    if (rt::Clip* kb2 = knob()) kb2->stopDrag();
                    if (rt::Stage* st = stage())
                        st->removeStageListener(rt::ev::mouseUp, "sliderUp");
                });
            });
        }
        showIndicators();
    });
    addEventListener(rt::ev::addedToStage, "boarn", [this](rt::Event& e) {
        // Reacts only when the panel itself is the target, not to such an event from one of its
        // children.
        if (e.target == this) enteredTree();
    });
    addEventListener(rt::ev::enterFrame, "sliderRead", [this](rt::Event&) { readSlider(); });
}

// Gives null when the slider or its knob is not there, which the callers check.
rt::Clip* SoundPanel::knob() const {
    auto* slider = dynamic_cast<rt::Container*>(getChildByName("volumeslider"));
    return slider ? slider->child<rt::Clip>("knob") : nullptr;
}

// Missing Data is treated like music switched off. INT_MAX as the loop count keeps the music going
// for practically as long as the level lasts.
void SoundPanel::enteredTree() {
    Data* d = dataOf(*this);
    if (d && d->bgsoundon)
        rt::playSound("soundBg", INT_MAX, d->volumse);
    else
        rt::runtime().mixer().stopAll();
    setVisible(false);
}

// Turns the position into a volume from 0 to 1: a knob a quarter of the way along gives 0.25. As
// this runs on each frame event, a volume written elsewhere is soon replaced by the knob's.
void SoundPanel::readSlider() {
    Data* d = dataOf(*this);
    rt::Clip* k = knob();
    if (d && k) d->volumse = std::clamp(k->x() / kTrack, 0.0, 1.0);
}

// The setting is flipped first and then acted on. Switching off stops the whole mixer, not just
// the music, and switching on makes a new playSound call with the current volume.
void SoundPanel::toggleMusic() {
    Data* d = dataOf(*this);
    if (!d) return;
    d->bgsoundon = !d->bgsoundon;
    if (d->bgsoundon)
        rt::playSound("soundBg", INT_MAX, d->volumse);
    else
        rt::runtime().mixer().stopAll();
    showIndicators();
}

// Only records the choice and updates the lamp; it stops no sound that is already playing.
void SoundPanel::toggleEffects() {
    Data* d = dataOf(*this);
    if (!d) return;
    d->effctsound = !d->effctsound;
    showIndicators();
}

// Picks the lamp frames from Data, 1 for on and 2 for off. It runs on frame 1 and after each
// toggle, so the lamps follow the stored settings.
void SoundPanel::showIndicators() {
    Data* d = dataOf(*this);
    if (!d) return;
    if (auto* m = child<rt::Clip>("musicMc")) m->gotoAndStop(d->bgsoundon ? 1 : 2);
    if (auto* m = child<rt::Clip>("effectMc")) m->gotoAndStop(d->effctsound ? 1 : 2);
}

}  // namespace classbased
