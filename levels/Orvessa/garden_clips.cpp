/*
 * Builds the leaf pile and the squirrel as clips whose frame scripts choose where to stand from
 * the level's flags. Both wait on frame 1 and move to `end` once their flags are set, so a newly
 * made clip picks up earlier progress. The pile offers its reward on its own last frame, the
 * squirrel through an inner clip.
 */
#include "garden_clips.h"

namespace orvessa {

using namespace timeline;

PileLeaf::PileLeaf(int frames, const Animation& draw) : rt::Clip(frames) {
    placeAnimation(*this, frames, draw);
    addLabel(frames, "end");
    addFrameScript(1, [this] { stop(); });
    addFrameScript(frames, [this] { stop(); });
}

// The base is initialised before row_, so row.finalFrame is read before the row is moved from.
LeafPile::LeafPile(LeafPileRow row) : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    for (const auto& leaf : row_.leaves)
        place({.name = leaf.name,
               .from = 1,
               .to = row_.finalFrame,
               .x = leaf.x,
               .y = leaf.y,
               .make = [draw = leaf.draw, frames = row_.leafFrames] {
                   // Draw and frame count are captured as copies, so the maker holds no reference
                   // to the loop variable.
                   return rt::make<PileLeaf>(frames, draw);
               }});
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        // There is no early exit, because every leaf with `_hit` must be put to rest. Only
        // `_hitted` counts towards completion: with just `l1_hit` set, that leaf lies still and
        // the pile waits. An empty list leaves `all` true and goes straight to the end.
        bool all = true;
        for (const auto& leaf : row_.leaves) {
            if (flag(leaf.name + "_hit"))
                if (auto* child = this->child<rt::Clip>(leaf.name)) child->gotoAndStop("end");
            all = flag(leaf.name + "_hitted") && all;
        }
        if (all) gotoAndStop("end");
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        offerReward(*this, row_.reward);
    });
}

void LeafPile::placeOn(LevelTimeline& lt, std::string_view label, const LeafPileRow& row, double x,
                       double y) {
    lt.placeOn(
        label, row.name, [row] { return rt::make<LeafPile>(row); }, x, y);
}

Squirrel::Squirrel(SquirrelRow row) : RoleClip(2), row_(std::move(row)) {
    placeAnimation(*this, 2, row_.draw);
    place({.name = row_.inner, .from = 2, .to = 2, .make = [row = row_] {
               return rt::make<SquirrelInner>(row);
           }});
    addLabel(2, "end");
    addFrameScript(1, [this] {
        stop();
        if (flag(row_.doneFlag)) gotoAndStop("end");
    });
    addFrameScript(2, [this] {
        stop();
        // The inner clip exists on frame 2 only, so it is looked up here and not in the
        // constructor.
        auto* inner = child<rt::Clip>(row_.inner);
        if (!inner) return;
        // Eaten before: the flower at once; otherwise the meal from its start.
        if (flag(row_.eatenFlag))
            inner->gotoAndStop("end");
        else
            inner->gotoAndPlay(2);
    });
}

void Squirrel::placeOn(LevelTimeline& lt, std::string_view label, const SquirrelRow& row, double x,
                       double y) {
    lt.placeOn(
        label, row.name, [row] { return rt::make<Squirrel>(row); }, x, y);
}

SquirrelInner::SquirrelInner(SquirrelRow row) : RoleClip(row.innerFrames), row_(std::move(row)) {
    placeAnimation(*this, row_.innerFrames, row_.innerDraw);
    placeReward(*this, row_.innerFrames, row_.reward);
    addLabel(row_.innerFrames, "end");
    addFrameScript(1, [this] { stop(); });
    addFrameScript(row_.innerFrames, [this] {
        stop();
        // Once this is set, the outer clip's frame 2 jumps straight to this frame, which offers
        // the reward without the meal.
        setFlag(row_.eatenFlag, true);
        offerReward(*this, row_.reward);
    });
}

}  // namespace orvessa
