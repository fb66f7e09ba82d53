/*
 * Flattens a role's Row into a RoleFacts, which gathers the flags, items, child names, labels and
 * goto targets the row mentions. There is one factsOf overload per kind of row, and the add
 * helpers cover the pieces that several rows share, such as rewards, last-frame data and the hit
 * child. Values are appended in the order they are read, and optional names are often added even
 * when empty, so the lists can hold empty strings and repeats. Nothing is placed or run here.
 */
#include "classbased/role_facts.h"

namespace classbased {

void addRewards(RoleFacts& f, const std::vector<RewardRow>& rewards) {
    for (const auto& r : rewards) {
        f.items.push_back(r.item);
        f.flags.push_back(r.flag);
        f.children.push_back(r.child);
    }
}

// Declared ahead of its body because addLast calls it first.
void addMultiUse(RoleFacts& f, const MultiUse& m);

// setFlag, gotoWhen and gotoUnless all land in the same flag list, so the result no longer tells a
// flag that is written from one that is only tested.
void addLast(RoleFacts& f, const LastFrameWork& last) {
    addRewards(f, last.rewards);
    f.flags.push_back(last.setFlag);
    f.items.insert(f.items.end(), last.consume.begin(), last.consume.end());
    f.controllerGotos.push_back(last.controllerGoto);
    f.flags.push_back(last.gotoWhen);
    f.flags.push_back(last.gotoUnless);
    addMultiUse(f, last.multiUse);
}

void addParts(RoleFacts& f, const std::vector<PartPicture>& parts) {
    for (const auto& p : parts) {
        f.children.push_back(p.child);
        f.flags.push_back(p.flag);
    }
}

// Item 0 stands for no multi-use at all, so the flags are left out with it.
void addMultiUse(RoleFacts& f, const MultiUse& m) {
    if (m.item == 0) return;
    f.items.push_back(m.item);
    f.flags.insert(f.flags.end(), m.flags.begin(), m.flags.end());
}

// The child's name counts only when an area is given; a name with an empty area is ignored.
void addHit(RoleFacts& f, const HitChild& hit) {
    if (!hit.area.empty()) f.children.push_back(hit.name);
}

RoleFacts factsOf(const PickUpClip::Row& row) {
    RoleFacts f;
    addRewards(f, row.pictures);
    return f;
}

RoleFacts factsOf(const StateMirrorClip::Row& row) {
    RoleFacts f;
    // This assignment replaces the whole list, so it has to come before anything is appended to
    // flags.
    f.flags = row.when;
    f.flags.insert(f.flags.end(), row.unless.begin(), row.unless.end());
    f.flags.push_back(row.doneFlag);
    f.controllerGotos.push_back(row.goTo);
    for (const auto& l : row.links) f.children.push_back(l.name);
    return f;
}

RoleFacts factsOf(const TakenMirrorClip::Row& row) {
    // Goes through the same mirror() that the clip's constructor uses, so the facts follow the row
    // the clip is really built from.
    return factsOf(TakenMirrorClip::mirror(row));
}

RoleFacts factsOf(const StagedClip::Row& row) {
    RoleFacts f;
    for (const auto& [frame, label] : row.labels) f.labels.push_back(label);
    for (const auto& s : row.stages) {
        f.flags.push_back(s.flag);
        f.goesTo.push_back(s.rest);
        f.goesTo.push_back(s.startLabel);
    }
    // The row and its last frame each carry a multi-use of their own; this adds the first and
    // addLast adds the second.
    addMultiUse(f, row.multiUse);
    addLast(f, row.last);
    addHit(f, row.hit);
    for (const auto& b : row.buttons) f.children.push_back(b.name);
    return f;
}

RoleFacts factsOf(const UseTarget::Row& row) {
    // staged() yields a single stage and fills in neither labels nor buttons, so the result is
    // mainly the done flag, the multi-use, the last-frame data and the hit child.
    return factsOf(UseTarget::staged(row));
}

RoleFacts factsOf(const AssemblyBoard::Row& row) {
    RoleFacts f;
    for (const auto& [frame, label] : row.labels) f.labels.push_back(label);
    for (const auto& p : row.parts) {
        f.children.push_back(p.socket);
        f.flags.push_back(p.flag);
        // A part may come without a socket row, and then contributes just its socket name and
        // flag.
        if (p.socketRow)
            for (const auto& s : p.socketRow->sections) f.flags.push_back(s.flag);
    }
    f.flags.push_back(row.completeFlag);
    addLast(f, row.last);
    addHit(f, row.hit);
    for (const auto& b : row.buttons) f.children.push_back(b.name);
    return f;
}

RoleFacts factsOf(const WheelLock::Row& row) {
    RoleFacts f;
    for (const auto& c : row.controls) f.children.push_back(c.name);
    // Both this and the items assignment below overwrite their lists, so they must stay ahead of
    // addLast, which appends to each.
    f.flags = row.gates;
    f.flags.push_back(row.solvedFlag);
    f.items = row.consumeOnSolve;
    f.flags.push_back(row.waitFlag);
    addParts(f, row.parts);
    addLast(f, row.last);
    addHit(f, row.hit);
    return f;
}

RoleFacts factsOf(const EndingClip::Row& row) {
    RoleFacts f;
    f.flags.push_back(row.startFlag);
    return f;
}

RoleFacts factsOf(const TypedAnswerLock::Row& row) {
    RoleFacts f;
    f.flags = row.gates;
    f.flags.push_back(row.solvedFlag);
    // These child names are fixed rather than taken from the row.
    f.children = {"inputText", "mv", "errorText"};
    addLast(f, row.last);
    return f;
}

RoleFacts factsOf(const ItemSetView::Row& row) {
    RoleFacts f;
    // Numbering starts at 1 and uses only the count of members: three members with the prefix "a"
    // give a1, a2 and a3.
    for (size_t k = 1; k <= row.members.size(); ++k) {
        f.children.push_back(row.childPrefix + std::to_string(k));
        f.flags.push_back(row.flagPrefix + std::to_string(k));
    }
    f.flags.push_back(row.clueFlag);
    f.flags.push_back(row.openFlag);
    if (!row.openFlag.empty()) f.children.push_back(row.button.name);
    for (const auto& o : row.openers) {
        f.children.push_back(o.name);
        if (!o.row) continue;
        // Only the flags of an opener are merged in; its children, items and labels are left out
        // of this view's facts.
        RoleFacts opener = factsOf(*o.row);
        f.flags.insert(f.flags.end(), opener.flags.begin(), opener.flags.end());
    }
    return f;
}

}  // namespace classbased
