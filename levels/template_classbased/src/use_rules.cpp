// The drop rules: on each release the level's ItemUseRules are tested in order; chains stop
// at their first rule that applies; board rules test their completion.
#include <algorithm>

#include "classbased/game_mc.h"
#include "rt/runtime.h"
#include "rt/trace.h"

namespace classbased {

namespace {
// Frame 0 and an empty label mean no condition; when both are given, both must hold.
bool shows(rt::Clip& clip, const Waits& w) {
    if (w.frame > 0 && clip.currentFrame() != w.frame) return false;
    if (!w.label.empty() && clip.currentLabel() != w.label) return false;
    return true;
}
}  // namespace

// Rules are tested one after another against the live state, so a rule that applies can change the
// frame or flag a later rule looks at. Rules with no chain never block each other, and one drop
// may apply several. Only the latest chain name is kept, so the rules of one chain should stand
// together in the list.
void GameMc::applyUseRules(const std::string& item, Containermc& slot, const rt::Rect& dropped) {
    const int n = slotNumber(slot.name());
    std::string chainDone;  // the chain whose rule has applied in this drop
    for (const auto& rule : rules_.useRules) {
        if (!rule.chain.empty() && rule.chain == chainDone) continue;
        if (!ruleApplies(rule, item, dropped)) continue;
        applyRule(rule, slot, n);
        if (!rule.chain.empty()) chainDone = rule.chain;
    }
}

bool GameMc::ruleApplies(const UseRule& rule, const std::string& item, const rt::Rect& dropped) {
    if (dropped.empty() || currentLabel() != rule.label) return false;
    if (std::find(rule.items.begin(), rule.items.end(), item) == rule.items.end()) return false;
    for (const auto& g : rule.gate)
        if (!data_->flag(g)) return false;
    // The use flag makes a rule work once: applyRule sets it, and the rule is refused from then
    // on.
    if (data_->flag(rule.useFlag)) return false;
    auto* target = child<rt::Clip>(rule.target);
    if (!target || !shows(*target, rule.waitsAt)) return false;
    rt::Clip* socket = nullptr;
    if (!rule.socket.empty()) {
        socket = target->child<rt::Clip>(rule.socket);
        if (!socket || !shows(*socket, rule.socketWaits)) return false;
    }
    // This stays null when the named child is missing, or when the area is the socket but the rule
    // names none; the rule then never applies.
    rt::DisplayObject* hit = nullptr;
    switch (rule.hitArea.kind) {
        case HitArea::Kind::Child:
            hit = target->getChildByName(rule.hitArea.child);
            break;
        case HitArea::Kind::Whole:
            hit = target;
            break;
        case HitArea::Kind::Socket:
            hit = socket;
            break;
    }
    if (!hit) return false;
    // The two rectangles are compared directly, so both must be in the same coordinates.
    rt::Rect area = hit->getBounds();
    return !area.empty() && area.intersects(dropped);
}

void GameMc::applyRule(const UseRule& rule, Containermc& slot, int n) {
    auto* target = child<rt::Clip>(rule.target);
    if (!target) return;
    rt::Clip* socket = rule.socket.empty() ? nullptr : target->child<rt::Clip>(rule.socket);
    slot.setVisible(false);
    // The range test keeps a slot number outside 1 to kSlots from being used as an index.
    if (rule.freesSlot && n >= 1 && n <= kSlots) placed[n] = false;
    // Set before the action and the completion test, so whatever they start or count already sees
    // this drop as done.
    setFlag(rule.useFlag, true);
    perform(rule.action, *target, socket);
    rearrange();
    if (rule.then) perform(*rule.then, *target, socket);
    if (!rule.completion) return;
    const Completion& done = *rule.completion;
    if (!checkvariables(done.count, done.prefix)) return;
    setFlag(done.flag, true);
    // The delayed call holds only a weak reference to the board and its own copies of the actions,
    // so it neither keeps the board alive nor depends on the rule.
    rt::Ref<rt::Clip> board(std::static_pointer_cast<rt::Clip>(target->shared_from_this()));
    Action action = done.action;
    std::optional<Action> then = done.then;
    // Bound to the board: a board no longer shown starts nothing.
    rt::setTimeout(target, done.delayMs, [this, board, action, then] {
        auto b = board.lock();
        if (!b) return;
        // No socket is passed here, so a PlaySocket action does nothing as part of a completion.
        perform(action, *b, nullptr);
        if (then) perform(*then, *b, nullptr);
    });
}

// For the two frame moves a label wins over a frame number. Children and sockets that are not
// there are passed over silently.
void GameMc::perform(const Action& action, rt::Clip& target, rt::Clip* socket) {
    switch (action.kind) {
        case Action::Kind::PlayFrom:
            if (!action.label.empty())
                target.gotoAndPlay(action.label);
            else
                target.gotoAndPlay(action.frame);
            break;
        case Action::Kind::GotoStop:
            if (!action.label.empty())
                target.gotoAndStop(action.label);
            else
                target.gotoAndStop(action.frame);
            break;
        case Action::Kind::ShowChild:
            if (auto* c = target.getChildByName(action.label)) c->setVisible(true);
            break;
        case Action::Kind::PlaySocket:
            // Without a frame of its own the action starts the socket at frame 2, just past its
            // first frame.
            if (socket) socket->gotoAndPlay(action.frame > 0 ? action.frame : 2);
            break;
        case Action::Kind::ControllerGoto: {
            std::string label = action.label;
            // This timer belongs to the controller and not to the target, so the jump does not
            // depend on the target still being shown.
            rt::setTimeout(this, action.delayMs, [this, label] { gotoAndStop(label); });
            break;
        }
        case Action::Kind::PlayChild: {
            rt::Ref<rt::Clip> ref(std::static_pointer_cast<rt::Clip>(target.shared_from_this()));
            std::string name = action.label;
            rt::setTimeout(&target, action.delayMs, [ref, name] {
                // The child is looked up when the delay ends, so it is the one present at that
                // moment that plays.
                if (auto t = ref.lock())
                    if (auto* c = t->child<rt::Clip>(name)) c->play();
            });
            break;
        }
    }
}

}  // namespace classbased
