/*
 * Builds a board whose part pictures show according to their flags and which rests on its last
 * frame once doneFlag is set; hotspotHolder describes the smallest such board, one frame around a
 * single hotspot.
 */
#include "classbased/parts_board.h"

namespace classbased {

PartsBoard::PartsBoard(const Row& row) : RoleClip(row.totalFrames) {
    placeFrames(row.art);
    placeHit(row.hit);
    placeParts(row.parts, 1, totalFrames());
    for (const auto& c : row.children) place(c);
    // The script reads the caller's row by reference, so the row must live as long as the board.
    addFrameScript(1, [this, &row] {
        stop();
        if (!row.doneFlag.empty() && flag(row.doneFlag)) gotoAndStop(totalFrames());
        showParts(row.parts);
    });
    if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { stop(); });
}

PartsBoard::Row hotspotHolder(const std::string& name, rt::Rect area, Art art) {
    Hotspot::Row spot{.area = area, .art = art, .always = true};
    return {.totalFrames = 1,
            .children = {{.name = name, .make = [spot] { return rt::make<Hotspot>(spot); }}}};
}

}  // namespace classbased
