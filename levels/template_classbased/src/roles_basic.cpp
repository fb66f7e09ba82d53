// Pick-ups, state mirrors, the ending and the two cursor clips.
#include <algorithm>

#include "classbased/game_mc.h"
#include "classbased/roles.h"
#include "rt/runtime.h"

namespace classbased {

// Builds one frame whose script offers the rewards. The script keeps its own copy of the pictures,
// because the row is only a reference and may be gone when the frame runs.
PickUpClip::PickUpClip(const Row& row) : RoleClip(1) {
    if (row.art) {
        rt::Graphics g;
        row.art(g);
        placeArt(1, 1, std::move(g));
    }
    placeRewards(row.pictures, 1);
    auto pictures = row.pictures;
    addFrameScript(1, [this, pictures] {
        stop();
        offerRewards(pictures);
    });
}

// The base class is initialised before row_, so the form and frame count are read before the row
// is moved from. A moving form gets at least two frames, which keeps its last frame distinct from
// frame 1.
StateMirrorClip::StateMirrorClip(Row row)
    : RoleClip(row.form == Form::Picture ? 1 : std::max(2, row.totalFrames)), row_(std::move(row)) {
    setMouseEnabled(false);
    if (row_.form == Form::Picture)
        pictureForm();
    else
        movingForm();
}

// With hidesOb the art is named "ob" and only that child is shown or hidden, so the under picture
// stays in view. Without it the whole clip is switched, under picture included.
void StateMirrorClip::pictureForm() {
    if (row_.under) {
        rt::Graphics g;
        row_.under(g);
        placeArt(1, 1, std::move(g));
    }
    if (row_.art) {
        rt::Graphics g;
        row_.art(g);
        placeArt(1, 1, std::move(g), row_.hidesOb ? "ob" : "");
    }
    setMouseChildren(false);
    addFrameScript(1, [this] {
        if (!row_.hidesOb)
            setVisible(shown());
        else if (auto* ob = getChildByName("ob"))
            ob->setVisible(shown());
    });
}

// Frame 1 is the gate: while the conditions fail the clip rests there. Once they hold, the Play
// form runs from frame 2, and the other moving form jumps straight to the last frame.
void StateMirrorClip::movingForm() {
    placeFrames(row_.frames);
    placeButtons(row_.links);
    const int last = totalFrames();
    const bool plays = row_.form == Form::Play;
    addFrameScript(1, [this, last, plays] {
        stop();
        // Tested before shown(), so a clip that has already finished goes to its end even if its
        // conditions no longer hold.
        if (plays && !row_.doneFlag.empty() && flag(row_.doneFlag)) {
            gotoAndStop(last);
            return;
        }
        if (!shown()) return;
        if (plays)
            gotoAndPlay(2);
        else
            gotoAndStop(last);
    });
    if (!plays) return;
    // With ten frames and no goTo, input goes off at frame 2 and comes back at frame 9. A
    // two-frame clip has nothing to play through and leaves input alone.
    if (last > 2) addFrameScript(2, [this] { inputOff(); });
    if (row_.goTo.empty() && last > 2) addFrameScript(last - 1, [this] { inputOn(); });
    addFrameScript(last, [this] {
        stop();
        // The flag is stored before the controller moves, so whatever the new frame sets up can
        // already see it.
        if (!row_.doneFlag.empty()) setFlag(row_.doneFlag, true);
        if (!row_.goTo.empty())
            if (GameMc* g = game()) g->gotoAndStop(row_.goTo);
    });
}

// True when each flag in when is set and none in unless is. Empty lists pass, so a row without
// conditions is shown.
bool StateMirrorClip::shown() const {
    for (const auto& f : row_.when)
        if (!flag(f)) return false;
    for (const auto& f : row_.unless)
        if (flag(f)) return false;
    return true;
}

// The flag goes into unless and when stays empty, so the picture is visible until the flag is set.
StateMirrorClip::Row TakenMirrorClip::mirror(const Row& row) {
    return {.unless = {row.flag}, .hidesOb = row.hidesOb, .art = row.art, .under = row.under};
}

TakenMirrorClip::TakenMirrorClip(const Row& row) : StateMirrorClip(mirror(row)) {}

EndingClip::EndingClip(const Row& row) : RoleClip(row.totalFrames) {
    placeFrames(row.art);
    std::string startFlag = row.startFlag;
    // With a start flag the ending waits on frame 1 until the flag is found set when that frame
    // runs. Without one, frame 1 gets no stop.
    if (!startFlag.empty())
        addFrameScript(1, [this, startFlag] {
            stop();
            if (flag(startFlag)) gotoAndPlay(2);
        });
    // Zero means input is not switched off, and the last frame is excluded because it belongs to
    // the finishing script below.
    if (row.inputOff > 0 && row.inputOff < totalFrames())
        addFrameScript(row.inputOff, [this] { inputOff(); });
    addFrameScript(totalFrames(), [this] {
        stop();
        finishLevel(500);
    });
}

LanguageFrameClip::LanguageFrameClip(int frames, FrameArt art) : RoleClip(frames) {
    placeFrames(art);
    addFrameScript(1, [this] {
        stop();
        setHandCursor(true);
        // The language value picks the frame; without data the clip stays on frame 1.
        if (Data* d = data()) gotoAndStop(d->langvar);
    });
}

HotspotCursorClip::HotspotCursorClip(Art art) : RoleClip(1) {
    if (art) art(graphics());
    setMouseChildren(false);
    addFrameScript(1, [this] { setHandCursor(true); });
}

}  // namespace classbased
