/*
 * Turns pointer and key input into events on the display tree and collects the areas that need
 * repainting. A pointer move stores the position, finds the topmost target, sends the over, out
 * and roll events, and then the move itself, which bubbles up to the stage and its named stage
 * listeners. Listeners may change the tree while they run, so objects are remembered as weak
 * references and targets are looked up again between steps. For painting, noteChanged() marks an
 * object's old area and queues the object; takeDirty() later adds the new area and returns merged
 * rectangles.
 */
#include "rt/stage.h"

#include <algorithm>
#include <cmath>

#include "rt/runtime.h"
#include "rt/text_field.h"
#include "rt/trace.h"

namespace rt {

namespace {
// Tells a listener from a later one added under the same type and name, which
// notifyStageListeners() needs while it works on copies.
unsigned long gStageListenerSerial = 0;

// Takes p in stage coordinates and ignores mouseEnabled: it serves containers with mouseChildren
// off, where the whole subtree counts as one surface.
bool hitSubtree(DisplayObject& obj, Point p) {
    if (!obj.visible()) return false;
    if (obj.hitContent(obj.globalToLocal(p))) return true;
    if (obj.isContainer())
        for (auto& c : static_cast<Container&>(obj).children())
            if (hitSubtree(*c, p)) return true;
    return false;
}

// The innermost object under p that takes input, searched from the top of the stack down.
// Shapes, bitmaps and display text yield their container; a container with mouseChildren off
// yields itself; objects with mouseEnabled off let the pointer through.
InteractiveObject* search(Container& c, Point p) {
    auto& kids = c.children();
    // Later children are drawn over earlier ones, so the walk runs backwards and the first hit is
    // the topmost.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible()) continue;
        if (child.isContainer()) {
            auto& cc = static_cast<Container&>(child);
            if (!cc.mouseChildren()) {
                if (cc.mouseEnabled() && hitSubtree(cc, p)) return &cc;
                continue;
            }
            if (auto* t = search(cc, p)) return t;
        } else if (child.isInteractive()) {
            auto& io = static_cast<InteractiveObject&>(child);
            if (io.mouseEnabled() && child.hitContent(child.globalToLocal(p))) return &io;
        } else if (child.hitContent(child.globalToLocal(p))) {
            // The root has no parent and is not returned; callers treat null as the stage. With c
            // disabled the loop goes on, so a sibling further down can still take the hit.
            if (c.mouseEnabled() && c.parent()) return &c;
        }
    }
    // The container's own content lies behind its children, so it is tried last.
    if (c.parent() && c.mouseEnabled() && c.hitContent(c.globalToLocal(p))) return &c;
    return nullptr;
}

// Extra space a glow needs on each side: blurX 6 and blurY 4 give 2 * 6 + 2 = 14.
double glowMargin(const DisplayObject& o) {
    if (!o.glow()) return 0;
    return 2 * std::max(o.glow()->blurX, o.glow()->blurY) + 2;
}

// A glowing ancestor's halo follows every change inside it.
double ancestorGlow(const DisplayObject& o) {
    double g = 0;
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) g = std::max(g, glowMargin(*p));
    return g;
}

// An empty rectangle stays empty; growing it would make a dirty area out of nothing.
Rect inflate(const Rect& r, double by) {
    if (r.empty() || by <= 0) return r;
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Stage bounds of obj's subtree (recorded on each object for the next change).
Rect account(DisplayObject& obj, const Matrix& m) {
    if (!obj.visible()) {
        obj.setRenderedBounds({});
        return {};
    }
    Rect r = m.apply(obj.contentBounds());
    if (obj.isContainer())
        for (auto& c : static_cast<Container&>(obj).children())
            r = r.unite(account(*c, m * c->localMatrix()));
    // Added after the children are united, since the halo surrounds the whole subtree and not just
    // the object's own content.
    if (double g = glowMargin(obj); g > 0 && !r.empty())
        r = {r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g};
    obj.setRenderedBounds(r);
    return r;
}
}  // namespace

Stage::Stage() {
    setName("");
}
Stage::~Stage() = default;

InteractiveObject* Stage::targetAt(double x, double y) {
    return search(*this, {x, y});
}

// The search gives only the innermost target, so its ancestors are asked too: a button's label
// shows the hand when the button has it set.
bool Stage::handCursorAtPointer() {
    if (!pointerInside_) return false;
    for (DisplayObject* o = targetAt(pointer_.x, pointer_.y); o; o = o->parent())
        if (o->isInteractive() && static_cast<InteractiveObject*>(o)->handCursor()) return true;
    return false;
}

TextField* Stage::focus() const {
    auto f = focus_.lock();
    return f ? dynamic_cast<TextField*>(f.get()) : nullptr;
}

void Stage::setFocus(TextField* field) {
    if (TextField* old = focus()) old->invalidate();
    if (field) {
        focus_ = field->weak_from_this();
        field->invalidate();
    } else {
        focus_.reset();
    }
}

void dispatchBubbling(DisplayObject* target, Event& event) {
    // The path is fixed before the first listener runs.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (DisplayObject* o = target; o; o = o->parent()) {
        // The shared pointers keep every node of the path alive even if a listener removes it from
        // the tree.
        path.push_back(o->shared_from_this());
        if (!event.bubbles) break;
    }
    event.target = target;
    for (size_t i = 0; i < path.size(); ++i) {
        auto* node = static_cast<DisplayObject*>(path[i].get());
        event.phase = i == 0 ? EventPhase::Target : EventPhase::Bubbling;
        // Worked out anew for each node, as an earlier listener may have moved it.
        Point local = node->globalToLocal({event.stageX, event.stageY});
        event.localX = local.x, event.localY = local.y;
        if (!node->notify(event)) break;
        // Stage listeners run after the stage's own listeners, and only if the event got this far
        // without being stopped.
        if (auto* s = dynamic_cast<Stage*>(node)) s->notifyStageListeners(event);
        if (event.stopped) break;
    }
}

void Stage::notifyStageListeners(Event& event) {
    // Works on copies, since a listener may add or remove others and so reallocate
    // stageListeners_. One added during the call waits for the next event.
    std::vector<StageListener> calls;
    for (auto& l : stageListeners_)
        if (l.type == event.type) calls.push_back(l);
    for (auto& l : calls) {
        // An earlier listener may have removed this one; comparing serials also catches removal
        // followed by adding the same name again.
        bool still = std::any_of(stageListeners_.begin(), stageListeners_.end(),
                                 [&](const StageListener& s) { return s.serial == l.serial; });
        if (!still) continue;
        // Locking holds the owner for the length of the call, so a listener that captured a raw
        // pointer to it can use it.
        auto owner = l.owner.lock();
        if ((l.hasOwner && !owner) || !domainAlive(l.domain)) continue;
        event.currentTarget = this;
        DomainScope scope(l.domain);
        (*l.fn)(event);
        if (event.stopped) break;
    }
    // Entries of vanished owners are erased only here, once no call of this round is left to run.
    std::erase_if(stageListeners_,
                  [](const StageListener& s) { return s.hasOwner && s.owner.expired(); });
}

void Stage::addStageListener(const std::string& type, const std::string& name,
                             const DisplayObject* owner, Listener fn) {
    // The first live listener for a type and name wins and a repeat is ignored, so a press
    // repeated before its release adds nothing. An entry whose owner is gone does not count as
    // present.
    if (hasStageListener(type, name) || !domainAlive(currentDomain())) return;
    StageListener l{type,
                    name,
                    {},
                    owner != nullptr,
                    currentDomain(),
                    std::make_shared<Listener>(std::move(fn)),
                    ++gStageListenerSerial};
    if (owner) l.owner = const_cast<DisplayObject*>(owner)->weak_from_this();
    stageListeners_.push_back(std::move(l));
}

void Stage::removeStageListener(const std::string& type, const std::string& name) {
    std::erase_if(stageListeners_,
                  [&](const StageListener& s) { return s.type == type && s.name == name; });
}

bool Stage::hasStageListener(const std::string& type, const std::string& name) const {
    return std::any_of(stageListeners_.begin(), stageListeners_.end(), [&](const StageListener& s) {
        return s.type == type && s.name == name && (!s.hasOwner || !s.owner.expired());
    });
}

void Stage::dropDomain(int domain) {
    std::erase_if(stageListeners_, [&](const StageListener& s) { return s.domain == domain; });
}

void Stage::dispatchPointer(const std::string& type, DisplayObject* target, double x, double y) {
    Event e;
    e.type = type;
    e.bubbles = true;
    e.stageX = x, e.stageY = y;
    dispatchBubbling(target ? target : this, e);
}

void Stage::followDrag() {
    auto obj = std::static_pointer_cast<DisplayObject>(drag_.obj.lock());
    if (!obj) return;
    // An object taken off the stage ends its own drag.
    if (!obj->stage()) {
        drag_.obj.reset();
        return;
    }
    // An object's position is in its parent's coordinates, so the pointer is converted to those
    // before the offset is added.
    Point p = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
    double nx = p.x + drag_.offset.x, ny = p.y + drag_.offset.y;
    if (drag_.bounds) {
        const Rect& b = *drag_.bounds;
        // std::clamp needs low <= high; when right lies left of left, the object is pinned to the
        // left edge.
        nx = std::clamp(nx, b.left(), std::max(b.left(), b.right()));
        ny = std::clamp(ny, b.top(), std::max(b.top(), b.bottom()));
    }
    obj->setPosition(nx, ny);
}

void Stage::startDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds) {
    if (!obj) return;
    drag_.obj = obj->weak_from_this();
    drag_.bounds = bounds;
    Point p = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
    // The offset keeps the object where it was grabbed: with x 100 and the pointer at 130 it is
    // -30, so a move to 150 gives 120. With lockCenter the object's origin sits on the pointer.
    drag_.offset = lockCenter ? Point{0, 0} : Point{obj->x() - p.x, obj->y() - p.y};
    // Without either option the object would land where it already is, so it waits for the next
    // move.
    if (lockCenter || bounds) followDrag();
}

void Stage::stopDrag(DisplayObject* obj) {
    auto cur = drag_.obj.lock();
    // Null ends whatever drag is running; an object other than the dragged one leaves it alone.
    if (!obj || cur.get() == obj) drag_.obj.reset();
}

DisplayObject* Stage::dragged() const {
    auto cur = drag_.obj.lock();
    return cur ? static_cast<DisplayObject*>(cur.get()) : nullptr;
}

void Stage::updateOver(double x, double y) {
    InteractiveObject* t = targetAt(x, y);
    DisplayObject* target = t ? static_cast<DisplayObject*>(t) : this;
    auto old = overTarget_.lock();
    if (old.get() == target) return;
    std::vector<std::shared_ptr<EventDispatcher>> newChain;
    // The chain also keeps target alive through the listeners called below, where it is used as a
    // raw pointer.
    for (DisplayObject* o = target; o; o = o->parent()) newChain.push_back(o->shared_from_this());
    std::vector<std::shared_ptr<EventDispatcher>> oldChain;
    for (auto& w : overChain_)
        if (auto s = w.lock()) oldChain.push_back(s);
    auto inChain = [](const std::vector<std::shared_ptr<EventDispatcher>>& c, EventDispatcher* o) {
        return std::any_of(c.begin(), c.end(), [&](auto& s) { return s.get() == o; });
    };
    // Stored before any event goes out, so an update started from a listener compares against the
    // new state and does not repeat this change.
    overTarget_ = target->weak_from_this();
    overChain_.clear();
    for (auto& s : newChain) overChain_.push_back(s);

    if (old) {
        auto* o = static_cast<DisplayObject*>(old.get());
        // An object that has left the stage gets no mouseOut, though the loop below still sends it
        // rollOut.
        if (o->stage() == this) dispatchPointer(ev::mouseOut, o, x, y);
    }
    // Roll events ignore moves between an object and its own children.
    for (auto& s : oldChain) {
        if (inChain(newChain, s.get())) continue;
        Event e;
        e.type = ev::rollOut;
        e.stageX = x, e.stageY = y;
        e.target = s.get();
        s->notify(e);
    }
    dispatchPointer(ev::mouseOver, target, x, y);
    // Roll-overs go from the outermost object inwards, roll-outs the other way. Moving from child
    // A to its sibling B sends rollOut to A and rollOver to B, and nothing to their shared parent.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (inChain(oldChain, it->get())) continue;
        Event e;
        e.type = ev::rollOver;
        e.stageX = x, e.stageY = y;
        e.target = it->get();
        (*it)->notify(e);
    }
}

void Stage::pointerMove(double x, double y) {
    auto keep = shared_from_this();
    pointer_ = {x, y};
    pointerInside_ = true;
    // The dragged object moves first, so that the search below finds it at its new place.
    followDrag();
    updateOver(x, y);
    // Searched again, because listeners run by updateOver() may have changed what lies under the
    // pointer.
    InteractiveObject* t = targetAt(x, y);
    dispatchPointer(ev::mouseMove, t, x, y);
}

// For a pointer at rest while the content beneath it changes.
void Stage::refreshOver() {
    if (pointerInside_) updateOver(pointer_.x, pointer_.y);
}

void Stage::pointerDown(double x, double y) {
    auto keep = shared_from_this();
    // A press at a new point counts as a move first, so over and move events come before
    // mouseDown.
    if (pointer_.x != x || pointer_.y != y || !pointerInside_)
        pointerMove(x, y);
    else
        updateOver(x, y);
    InteractiveObject* t = targetAt(x, y);
    auto* field = dynamic_cast<TextField*>(t);
    // A press on anything but an input field takes the focus away.
    setFocus(field && field->type() == TextField::Type::Input ? field : nullptr);
    DisplayObject* target = t ? static_cast<DisplayObject*>(t) : this;
    pressTarget_ = target->weak_from_this();
    dispatchPointer(ev::mouseDown, target, x, y);
}

void Stage::pointerUp(double x, double y) {
    auto keep = shared_from_this();
    if (pointer_.x != x || pointer_.y != y || !pointerInside_)
        pointerMove(x, y);
    else
        updateOver(x, y);
    InteractiveObject* t = targetAt(x, y);
    DisplayObject* target = t ? static_cast<DisplayObject*>(t) : this;
    auto pressed = pressTarget_.lock();
    // Cleared before the events go out, so one press yields at most one click.
    pressTarget_.reset();
    auto targetRef = target->weak_from_this();
    dispatchPointer(ev::mouseUp, target, x, y);
    auto still = targetRef.lock();
    // A click needs the same object under press and release, still alive and on this stage. The
    // check on still comes first: without it target could dangle.
    if (pressed && still && pressed.get() == still.get() && target->stage() == this)
        dispatchPointer(ev::click, target, x, y);
}

void Stage::pointerLeave() {
    auto keep = shared_from_this();
    pointerInside_ = false;
    if (auto old = overTarget_.lock()) {
        auto* o = static_cast<DisplayObject*>(old.get());
        if (o != this && o->stage() == this)
            dispatchPointer(ev::mouseOut, o, pointer_.x, pointer_.y);
    }
    for (auto& w : overChain_) {
        auto s = w.lock();
        if (!s || s.get() == this) continue;
        Event e;
        e.type = ev::rollOut;
        e.target = s.get();
        s->notify(e);
    }
    overChain_.clear();
    overTarget_.reset();
    Event e;
    e.type = ev::mouseLeave;
    e.stageX = pointer_.x, e.stageY = pointer_.y;
    e.target = this;
    notify(e);
    // This event is sent by notify() and not by bubbling, so the stage listeners must be called by
    // hand. The scroll bar relies on it to end a drag.
    notifyStageListeners(e);
}

void Stage::textInput(const std::string& utf8) {
    if (TextField* f = focus()) f->typeText(utf8);
}

void Stage::backspace() {
    if (TextField* f = focus()) f->backspace();
}

void Stage::keyDown(Key key) {
    if (key == Key::Backspace) backspace();
}

void Stage::noteChanged(DisplayObject* obj) {
    // Covers what was last painted, which must be erased; the new area is not known until
    // takeDirty() measures it.
    if (!obj->renderedBounds().empty())
        markDirty(inflate(obj->renderedBounds(), ancestorGlow(*obj)));
    // One entry per object is enough, however often it changes before the next takeDirty().
    if (obj->queuedForRedraw) return;
    obj->queuedForRedraw = true;
    changed_.push_back(obj->weak_from_this());
    // While nobody renders, entries of objects gone are dropped, but only each time the list
    // has doubled: the cost stays linear in the number of changes.
    if (changed_.size() > compactAt_) {
        std::erase_if(changed_,
                      [](const std::weak_ptr<EventDispatcher>& w) { return w.expired(); });
        compactAt_ = std::max(kCompactFloor, 2 * changed_.size());
    }
}

void Stage::markDirty(const Rect& r) {
    if (r.empty()) return;
    dirtyRects_.push_back(r);
    // The 65th rectangle folds the whole list into one that covers them all.
    if (dirtyRects_.size() > 64) {  // nobody is rendering: keep the list small
        Rect u;
        for (auto& d : dirtyRects_) u = u.unite(d);
        dirtyRects_ = {u};
    }
}

void Stage::markAllDirty() {
    allDirty_ = true;
}

std::vector<Rect> Stage::takeDirty() {
    for (auto& w : changed_) {
        auto s = w.lock();
        if (!s) continue;
        auto* obj = static_cast<DisplayObject*>(s.get());
        // Cleared before the stage check, or an object that was moved elsewhere could not be
        // queued again.
        obj->queuedForRedraw = false;
        if (obj->stage() != this) continue;
        bool shown = true;
        // account() looks at the object and what is below it, so hidden ancestors have to be
        // checked here.
        for (DisplayObject* p = obj->parent(); p; p = p->parent()) shown = shown && p->visible();
        Rect r = account(*obj, obj->concatenatedMatrix());
        // Ancestors now cover this area too: a later change of theirs must repaint it.
        for (DisplayObject* p = obj->parent(); p && !r.empty(); p = p->parent())
            p->setRenderedBounds(p->renderedBounds().unite(r));
        if (shown) markDirty(inflate(r, ancestorGlow(*obj)));
    }
    changed_.clear();
    compactAt_ = kCompactFloor;
    Rect full{0, 0, double(kWidth), double(kHeight)};
    std::vector<Rect> out;
    if (allDirty_) {
        allDirty_ = false;
        dirtyRects_.clear();
        // Everything is repainted, so the recorded bounds of the whole tree are renewed; later
        // changes erase by them.
        account(*this, Matrix{});
        return {full};
    }
    // Round out to whole pixels with a margin for antialiasing, clip to the stage, merge.
    for (auto& r : dirtyRects_) {
        // With x 10.3 and width 5 the span 10.3 to 15.3 becomes 8 to 18.
        double l = std::floor(r.x) - 2, t = std::floor(r.y) - 2;
        double rr = std::ceil(r.right()) + 2, b = std::ceil(r.bottom()) + 2;
        Rect q = Rect{l, t, rr - l, b - t}.intersection(full);
        if (q.empty()) continue;
        bool merged = true;
        while (merged) {
            merged = false;
            for (auto it = out.begin(); it != out.end(); ++it) {
                if (it->intersects(q)) {
                    // The union may touch rectangles that q alone did not, so the scan starts over
                    // until nothing overlaps.
                    q = q.unite(*it);
                    out.erase(it);
                    merged = true;
                    break;
                }
            }
        }
        out.push_back(q);
    }
    dirtyRects_.clear();
    if (out.size() > 16) {
        Rect u;
        for (auto& r : out) u = u.unite(r);
        out = {u};
    }
    return out;
}

}  // namespace rt
