// UseTargets, SteppedTargets and ClickOpeners: RewardContainers whose stages rest at labels
// and go on as far as their flags reach.
#include <algorithm>

#include "classbased/game_mc.h"
#include "classbased/item_set_view.h"
#include "classbased/roles.h"

namespace classbased {

namespace {
bool has(const std::vector<int>& v, int f) {
    return std::find(v.begin(), v.end(), f) != v.end();
}
}  // namespace

StagedClip::StagedClip(Row row) : RoleClip(row.totalFrames), row_(std::move(row)) {
    // Labels must be in place before the script frames are gathered below, because restFrame looks
    // them up.
    for (const auto& [frame, label] : row_.labels) addLabel(frame, label);
    placeFrames(row_.art);
    placeHit(row_.hit);
    placeButtons(row_.buttons);
    placeRewards(row_.last.rewards, totalFrames());

    // Collects the frames that need a script, sorted and without repeats, so that each gets
    // exactly one. With ten frames, a rest at 5, input off at 2 and 6 and on at 4 and 9, the list
    // is 1, 2, 4, 5, 6, 9, 10.
    std::vector<int> scripted{1, totalFrames()};
    for (size_t i = 0; i < row_.stages.size(); ++i) scripted.push_back(restFrame(i));
    scripted.insert(scripted.end(), row_.inputOff.begin(), row_.inputOff.end());
    scripted.insert(scripted.end(), row_.inputOn.begin(), row_.inputOn.end());
    std::sort(scripted.begin(), scripted.end());
    scripted.erase(std::unique(scripted.begin(), scripted.end()), scripted.end());
    for (int f : scripted) {
        if (f < 1 || f > totalFrames()) continue;
        addFrameScript(f, [this, f] {
            if (has(row_.inputOff, f)) inputOff();
            // Tested after inputOff, so a frame named in both lists ends with input on. The
            // multi-use and the calls to the parent also wait for this moment, when the animation
            // has given input back.
            if (has(row_.inputOn, f)) {
                inputOn();
                multiUse(row_.multiUse);
                if (row_.parentPlays)
                    if (auto* p = dynamic_cast<rt::Clip*>(parent())) p->gotoAndPlay(2);
                if (row_.parentChecks)
                    if (auto* v = dynamic_cast<ItemSetView*>(parent())) v->checkfun();
            }
            if (f == 1) {
                stop();
                arrive(0);
                return;
            }
            // The last stage is left out because no stage follows it to arrive at; the end of the
            // clip is handled by runLastFrame.
            for (size_t i = 0; i + 1 < row_.stages.size(); ++i)
                if (!row_.stages[i].rest.empty() && restFrame(i) == f) {
                    stop();
                    arrive(i + 1);
                    return;
                }
            if (f == totalFrames()) runLastFrame(row_.last);
        });
    }
}

// Frame where a stage comes to rest. A stage out of range, an empty label or one that is not found
// all give the last frame.
int StagedClip::restFrame(size_t stage) const {
    if (stage >= row_.stages.size() || row_.stages[stage].rest.empty()) return totalFrames();
    int f = frameOf(row_.stages[stage].rest);
    return f > 0 ? f : totalFrames();
}

// Skips a stage whose flag is already set by going to its rest frame, whose script then arrives at
// the next stage. With three stages and the first two flags set, the clip passes both rests and
// arms the third.
void StagedClip::arrive(size_t stage) {
    if (stage >= row_.stages.size()) return;
    if (flag(row_.stages[stage].flag)) {
        gotoAndStop(restFrame(stage));
        return;
    }
    arm(stage);
}

void StagedClip::arm(size_t stage) {
    const StageRow& s = row_.stages[stage];
    if (s.button.empty()) return;  // started by the controller's drop rule
    auto* button = dynamic_cast<rt::InteractiveObject*>(getChildByName(s.button));
    if (!button) return;
    button->setHandCursor(true);
    // The handler keeps this handle and locks it on each click, so it does not depend on the
    // button still being there.
    rt::Ref<rt::DisplayObject> ref(
        std::static_pointer_cast<rt::DisplayObject>(button->shared_from_this()));
    button->addEventListener(rt::ev::click, s.handler, [this, ref, stage](rt::Event&) {
        const StageRow& st = row_.stages[stage];
        auto b = std::dynamic_pointer_cast<rt::InteractiveObject>(ref.lock());
        if (st.clickSound)
            if (GameMc* g = game()) g->playsound("click");
        setFlag(st.flag, st.storeFlag);
        if (st.removesHandler && b) {
            b->removeEventListener(rt::ev::click, st.handler);
            b->setHandCursor(false);
        }
        // A start label wins over a start frame; with neither, the clip just plays on from where
        // it rests.
        if (!st.startLabel.empty())
            gotoAndPlay(st.startLabel);
        else if (st.startFrame > 0)
            gotoAndPlay(st.startFrame);
        else
            play();
    });
}

// Expresses a use target as a staged clip with one stage. That stage has no button, so arm()
// leaves it alone, and no rest label, so a set flag leads to the last frame. Input goes off at
// frame 2 only if there are more than two frames.
StagedClip::Row UseTarget::staged(const Row& row) {
    StagedClip::Row s;
    s.totalFrames = row.totalFrames;
    s.stages = {{.flag = row.doneFlag}};
    if (row.totalFrames > 2) s.inputOff = {2};
    if (int on = inputOnFrame(row.inputOn, row.totalFrames); on > 0) s.inputOn = {on};
    s.multiUse = row.multiUse;
    s.last = row.last;
    s.hit = row.hit;
    s.art = row.art;
    return s;
}

UseTarget::UseTarget(const Row& row) : StagedClip(staged(row)) {}

}  // namespace classbased
