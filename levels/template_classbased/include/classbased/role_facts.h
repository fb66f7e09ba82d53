#pragma once
// What a role's row names, for `validate`: the flags it reads or writes, the items it offers or
// spends, its own named children and labels, the labels it goes to on itself and those it sends
// the controller to. One `factsOf` per role row.
#include <string>
#include <vector>

#include "classbased/controls.h"
#include "classbased/item_set_view.h"
#include "classbased/roles.h"
#include "classbased/typed_answer_lock.h"

namespace classbased {

struct RoleFacts {
    std::vector<std::string> flags;
    std::vector<int> items;
    std::vector<std::string> children;
    std::vector<std::string> labels;
    std::vector<std::string> goesTo;           // its own labels
    std::vector<std::string> controllerGotos;  // gameMc's labels
};

// What the parts rows share name, added to `f` (for the roles' own factsOf).
void addRewards(RoleFacts& f, const std::vector<RewardRow>& rewards);
void addLast(RoleFacts& f, const LastFrameWork& last);
void addParts(RoleFacts& f, const std::vector<PartPicture>& parts);
void addHit(RoleFacts& f, const HitChild& hit);

RoleFacts factsOf(const PickUpClip::Row& row);
RoleFacts factsOf(const StateMirrorClip::Row& row);
RoleFacts factsOf(const TakenMirrorClip::Row& row);
RoleFacts factsOf(const StagedClip::Row& row);
RoleFacts factsOf(const UseTarget::Row& row);
RoleFacts factsOf(const AssemblyBoard::Row& row);
RoleFacts factsOf(const WheelLock::Row& row);
RoleFacts factsOf(const EndingClip::Row& row);
RoleFacts factsOf(const TypedAnswerLock::Row& row);
RoleFacts factsOf(const ItemSetView::Row& row);
// Controls name nothing of the level.
inline RoleFacts factsOf(const Hotspot::Row&) {
    return {};
}

}  // namespace classbased
