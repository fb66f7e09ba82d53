// Pick-ups, state mirrors, the ending and the two cursor clips.
#include "classbased/game_mc.h"
#include "classbased/roles.h"
#include "rt/runtime.h"

namespace classbased {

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

StateMirrorClip::StateMirrorClip(Row row) : RoleClip(1), row_(std::move(row)) {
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
    setMouseEnabled(false);
    setMouseChildren(false);
    addFrameScript(1, [this] {
        if (!row_.hidesOb)
            setVisible(shown());
        else if (auto* ob = getChildByName("ob"))
            ob->setVisible(shown());
    });
}

bool StateMirrorClip::shown() const {
    for (const auto& f : row_.when)
        if (!flag(f)) return false;
    for (const auto& f : row_.unless)
        if (flag(f)) return false;
    return true;
}

StateMirrorClip::Row TakenMirrorClip::mirror(const Row& row) {
    return {.unless = {row.flag}, .hidesOb = row.hidesOb, .art = row.art, .under = row.under};
}

TakenMirrorClip::TakenMirrorClip(const Row& row) : StateMirrorClip(mirror(row)) {}

EndingClip::EndingClip(const Row& row) : RoleClip(row.totalFrames) {
    placeFrames(row.art);
    std::string startFlag = row.startFlag;
    if (!startFlag.empty())
        addFrameScript(1, [this, startFlag] {
            stop();
            if (flag(startFlag)) gotoAndPlay(2);
        });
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
        if (Data* d = data()) gotoAndStop(d->langvar);
    });
}

HotspotCursorClip::HotspotCursorClip(Art art) : RoleClip(1) {
    if (art) art(graphics());
    setMouseChildren(false);
    addFrameScript(1, [this] { setHandCursor(true); });
}

}  // namespace classbased
