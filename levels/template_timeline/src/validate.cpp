// The level's names checked against what it declares and places.
#include "timeline/validate.h"

#include <algorithm>

#include "timeline/level_timeline.h"

namespace timeline {

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gathers faults instead of stopping at the first, so one run reports as many as it can. The
// `user` text passed along says which rule or view named the thing. It holds the timeline by
// reference, so the timeline must outlive it.
class Check {
  public:
    explicit Check(const LevelTimeline& lt) : lt_(lt) {}

    void flag(const std::string& name, const std::string& user) {
        // An empty name means that no flag is wanted, as with a part rule that has no closeLock,
        // and is no fault.
        if (!name.empty() && !lt_.flags().has(name))
            fault("flag " + name + " (" + user + ") is not declared");
    }
    void flags(const std::vector<std::string>& names, const std::string& user) {
        for (const auto& n : names) flag(n, user);
    }
    // The result lets callers skip checks that need the label's frame. frameOf gives 0 for an
    // unknown label, and frames count from 1.
    bool label(const std::string& name, const std::string& user) {
        if (lt_.frameOf(name)) return true;
        fault("label " + name + " (" + user + ") not found");
        return false;
    }
    void item(const std::string& name, const std::string& user) {
        if (!contains(lt_.boardNames(), name))
            fault("board item " + name + " (" + user + ") not found");
    }
    void items(const std::vector<std::string>& names, const std::string& user) {
        for (const auto& n : names) item(n, user);
    }
    // The child placed under `name` on the frame of `label`, or null.
    const LevelTimeline::PlacedChild* on(const std::string& label, const std::string& name) const {
        int f = lt_.frameOf(label);
        for (const auto& p : lt_.placedChildren())
            if (p.name == name && p.from <= f && f <= p.to) return &p;
        return nullptr;
    }
    // Unlike clip(), reports even an empty name, since a drop rule cannot work without its target.
    // The null result is passed on to action(), which accepts it.
    const LevelTimeline::PlacedChild* dropTarget(const std::string& label,
                                                 const std::string& name) {
        auto* p = on(label, name);
        if (!p) fault("drop target " + name + " not found on " + label);
        return p;
    }
    void clip(const std::string& label, const std::string& name) {
        if (!name.empty() && !on(label, name)) fault("clip " + name + " not found on " + label);
    }
    // Here `on` is the label the action starts from and hides the method of that name, so lookups
    // go through clip(). Action kinds without a branch name nothing further to check.
    void action(const Action& a, const std::string& on, const LevelTimeline::PlacedChild* target,
                const std::string& user) {
        if (auto* go = std::get_if<GoToLabel>(&a)) {
            // The start clip is sought on the destination label, because runAction looks for it
            // only after the jump. If the label is missing that search is skipped.
            if (label(go->label, user)) clip(go->label, go->start);
        } else if (auto* show = std::get_if<ShowAndPlay>(&a)) {
            clip(on, show->clip);
            for (const auto& h : show->hide) clip(on, h);
            for (const auto& n : show->noHand) clip(on, n);
        } else if (auto* set = std::get_if<SetFlag>(&a)) {
            flag(set->flag, user);
        } else if (auto* child = std::get_if<PlayChild>(&a)) {
            // Child names are compared only when the target has a role, whose facts list them.
            // Without one, or with a null target, nothing is reported here.
            if (target && target->role && !contains(target->facts.children, child->child))
                fault("child " + child->child + " not found in " + target->name);
        }
    }
    void itemRule(const ItemUseRule& r) {
        const std::string user = "drop rule on " + r.label;
        // A missing label ends the check of this rule; going on would also report its target as
        // not found, a second fault with the same cause.
        if (!label(r.label, user)) return;
        items(r.items, user);
        flags(r.gates, user);
        flags(r.sets, user);
        action(r.action, r.label, dropTarget(r.label, r.target), user);
    }
    void rule(const UseRule& row) {
        if (auto* r = std::get_if<ItemUseRule>(&row)) {
            itemRule(*r);
        } else if (auto* group = std::get_if<FirstMatch>(&row)) {
            for (const auto& r : group->rules) itemRule(r);
        } else if (auto* p = std::get_if<PartUseRule>(&row)) {
            const std::string user = "drop rule on " + p->label;
            if (!label(p->label, user)) return;
            items(p->parts, user);
            // Only the lock is checked as a flag here. The flags for single parts are built from
            // the letter and the part name, as generatedFlags lists them.
            flag(p->closeLock, user);
            action(p->complete, p->label, dropTarget(p->label, p->board), user);
        } else if (auto* c = std::get_if<CompletionCheck>(&row)) {
            const std::string user = "completion on " + c->label;
            if (!label(c->label, user)) return;
            flags(c->flags, user);
            // Stays null when the row names no target, which is allowed for a completion.
            const LevelTimeline::PlacedChild* target = nullptr;
            if (!c->target.empty()) target = dropTarget(c->label, c->target);
            action(c->action, c->label, target, user);
        }
    }
    void view(const InnerView& v, const LevelRules& rules) {
        const std::string user = "item view " + v.label;
        // The result is not needed, as none of the checks below depend on the label's frame.
        label(v.label, user);
        items(v.items, user);
        if (!contains(rules.returnFields, v.returnField))
            fault("return field " + v.returnField + " (" + user + ") is not declared");
        // A view has one way of closing, so at most one of these two branches applies.
        if (auto* c = std::get_if<ConsumeOnClose>(&v.close)) flag(c->contentTaken, user);
        if (auto* a = std::get_if<AssemblyClose>(&v.close)) {
            flag(a->lock, user);
            flag(a->result, user);
        }
    }
    // Checks what the placed child's role says about itself: the flags, items and labels it uses.
    // Faults the role found on its own are passed on with the child's name in front.
    void role(const LevelTimeline::PlacedChild& p) {
        const std::string user = p.name + " on " + lt_.labelAt(p.from);
        flags(p.facts.flags, user);
        items(p.facts.items, user);
        for (const auto& l : p.facts.labels) label(l, user);
        for (const auto& f : p.facts.faults) fault(p.name + ": " + f);
    }

    std::vector<std::string> faults;

  private:
    void fault(const std::string& what) { faults.push_back("validate: " + what); }
    const LevelTimeline& lt_;
};

}  // namespace

// Lists the flags that no rule spells out, built with the same partFlag call that applyPartRule
// uses, so the names agree. A letter "A" with two parts yields two names. For an assembly the
// parts are the view's items. Names come in table order, and repeats are kept.
std::vector<std::string> generatedFlags(const LevelRules& rules) {
    std::vector<std::string> out;
    for (const auto& row : rules.useRules)
        if (auto* p = std::get_if<PartUseRule>(&row))
            for (const auto& part : p->parts) out.push_back(partFlag(p->letter, part));
    for (const auto& v : rules.innerViews)
        if (auto* a = std::get_if<AssemblyClose>(&v.close))
            for (const auto& part : v.items) out.push_back(partFlag(a->letter, part));
    return out;
}

// Runs each group of checks in turn and returns the messages in that order; an empty list means no
// fault was found. Nothing in the level is changed.
std::vector<std::string> validate(const LevelTimeline& lt) {
    const LevelRules& rules = lt.rules();
    Check check(lt);
    check.items(rules.objarr, "the board's order");
    for (const auto& h : rules.hoverNames) check.item(h.item, "hover name " + h.display);
    // A level whose exit scene has no frame set is not asked for its label.
    if (rules.layout.exitScene.frame) check.label(rules.layout.exitScene.label, "exit scene");
    for (const auto& v : rules.innerViews) check.view(v, rules);
    // A clue's flag is looked at only once its label is known to exist.
    for (const auto& c : rules.frameClues)
        if (check.label(c.label, "clue " + c.flag)) check.flag(c.flag, "clue on " + c.label);
    for (const auto& row : rules.useRules) check.rule(row);
    for (const auto& p : lt.placedChildren())
        if (p.role) check.role(p);
    // The list is a member of a local object, so a plain return would copy it; the move hands it
    // over.
    return std::move(check.faults);
}

}  // namespace timeline
