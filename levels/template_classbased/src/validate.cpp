// The level's names checked against what it declares and places.
#include "classbased/validate.h"

#include <algorithm>

#include "classbased/game_mc.h"

namespace classbased {

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gathers faults as text and carries on after each, so one run reports as many as it can. It reads
// the game and changes nothing in it.
class Check {
  public:
    explicit Check(const GameMc& game) : game_(game), rules_(game.rules()) {}

    // An empty name passes, since many rows leave their flag out; the same holds for labels and
    // for child names.
    void flag(const std::string& name, const std::string& user) {
        if (!name.empty() && !contains(rules_.flags, name))
            fault("flag " + name + " (" + user + ") is not declared");
    }
    void flags(const std::vector<std::string>& names, const std::string& user) {
        for (const auto& n : names) flag(n, user);
    }
    // The result tells the caller whether checks that depend on this label are worth making.
    bool label(const std::string& name, const std::string& user) {
        if (name.empty() || game_.frameOf(name) > 0) return true;
        fault("label " + name + " (" + user + ") not found");
        return false;
    }
    void item(int n, const std::string& user) {
        // Item numbers start at 1 and entry 0 of itemNames is not an item: a list of 5 entries
        // accepts 1 to 4.
        if (n < 1 || n >= static_cast<int>(rules_.itemNames.size()))
            fault("item " + std::to_string(n) + " (" + user + ") not found");
    }
    void itemId(const std::string& id, const std::string& user) {
        // An id that gives no positive number is reported by its text, because there is no number
        // to look up.
        if (int n = slotNumber(id); n > 0)
            item(n, user);
        else
            fault("item " + id + " (" + user + ") not found");
    }
    // The child placed under `name` on `frame`, or null.
    const GameMc::PlacedChild* on(int frame, const std::string& name) const {
        // Both ends of the range count: a child placed from 3 to 5 is found on 3, 4 and 5. The
        // first match wins if a name is placed twice on one frame.
        for (const auto& p : game_.placedChildren())
            if (p.name == name && p.from <= frame && frame <= p.to) return &p;
        return nullptr;
    }
    void placed(const std::string& label, const std::string& name, const char* what) {
        // A label that does not exist has no frame to search, so it shows up here as a child that
        // was not found.
        if (!on(game_.frameOf(label), name))
            fault(std::string(what) + " " + name + " not found on " + label);
    }
    // What a role target has: its children and labels (a plain clip is taken on trust).
    void childOf(const GameMc::PlacedChild& target, const std::string& child,
                 const std::string& label) {
        if (target.role && !child.empty() && !contains(target.facts.children, child))
            fault("child " + child + " not found in " + target.name + " on " + label);
    }
    void labelOf(const GameMc::PlacedChild& target, const std::string& name,
                 const std::string& label) {
        if (target.role && !name.empty() && !contains(target.facts.labels, name))
            fault("label " + name + " not found in " + target.name + " on " + label);
    }

    // Flags and items come first because they can be checked without the target. The rest needs a
    // real label and then a real target, so each missing one ends the check early and does not set
    // off a string of follow-on faults.
    void useRule(const UseRule& r) {
        const std::string user = "drop rule on " + r.label;
        for (const auto& id : r.items) itemId(id, user);
        flags(r.gate, user);
        flag(r.useFlag, user);
        if (r.completion) {
            flag(r.completion->flag, "completion on " + r.label);
            // The numbered flags run from 1 to the count: prefix "p" with count 3 needs p1, p2 and
            // p3.
            for (int i = 1; i <= r.completion->count; ++i)
                flag(r.completion->prefix + std::to_string(i), "completion on " + r.label);
        }
        if (!label(r.label, user)) return;
        const GameMc::PlacedChild* target = on(game_.frameOf(r.label), r.target);
        if (!target) {
            fault("drop target " + r.target + " not found on " + r.label);
            return;
        }
        childOf(*target, r.socket, r.label);
        // The other two kinds of hit area name no child of their own: they use the target itself
        // or the socket checked just above.
        if (r.hitArea.kind == HitArea::Kind::Child) childOf(*target, r.hitArea.child, r.label);
        labelOf(*target, r.waitsAt.label, r.label);
        action(*target, r.action, r.label, user);
        if (r.then) action(*target, *r.then, r.label, user);
        if (r.completion) {
            action(*target, r.completion->action, r.label, user);
            if (r.completion->then) action(*target, *r.completion->then, r.label, user);
        }
    }

    // Mirrors the cases of GameMc::perform, so a new kind of action needs a case in both. Names
    // are looked up in the target, except for ControllerGoto, whose label belongs to the game
    // itself.
    void action(const GameMc::PlacedChild& target, const Action& a, const std::string& label,
                const std::string& user) {
        switch (a.kind) {
            case Action::Kind::PlayFrom:
            case Action::Kind::GotoStop:
                // An action that goes by frame number has an empty label and passes; the number
                // itself is not checked.
                labelOf(target, a.label, label);
                break;
            case Action::Kind::ShowChild:
            case Action::Kind::PlayChild:
                childOf(target, a.label, label);
                break;
            case Action::Kind::ControllerGoto:
                // The parameter `label` hides the method of that name, hence the explicit `this`.
                this->label(a.label, user);
                break;
            case Action::Kind::PlaySocket:
                // Names nothing: the socket comes from the rule, and useRule has already looked
                // for it in the target.
                break;
        }
    }

    void role(const GameMc::PlacedChild& p) {
        std::string at = game_.labelAt(p.from);
        // A child that starts on a frame without a label is reported by its frame number.
        const std::string user = p.name + " on " + (at.empty() ? std::to_string(p.from) : at);
        flags(p.facts.flags, user);
        for (int n : p.facts.items) item(n, user);
        // These jumps stay inside the child's own clip, while controllerGotos lead to labels of
        // the game, so the two lists are checked against different sets.
        for (const auto& l : p.facts.goesTo)
            if (!l.empty() && !contains(p.facts.labels, l))
                fault("label " + l + " (" + user + ") not found in its clip");
        for (const auto& l : p.facts.controllerGotos) label(l, user);
    }

    void tables() {
        for (const auto& row : rules_.mainScenes)
            for (const auto& spot : row.hotspots) placed(row.label, spot, "hotspot");
        for (const auto& row : rules_.closeUps) {
            const std::string user = "close-up " + row.name;
            flags(row.gate.flags, user);
            flag(row.clueFlag, user);
            label(row.back, user);
            for (const auto& pick : row.pickUps) {
                flag(pick.flag, user);
                item(pick.item, user);
                // Pick-ups are looked for on the frame labelled with the close-up's own name, so
                // that name has to be a label too.
                placed(row.name, pick.instance, "pick-up");
            }
        }
        // Each name in the click order must have a close-up row. The reverse is not checked: a row
        // left out of the order gives no fault.
        for (const auto& name : rules_.closeUpOrder)
            if (std::none_of(rules_.closeUps.begin(), rules_.closeUps.end(),
                             [&](const CloseUpRow& c) { return c.name == name; }))
                fault("close-up " + name + " (the click order) not found");
        for (const auto& row : rules_.views) {
            const std::string user =
                "view " + (row.label.empty() ? std::to_string(row.frame) : row.label);
            flag(row.clueFlag, user);
            label(row.back, user);
        }
        for (const auto& o : rules_.openable) {
            itemId(o.itemId, "item view " + o.view);
            label(o.view, "item view of " + o.itemId);
        }
        // Shared by the two consume lists, which differ only in the text that tells the reader
        // where a fault came from.
        auto consume = [&](const std::vector<ConsumeRule>& rules, const std::string& user) {
            for (const auto& rule : rules) {
                for (const auto& id : rule.itemIds) itemId(id, user);
                flags(rule.flags, user);
                for (int n : rule.items) item(n, user);
            }
        };
        consume(rules_.consumeOnClose, "consume on close");
        consume(rules_.consumeAtStart, "consume at start");
        for (const auto& r : rules_.useRules) useRule(r);
    }

    // Public so that validate can move the finished list out.
    std::vector<std::string> faults;

  private:
    void fault(const std::string& what) { faults.push_back("validate: " + what); }
    // Both members are references, so a Check must not outlive the game it was made from.
    const GameMc& game_;
    const LevelRules& rules_;
};

}  // namespace

// An empty result means that no fault was found. The rule tables are reported first, then the
// placed children in their order.
std::vector<std::string> validate(const GameMc& game) {
    Check check(game);
    check.tables();
    for (const auto& p : game.placedChildren())
        if (p.role) check.role(p);
    // A member of a local object is not moved on return by itself, so without std::move the list
    // would be copied.
    return std::move(check.faults);
}

}  // namespace classbased
