/*
 * Plays the level's ending as a chain of phases, each running to a stop frame where its done flag
 * is set. At each stop the next phase is jumped to if already done, played if its trigger is set,
 * or waited for otherwise. The last phase finishes the level after a delay.
 */
#include "classbased/staged_ending.h"

#include <map>

#include "classbased/game_mc.h"

namespace classbased {

StagedEnding::StagedEnding(const Row& row) : RoleClip(row.totalFrames), row_(row) {
    placeFrames(row_.art);
    std::map<int, std::vector<Script>> work;
    const size_t n = row_.phases.size();
    for (size_t k = 0; k < n; ++k) {
        const Phase& p = row_.phases[k];
        if (!p.label.empty()) addLabel(p.stop, p.label);
        // With stops 10 and 20, the phases cover frames 2 to 10 and 11 to 20. Input goes off at 2,
        // on at 9 and off again at 11.
        int first = firstOf(k);
        std::string starts = p.starts;
        work[first].push_back([this, starts] {
            inputOff();
            if (starts.empty()) return;
            // The named clip is looked up in the parent, so it is a sibling that runs alongside
            // this phase.
            if (auto* box = dynamic_cast<rt::Container*>(parent()))
                if (auto* v = box->child<rt::Clip>(starts)) v->gotoAndPlay(2);
        });
        // The last phase keeps input off until the level ends.
        if (k + 1 < n && p.stop - 1 > first) work[p.stop - 1].push_back([this] { inputOn(); });
        work[p.stop].push_back([this, k] { rest(k); });
    }
    // Goes in front so that frame 1 is stopped first. A done phase takes precedence over a
    // trigger, so finished phases are not replayed.
    work[1].insert(work[1].begin(), [this, n] {
        stop();
        if (n == 0) return;
        if (flag(row_.phases[0].done))
            gotoAndStop(row_.phases[0].stop);
        else if (flag(row_.phases[0].trigger))
            play();
    });
    for (auto& [frame, duties] : work)
        addFrameScript(frame, [duties] {
            for (const auto& d : duties) d();
        });
}

int StagedEnding::firstOf(size_t phase) const {
    return phase == 0 ? 2 : row_.phases[phase - 1].stop + 1;
}

// Marks phase k done before looking ahead. If the next phase is done too, the jump lands on its
// stop and this runs again for k + 1, so a chain of finished phases is passed through in turn.
void StagedEnding::rest(size_t k) {
    stop();
    const Phase& p = row_.phases[k];
    if (!flag(p.done)) setFlag(p.done, true);
    if (k + 1 == row_.phases.size()) {
        finishLevel(row_.endDelayMs);
        return;
    }
    const Phase& next = row_.phases[k + 1];
    if (flag(next.done))
        gotoAndStop(next.stop);
    else if (flag(next.trigger))
        play();
}

}  // namespace classbased
