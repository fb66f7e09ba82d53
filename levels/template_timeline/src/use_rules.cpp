// The UseRuleTable, tested row by row on every drop; each row sees what the rows before changed.
#include <algorithm>

#include <rt/trace.h>

#include "timeline/level_timeline.h"

namespace timeline {

namespace {
bool named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Bounding boxes in stage space; the item's box is taken once, before any row hides it.
bool overlaps(const rt::Rect& itemBox, rt::DisplayObject& target) {
    rt::Rect t = target.getBounds(nullptr);
    // An empty box on either side never matches, so a target with nothing drawn cannot take a
    // drop.
    return !itemBox.empty() && !t.empty() && itemBox.intersects(t);
}
}  // namespace

// Walks the whole table without stopping at a match, so one drop can fire several rows. A flag set
// by row 1 can open a gate of row 2 at once, and a row that goes to another label shuts out later
// rows of the old label while rows of the new one become candidates. Reordering rows therefore
// changes the game.
void LevelTimeline::runUseRules(BoardItem& item) {
    const rt::Rect box = item.getBounds(nullptr);
    // Only tests, changing nothing. Label and item name come first, so a missing target is traced
    // only when the rule could really apply.
    auto itemRule = [&](const ItemUseRule& r) {
        if (currentLabel() != r.label || !named(r.items, item.name())) return false;
        rt::Clip* target = instance(r.target);
        if (!target) {
            rt::trace("LevelTimeline: no target " + r.target + " on " + r.label);
            return false;
        }
        if (!overlaps(box, *target)) return false;
        // Reads the frame the target has now, which an earlier row of this same drop may have
        // changed.
        if (r.atFrame && target->currentFrame() != *r.atFrame) return false;
        for (const auto& g : r.gates)
            if (!flag(g)) return false;
        return true;
    };

    for (const UseRule& row : rules_.useRules) {
        if (auto* r = std::get_if<ItemUseRule>(&row)) {
            if (itemRule(*r)) applyItemRule(*r, item);
        } else if (auto* group = std::get_if<FirstMatch>(&row)) {
            // At most one rule of a group fires. If the first moves its target from frame 1 to 2
            // and the second wants frame 2, the break keeps one drop from doing both steps.
            for (const auto& r : group->rules) {
                if (!itemRule(r)) continue;
                applyItemRule(r, item);
                break;
            }
        } else if (auto* p = std::get_if<PartUseRule>(&row)) {
            if (currentLabel() != p->label || !named(p->parts, item.name())) continue;
            rt::Clip* board = instance(p->board);
            if (!board) {
                rt::trace("LevelTimeline: no board " + p->board + " on " + p->label);
                continue;
            }
            if (overlaps(box, *board) && board->currentFrame() == p->atFrame)
                applyPartRule(*p, item);
        } else if (auto* c = std::get_if<CompletionCheck>(&row)) {
            // Not tied to the dropped item or to any overlap: it runs on each drop while the label
            // and all flags hold. Placed after the rows that set those flags, it completes within
            // the same drop.
            if (currentLabel() != c->label || !flags_.all(c->flags)) continue;
            // An empty target name is allowed, for actions such as GoToLabel or SetFlag that need
            // no clip.
            runAction(c->action, c->target.empty() ? nullptr : instance(c->target));
        }
    }
}

// Flags are set before the action, so whatever the action starts, such as a jump to another label,
// already finds them set.
void LevelTimeline::applyItemRule(const ItemUseRule& rule, BoardItem& item) {
    for (const auto& f : rule.sets) setFlag(f, true);
    item.setVisible(false);
    runAction(rule.action, instance(rule.target));
}

// Needs the board to be present, which runUseRules has checked before calling. The dropped item
// vanishes from the timeline and the board's child of the same name appears in its place.
void LevelTimeline::applyPartRule(const PartUseRule& rule, BoardItem& item) {
    setFlag(partFlag(rule.letter, item.name()), true);
    item.setVisible(false);
    rt::Clip* board = instance(rule.board);
    if (auto* child = board->getChildByName(item.name())) child->setVisible(true);
    // Leaves until the last part is in: with three parts, the first two drops return here and the
    // third goes on to the lock and the completing action. The parts may come in any order.
    for (const auto& part : rule.parts)
        if (!flag(partFlag(rule.letter, part))) return;
    if (!rule.closeLock.empty()) setFlag(rule.closeLock, true);
    runAction(rule.complete, board);
}

void LevelTimeline::runAction(const Action& action, rt::Clip* target) {
    // Called only by the actions that use the target, so a null one is no matter for the others.
    auto needTarget = [&]() {
        if (!target) rt::trace("LevelTimeline: drop rule without its target on " + currentLabel());
        return target != nullptr;
    };
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, PlayFrom>) {
                if (needTarget()) target->gotoAndPlay(a.frame);
            } else if constexpr (std::is_same_v<A, StopAt>) {
                if (needTarget()) target->gotoAndStop(a.frame);
            } else if constexpr (std::is_same_v<A, PlayOn>) {
                if (needTarget()) target->play();
            } else if constexpr (std::is_same_v<A, GoToLabel>) {
                // The jump must come first, as a clip placed only on the new label's frame cannot
                // be found before it.
                gotoAndStop(a.label);
                if (!a.start.empty()) {
                    if (auto* clip = instance(a.start))
                        clip->gotoAndPlay(1);
                    else
                        rt::trace("LevelTimeline: no clip " + a.start + " on " + a.label);
                }
            } else if constexpr (std::is_same_v<A, ShowAndPlay>) {
                // An empty clip name means the drop target itself is shown. A named clip is looked
                // up on the timeline and does not need the target.
                if (a.clip.empty() && !needTarget()) return;
                rt::Clip* shown = a.clip.empty() ? target : instance(a.clip);
                if (!shown) {
                    rt::trace("LevelTimeline: no clip " + a.clip + " on " + currentLabel());
                    return;
                }
                shown->setVisible(true);
                shown->gotoAndPlay(2);
                for (const auto& h : a.hide) setShown(h, false);
                // The cast gives null both for a missing name and for an object without a hand
                // cursor, and such names are passed over silently.
                for (const auto& n : a.noHand)
                    if (auto* obj = dynamic_cast<rt::InteractiveObject*>(getChildByName(n)))
                        obj->setHandCursor(false);
            } else if constexpr (std::is_same_v<A, SetFlag>) {
                setFlag(a.flag, true);
            } else if constexpr (std::is_same_v<A, PlayChild>) {
                if (!needTarget()) return;
                // Searched among the target's own children, not those of the timeline.
                if (auto* child = target->child<rt::Clip>(a.child))
                    child->gotoAndPlay(a.frame);
                else
                    rt::trace("LevelTimeline: no clip " + a.child + " in " + target->name());
            }
        },
        action);
}

}  // namespace timeline
