/*
 * Shows a set of collected parts and moves on once the flag of each part is set. Frame 1 shows the
 * parts found so far, the middle frames hold the openers or an opening animation, and the last
 * frame is the finished state, which sets the clue flag. A row without an openFlag moves on by
 * itself as soon as frame 1 finds the set complete; a row with one waits for a click on its
 * button.
 */
#include "classbased/item_set_view.h"

#include <algorithm>

#include "classbased/controls.h"
#include "classbased/game_mc.h"

namespace classbased {

// The base class reads row.totalFrames before row is moved into row_; from then on only row_ may
// be used. At least two frames are needed to tell unfinished from finished.
ItemSetView::ItemSetView(Row row) : RoleClip(std::max(2, row.totalFrames)), row_(std::move(row)) {
    placeFrames(row_.art);
    for (size_t k = 0; k < row_.members.size(); ++k) {
        // Part k, counted from 0, uses suffix k + 1 for both its child name and its flag, so the
        // first part is childPrefix1 and flagPrefix1.
        Member m = row_.members[k];
        place({.name = row_.childPrefix + std::to_string(k + 1),
               .from = 1,
               .to = 1,
               .x = m.at.x,
               .y = m.at.y,
               .make = [m] {
                   auto c = rt::make<rt::Clip>();
                   if (m.art) m.art(c->graphics());
                   c->setMouseEnabled(false);
                   return c;
               }});
    }
    for (const auto& o : row_.openers) {
        // Only the pointer is kept, so the opener rows must outlive this view.
        const StagedClip::Row* r = o.row;
        place({.name = o.name,
               .from = 2,
               .to = totalFrames(),
               .x = o.at.x,
               .y = o.at.y,
               .make = [r]() -> rt::DisplayObjectPtr { return rt::make<StagedClip>(*r); }});
    }
    if (!row_.openFlag.empty()) {
        clickForm();
        return;
    }
    addFrameScript(1, [this] {
        stop();
        if (complete()) {
            gotoAndStop(row_.openers.empty() ? totalFrames() : 2);
            return;
        }
        for (size_t k = 0; k < row_.members.size(); ++k)
            if (auto* c = getChildByName(row_.childPrefix + std::to_string(k + 1)))
                c->setVisible(flag(row_.flagPrefix + std::to_string(k + 1)));
    });
    // With just two frames, frame 2 is also the last one, whose script below stops it already.
    if (!row_.openers.empty() && totalFrames() > 2) addFrameScript(2, [this] { stop(); });
    addFrameScript(totalFrames(), [this] {
        stop();
        if (!row_.clueFlag.empty()) setFlag(row_.clueFlag, row_.storeClue);
    });
}

void ItemSetView::clickForm() {
    placeButtons({row_.button});
    addFrameScript(1, [this] {
        stop();
        for (size_t k = 0; k < row_.members.size(); ++k)
            if (auto* c = getChildByName(row_.childPrefix + std::to_string(k + 1)))
                c->setVisible(flag(row_.flagPrefix + std::to_string(k + 1)));
        if (flag(row_.openFlag)) {
            // The set was opened on an earlier visit, so the animation is skipped.
            gotoAndStop(totalFrames());
            return;
        }
        auto* button = dynamic_cast<rt::InteractiveObject*>(getChildByName(row_.button.name));
        if (!button) return;
        button->setHandCursor(true);
        // An incomplete set: no sound, no change, and the button stays armed.
        button->addEventListener(rt::ev::click, row_.handler, [this](rt::Event&) {
            if (!complete() || totalFrames() < 3) return;
            if (GameMc* g = game()) g->playsound("click");
            // Set before the animation plays, so a view left halfway through shows its finished
            // state next time.
            setFlag(row_.openFlag, true);
            gotoAndPlay(2);
        });
    });
    // Input is off while the animation runs: with 10 frames, from frame 2 until frame 9.
    if (totalFrames() > 2) {
        addFrameScript(2, [this] { inputOff(); });
        addFrameScript(totalFrames() - 1, [this] { inputOn(); });
    }
    addFrameScript(totalFrames(), [this] {
        stop();
        if (!row_.clueFlag.empty()) setFlag(row_.clueFlag, row_.storeClue);
    });
}

void ItemSetView::checkfun() {
    // The first stage's flag of each opener must be set; an opener without a row or stages holds
    // the view back.
    for (const auto& o : row_.openers)
        if (!o.row || o.row->stages.empty() || !flag(o.row->stages.front().flag)) return;
    gotoAndStop(totalFrames());
}

bool ItemSetView::complete() const {
    // An empty set is never complete; otherwise a row without parts would open at once.
    if (row_.members.empty()) return false;
    for (size_t k = 0; k < row_.members.size(); ++k)
        if (!flag(row_.flagPrefix + std::to_string(k + 1))) return false;
    return true;
}

}  // namespace classbased
