// Pick-ups, taken mirrors, the ending and the two cursor clips.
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

TakenMirrorClip::TakenMirrorClip(const Row& row) : RoleClip(1) {
    if (row.under) {
        rt::Graphics g;
        row.under(g);
        placeArt(1, 1, std::move(g));
    }
    if (row.art) {
        rt::Graphics g;
        row.art(g);
        placeArt(1, 1, std::move(g), row.hidesOb ? "ob" : "");
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    std::string flagName = row.flag;
    bool hidesOb = row.hidesOb;
    addFrameScript(1, [this, flagName, hidesOb] {
        if (!flag(flagName)) return;
        if (!hidesOb)
            setVisible(false);
        else if (auto* ob = getChildByName("ob"))
            ob->setVisible(false);
    });
}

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
        rt::setTimeout(this, 500, [this] {
            GameMc* g = game();
            inputOn();
            if (!g) return;
            auto keep = g->shared_from_this();
            g->removel();
            g->storeClear();
            g->gotoAndStop("cong");
        });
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
