/*
 * Lists the names a puzzle row relies on, with one factsOf overload per row type. Each collects
 * the children, flags or labels its puzzle uses into a RoleFacts, and most hand the shared pieces
 * to addCommon. Numbered names are rebuilt here rather than read from the puzzle, so a change of
 * naming there must be repeated here.
 */
#include "classbased/puzzle_facts.h"

namespace classbased {

namespace {
// Turns an index from 0 into a name numbered from 1: "a" with k = 0 gives "a1".
std::string nth(const std::string& prefix, size_t k) {
    return prefix + std::to_string(k + 1);
}
// Covers the last-frame work, hit area and part pictures that several rows share. A row type
// without one of them passes an empty value.
void addCommon(RoleFacts& f, const LastFrameWork& last, const HitChild& hit,
               const std::vector<PartPicture>& parts) {
    addLast(f, last);
    addHit(f, hit);
    addParts(f, parts);
}
}  // namespace

RoleFacts factsOf(const PartsBoard::Row& row) {
    RoleFacts f;
    // Flag names are added as they stand, so an optional flag left empty adds an empty entry.
    f.flags.push_back(row.doneFlag);
    addCommon(f, {}, row.hit, row.parts);
    for (const auto& c : row.children) f.children.push_back(c.name);
    return f;
}

RoleFacts factsOf(const StagedEnding::Row& row) {
    RoleFacts f;
    for (const auto& p : row.phases) {
        f.flags.push_back(p.trigger);
        f.flags.push_back(p.done);
        f.labels.push_back(p.label);
    }
    return f;
}

RoleFacts factsOf(const SocketClip::Row& row) {
    RoleFacts f;
    for (const auto& s : row.sections) {
        f.flags.push_back(s.flag);
        f.labels.push_back(s.label);
    }
    f.flags.insert(f.flags.end(), row.boardFlags.begin(), row.boardFlags.end());
    return f;
}

RoleFacts factsOf(const SlidingTilePuzzle::Row& row) {
    RoleFacts f;
    // A side of 3 gives nine tiles, "M1" to "M9".
    for (int n = 0; n < row.side * row.side; ++n) f.children.push_back(nth("M", n));
    f.flags.push_back(row.solvedFlag);
    addCommon(f, row.last, row.hit, row.solvedParts);
    return f;
}

RoleFacts factsOf(const StampPuzzle::Row& row) {
    RoleFacts f;
    for (const auto& s : row.sizes) {
        f.children.push_back(s.source);
        f.children.push_back(s.stamp);
        // Each area has a fill under the same number, so both names come from one index.
        for (size_t k = 0; k < s.areas.size(); ++k) {
            f.children.push_back(nth(s.areaPrefix, k));
            f.children.push_back(nth(s.fillPrefix, k));
        }
    }
    // Assigning replaces the whole list, so it must come before addCommon, whose own flags would
    // otherwise be lost.
    f.flags = {row.startFlag, row.solvedFlag};
    addCommon(f, row.last, row.hit, {});
    return f;
}

RoleFacts factsOf(const RingDial::Row& row) {
    RoleFacts f;
    for (const auto& r : row.rings) f.children.push_back(r.name);
    for (const auto& b : row.buttons) f.children.push_back(b.name);
    f.flags = {row.waitFlag, row.solvedFlag};
    addCommon(f, row.last, row.hit, {});
    return f;
}

RoleFacts factsOf(const MemoryPairsPuzzle::Row& row) {
    RoleFacts f;
    // Both loops follow the numbering in MemoryPairsPuzzle::cards().
    for (size_t k = 0; k < row.a.size(); ++k) f.children.push_back(nth("a", k));
    for (size_t k = 0; k < row.b.size(); ++k) f.children.push_back(nth("b", k));
    f.flags.push_back(row.solvedFlag);
    addCommon(f, row.last, {}, {});
    return f;
}

RoleFacts factsOf(const TileSwapPuzzle::Row& row) {
    RoleFacts f;
    for (int n = 0; n < row.side * row.side; ++n) f.children.push_back(nth("a", n));
    f.flags = {row.gateFlag, row.solvedFlag};
    addCommon(f, row.last, {}, {});
    return f;
}

}  // namespace classbased
