// Moving through the level: the click handler, the scene scripts, slot presses that open an
// item view or start a drag, the release that tests the drop rules, and closing a view.
#include <algorithm>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "classbased/role_clip.h"
#include "rt/runtime.h"
#include "rt/stage.h"
#include "rt/trace.h"

namespace classbased {

namespace {
bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

// Unset and Set are not opposites for several flags: with one of two flags set, Unset still holds
// and Set does not. With an empty list Set holds, while Unset and AnyUnset do not.
bool GameMc::gateHolds(const Gate& gate) const {
    switch (gate.kind) {
        case Gate::Kind::Always:
            return true;
        case Gate::Kind::Unset:
        case Gate::Kind::AnyUnset:
            return std::any_of(gate.flags.begin(), gate.flags.end(),
                               [&](const std::string& f) { return !data_->flag(f); });
        case Gate::Kind::Set:
            return std::all_of(gate.flags.begin(), gate.flags.end(),
                               [&](const std::string& f) { return data_->flag(f); });
    }
    return false;
}

// The result points into rules_.openable, so it is valid only while that list stays unchanged.
const OpenableItem* GameMc::openableFor(const std::string& itemId) const {
    for (const auto& o : rules_.openable)
        if (o.itemId == itemId) return &o;
    return nullptr;
}

// Flags are numbered from 1: a count of 3 needs prefix1, prefix2 and prefix3 all set. A count of
// zero or less gives false rather than an empty success.
bool GameMc::checkvariables(int count, const std::string& prefix) const {
    if (count <= 0) return false;
    for (int i = 1; i <= count; ++i)
        if (!data_->flag(prefix + std::to_string(i))) return false;
    return true;
}

// A rule takes its items away once all its flags are set; a rule without flags applies every time
// this runs.
void GameMc::inerwindowfun() {
    for (const auto& rule : rules_.consumeAtStart) {
        bool all = std::all_of(rule.flags.begin(), rule.flags.end(),
                               [&](const std::string& f) { return data_->flag(f); });
        if (!all) continue;
        for (int item : rule.items) visiblefalse(item);
    }
}

// --- scene scripts ---

void GameMc::recordScene(bool closeUpForm) {
    if (rules_.variants.scenes != Scenes::Recorded) return;
    std::string label = currentLabel();
    data_->currentlabel = label;
    storeSet("labelname", label);
    if (closeUpForm) storeSet("saved", "saved");
}

void GameMc::mainScene(const MainSceneRow& row) {
    if (row.record) recordScene(row.storesSaved);
    // The hand cursor follows the same gates that openCloseUp tests, so a hotspot whose gate is
    // closed shows no hand. A name without a close-up row counts as ungated.
    if (rules_.variants.closeUps != CloseUps::Listed) return;
    for (const auto& name : row.hotspots) {
        auto* spot = dynamic_cast<rt::InteractiveObject*>(getChildByName(name));
        if (!spot) continue;
        auto it = std::find_if(rules_.closeUps.begin(), rules_.closeUps.end(),
                               [&](const CloseUpRow& c) { return c.name == name; });
        spot->setHandCursor(it == rules_.closeUps.end() || gateHolds(it->gate));
    }
}

void GameMc::closeUpScene(const CloseUpRow& row) {
    recordScene(true);
    // An empty back leaves backFrame as it was, so "downbtn" keeps leading to the frame set
    // earlier.
    if (!row.back.empty()) backFrame = row.back;
    armControllerPickUps(row);
}

void GameMc::viewScene(const ViewRow& row) {
    if (row.script == ViewRow::Script::CloseUpForm) {
        recordScene(true);
        if (!row.back.empty()) backFrame = row.back;
    }
    if (row.script == ViewRow::Script::Recorded) recordScene(true);
    if (!row.clueFlag.empty()) setFlag(row.clueFlag, row.storeClue);
}

// Hides the pick-ups whose flag is set and makes the rest clickable. The listeners hold references
// to the entries of row.pickUps, so the row must outlive them.
void GameMc::armControllerPickUps(const CloseUpRow& row) {
    for (const auto& p : row.pickUps) {
        auto* pt = dynamic_cast<rt::InteractiveObject*>(getChildByName(p.instance));
        if (!pt) continue;
        if (data_->flag(p.flag)) {
            pt->setVisible(false);
            continue;
        }
        pt->setHandCursor(true);
        if (auto* clip = dynamic_cast<rt::Clip*>(pt)) padForPress(*clip);
        // The listener gets a handle it must lock on each click, and does nothing when the object
        // is gone.
        rt::Ref<rt::DisplayObject> ref(
            std::static_pointer_cast<rt::DisplayObject>(pt->shared_from_this()));
        pt->addEventListener(rt::ev::click, p.handler, [this, &p, ref](rt::Event&) {
            auto obj = ref.lock();
            if (!obj) return;
            playsound("itemcollect");
            // When clickFunction refuses the item, the object stays visible and keeps its
            // listener, so the player can try again.
            if (!clickFunction(p.item, p.flag)) return;
            obj->setVisible(false);
            obj->removeEventListener(rt::ev::click, p.handler);
        });
    }
}

// --- clicks ---

void GameMc::zoomFun(rt::Event& e) {
    // The name of the clicked object decides the route. The two fixed buttons are tested first,
    // then the room labels, and whatever is left is tried as a close-up.
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target);
    if (!target) return;
    const std::string name = target->name();
    if (name == "downbtn") {
        gotoAndStop(backFrame);
        playsound("arrowsnd");
        return;
    }
    if (name == "closeBtn") {
        closeInnerView();
        return;
    }
    // A room arrow is named after the room it leads to.
    if (std::any_of(rules_.mainScenes.begin(), rules_.mainScenes.end(),
                    [&](const MainSceneRow& row) { return row.label == name; })) {
        playsound("arrowsnd");
        gotoAndStop(name);
        return;
    }
    openCloseUp(name);
}

// In the Listed form a name must appear in the order list, which falls back to the close-up rows
// when empty. In the other form the name must contain "zoom". Both refuse a row whose gate is
// closed and let a name without a row through.
void GameMc::openCloseUp(const std::string& name) {
    if (rules_.variants.closeUps == CloseUps::Listed) {
        std::vector<std::string> order = rules_.closeUpOrder;
        if (order.empty())
            for (const auto& row : rules_.closeUps) order.push_back(row.name);
        for (const auto& entry : order) {
            if (entry != name) continue;
            auto it = std::find_if(rules_.closeUps.begin(), rules_.closeUps.end(),
                                   [&](const CloseUpRow& c) { return c.name == entry; });
            if (it != rules_.closeUps.end() && !gateHolds(it->gate)) continue;
            playsound("arrowsnd");
            gotoAndStop(name);
            return;
        }
        return;
    }
    if (name.find("zoom") == std::string::npos) return;
    auto it = std::find_if(rules_.closeUps.begin(), rules_.closeUps.end(),
                           [&](const CloseUpRow& c) { return c.name == name; });
    if (it != rules_.closeUps.end() && !gateHolds(it->gate)) return;
    gotoAndStop(name);
    playsound("arrowsnd");
}

// Undoes what downFun did on opening the view: the slot named in lastobj shows again and the clip
// returns to the label in lastFrame. In between, consumeOnClose may take items away.
void GameMc::closeInnerView() {
    Containermc* examined = slot(slotNumber(lastobj));
    if (examined) examined->setVisible(true);
    playsound("arrowsnd");
    for (const auto& rule : rules_.consumeOnClose) {
        // The slot is looked up again for each rule, so a rule judges the item as the rules before
        // it left the slot.
        Containermc* s = slot(slotNumber(lastobj));
        if (!s) break;
        bool fits =
            std::find(rule.itemIds.begin(), rule.itemIds.end(), s->strName) != rule.itemIds.end();
        bool all = std::all_of(rule.flags.begin(), rule.flags.end(),
                               [&](const std::string& f) { return data_->flag(f); });
        if (!fits || !all) continue;
        for (int item : rule.items) visiblefalse(item);
    }
    gotoAndStop(lastFrame);
}

// --- slot press, release, window leave ---

void GameMc::downFun(rt::Event& e) {
    // One press at a time: clicked stays true until upFun or upFun1 ends it.
    if (clicked) return;
    auto* s = dynamic_cast<Containermc*>(e.currentTarget);
    rt::Clip* strip = mcContainer();
    if (!s || !strip) return;
    globalMc = std::static_pointer_cast<Containermc>(s->shared_from_this());
    clicked = true;
    // The last child is drawn on top, so a dragged item passes over the other slots.
    strip->setChildIndex(s, strip->numChildren() - 1);
    // An openable item is never dragged. Its slot is hidden while its view is open, and the label
    // and slot name are kept for closeInnerView. With a view already open, the press changes
    // neither of them, so the way back to the room is not lost.
    if (const OpenableItem* open = openableFor(s->strName)) {
        std::string label = currentLabel();
        if (startsWith(label, "iner")) return;  // a view is open: nothing more
        lastFrame = label;
        s->setVisible(false);
        lastobj = s->name();
        gotoAndStop(open->view);
        return;
    }
    s->startDrag(false);
}

void GameMc::upFun(rt::Event&) {
    if (!clicked) return;
    auto s = globalMc.lock();
    // Cleared before the slot is tested, so a slot that has vanished cannot block later presses.
    clicked = false;
    if (!s) return;
    // The item id and slot number are read before the drop rules run, because those may change the
    // slot.
    const std::string item = s->strName;
    const int n = slotNumber(s->name());
    s->stopDrag();
    // The bounds are taken where the item was let go, before the slot moves home. A slot hidden by
    // an opened view passes an empty rectangle.
    const rt::Rect dropped = s->visible() ? s->getBounds() : rt::Rect{};
    applyUseRules(item, *s, dropped);
    // Whatever the rules did, the slot returns to its home position. The arrays are indexed by
    // slot number from 1, so with a size of 9 the last usable slot is 8.
    if (n >= 1 && n < static_cast<int>(posXarray.size()) && n < static_cast<int>(posYarray.size()))
        s->setPosition(posXarray[n], posYarray[n]);
}

// Ends the drag without testing the drop rules.
void GameMc::upFun1(rt::Event&) {
    if (!clicked) return;
    if (auto s = globalMc.lock()) s->stopDrag();
    clicked = false;
}

}  // namespace classbased
