/*
 * Plays a socket's timeline in sections, one for each part that goes in. Each section ends on a
 * stop frame, and the flags decide how far the clip jumps ahead when it comes to rest. Input is
 * held off while a longer section plays. Finishing the last section can start the parent board,
 * provided all the board's flags are set.
 */
#include "classbased/socket_clip.h"

#include <algorithm>
#include <map>

#include "classbased/game_mc.h"

namespace classbased {

SocketClip::SocketClip(const Row& row) : RoleClip(std::max(2, row.totalFrames)), row_(row) {
    placeFrames(row_.art);
    for (const auto& [frame, label] : row_.labels) addLabel(frame, label);
    std::map<int, std::vector<Script>> work;  // several duties may share one frame
    for (size_t k = 0; k < row_.sections.size(); ++k) {
        if (!row_.sections[k].label.empty()) addLabel(stopOf(k), row_.sections[k].label);
        // A section begins right after the previous stop. With stops 5 and 9, the first covers
        // frames 2 to 5 and the second 6 to 9, with input off at 6, back on at 8 and rest at 9.
        int first = k == 0 ? 2 : stopOf(k - 1) + 1;
        int rest = stopOf(k);
        bool last = k + 1 == row_.sections.size();
        if (first < rest) work[first].push_back([this] { inputOff(); });
        if (rest - 1 >= first)
            work[rest - 1].push_back([this, last] {
                inputOn();
                // An empty list must be turned away here, because all_of is true for an empty
                // range and would start the board.
                if (!last || row_.boardFlags.empty()) return;
                bool all = std::all_of(row_.boardFlags.begin(), row_.boardFlags.end(),
                                       [&](const std::string& f) { return flag(f); });
                if (all)
                    if (auto* board = dynamic_cast<rt::Clip*>(parent())) board->gotoAndPlay(2);
            });
        // Resting after section k: go on as far as the next parts' flags reach.
        work[rest].push_back([this, k] {
            stop();
            if (k + 1 < row_.sections.size() && flag(row_.sections[k + 1].flag))
                gotoAndStop(stopOf(k + 1));
        });
    }
    // Put in front of any other duty on frame 1, so the clip is stopped before anything else there
    // runs. A set first flag then leads to the first stop, whose own script carries on from there.
    work[1].insert(work[1].begin(), [this] {
        stop();
        if (!row_.sections.empty() && flag(row_.sections[0].flag)) gotoAndStop(stopOf(0));
    });
    for (auto& [frame, duties] : work)
        addFrameScript(frame, [duties] {
            for (const auto& d : duties) d();
        });
    stop();
}

// A stop of zero or less means the last frame, and one past the end is cut back to it.
int SocketClip::stopOf(size_t section) const {
    int s = row_.sections[section].stop;
    return s > 0 ? std::min(s, totalFrames()) : totalFrames();
}

}  // namespace classbased
