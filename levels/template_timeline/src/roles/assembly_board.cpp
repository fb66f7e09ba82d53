/*
 * Builds a board whose parts become visible as their flags are set, and moves on to its last frame
 * once every part is placed. Frame 1 reads the flags whenever its script runs, so the picture
 * follows stored state and not clicks. The final frame either ends the level, or updates flags and
 * offers the reward. facts() reports the names the same row uses, so a new name used by the clip
 * has to be added there too.
 */
#include "timeline/assembly_board.h"

namespace timeline {

AssemblyBoard::AssemblyBoard(AssemblyBoardRow row)
    : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    // Parts reach the final frame only with partsOnCompleted; with a finalFrame of 10 they
    // otherwise leave after frame 9.
    for (const auto& part : row_.parts)
        place({.name = part.name,
               .from = 1,
               .to = row_.partsOnCompleted ? row_.finalFrame : row_.finalFrame - 1,
               .x = part.x,
               .y = part.y,
               .make = [part] {
                   auto picture = makePicture(part.draw, part.name);
                   picture->setScale(part.scale);
                   // A placed part fills its numbered place.
                   picture->setLayoutRole(rt::LayoutRole::Cover);
                   return picture;
               }});
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        // Stays true for an empty parts list, so such a board goes straight to its end.
        bool all = true;
        for (const auto& part : row_.parts) {
            bool placed = flag(partFlag(row_.letter, part.name));
            if (auto* child = getChildByName(part.name)) child->setVisible(placed);
            all = all && placed;
        }
        if (all) gotoAndStop("end");
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        if (row_.endsLevel) {
            auto keep = shared_from_this();  // removeAllFun leaves this frame of the level
            if (auto* lt = controller()) lt->removeAllFun();
            return;
        }
        if (!row_.clearsAtEnd.empty()) setFlag(row_.clearsAtEnd, false);
        for (const auto& f : row_.setsAtEnd) setFlag(f, true);
        offerReward(*this, row_.reward);
    });
}

RoleFacts facts(const AssemblyBoardRow& row) {
    RoleFacts f;
    for (const auto& part : row.parts) {
        f.generated.push_back(partFlag(row.letter, part.name));
        f.children.push_back(part.name);
        f.items.push_back(part.name);
    }
    f.flags.insert(f.flags.end(), row.setsAtEnd.begin(), row.setsAtEnd.end());
    if (!row.clearsAtEnd.empty()) f.flags.push_back(row.clearsAtEnd);
    f.add(row.reward);
    return f;
}

}  // namespace timeline
