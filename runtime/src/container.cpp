/*
 * Keeps an ordered, owning list of children, where a later index lies higher in the stack, and
 * ties list changes to parent links, events and stage membership. Adding and removing both run
 * listeners midway, and these may move or remove the same child, so the code looks again at where
 * the child is after each dispatch. Dotted name paths are resolved and built at the end.
 */
#include "rt/container.h"

#include <algorithm>

#include "rt/runtime.h"
#include "rt/stage.h"
#include "rt/trace.h"

namespace rt {

Container::~Container() {
    // Children may have other owners and outlive the container; they must not keep a dangling
    // parent. No removal events are sent here.
    for (auto& c : children_) c->setParentInternal(nullptr);
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    // Prevents a cycle, in which every walk up the parents would run forever. The child is
    // returned even when refused, so the result does not tell whether it was added.
    if (child->isContainer() && static_cast<Container*>(child.get())->contains(this)) {
        trace("addChild: an object cannot be added to its own descendant");
        return child;
    }
    DisplayObjectPtr keep = child;
    if (Container* old = child->parent()) {
        // Moving within the same parent only reorders: no removed or added event is sent.
        if (old == this) {
            setChildIndex(child.get(), std::min(index, numChildren() - 1));
            return child;
        }
        old->removeChild(child.get());
    }
    // Clamped after the removal above, whose listeners may have changed this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    noteFrameWorkChanged();
    child->setParentInternal(this);
    child->invalidate();
    // A clip builds its children here, so listeners of the added event already find them.
    child->onAddedToParent();
    Event added;
    added.type = ev::added;
    added.bubbles = true;
    child->dispatchEvent(added);
    // A listener of the added event may have taken the child away again, hence the parent test.
    if (stage() && child->parent() == this) child->onStageChanged(true);
    return child;
}

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const DisplayObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    return removeChildAt(static_cast<int>(it - children_.begin()));
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[index];
    if (child->leaving) return nullptr;  // a removal handler removing it again
    child->leaving = true;
    Stage* s = stage();
    // The old area is taken while the child is still attached; afterwards its parents' transforms
    // no longer count.
    if (s) s->markDirty(child->renderedBounds());
    Event removed;
    removed.type = ev::removed;
    // Listeners run while the child is still in the list with its parent set, so they can still
    // reach the stage and their siblings.
    child->dispatchEvent(removed);
    if (s) child->onStageChanged(false);
    // A listener may already have moved it.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        noteFrameWorkChanged();
        child->setParentInternal(nullptr);
        childRemoved(child.get());
    }
    child->leaving = false;
    return child;
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    // Duplicate names are allowed; the lowest in the stack wins.
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

DisplayObjectPtr Container::sharedChild(const DisplayObject* child) const {
    for (auto& c : children_)
        if (c.get() == child) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the final position: moving A to 2 in A B C D gives B C A D. The largest allowed
    // value, count - 1, is the end of the shortened list after the erase.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    // Erasing could otherwise release the last reference to the child.
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    noteFrameWorkChanged();
    keep->invalidate();
}

bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Container::onStageChanged(bool onStage) {
    if (onStageFlag() == onStage) return;
    DisplayObject::onStageChanged(onStage);
    // Listeners may edit children_ during the loop; the copy keeps iteration valid and the parent
    // test skips children that left.
    auto copy = children_;
    for (auto& c : copy)
        if (c->parent() == this) c->onStageChanged(onStage);
}

DisplayObject* findPath(DisplayObject* from, std::string_view path) {
    DisplayObject* cur = from;
    // "menu.ok" finds the child "menu", then "ok" inside it. An empty path returns `from`; an
    // unknown name or a step into something that is no container returns null.
    while (cur && !path.empty()) {
        size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        if (!cur->isContainer()) return nullptr;
        cur = static_cast<Container*>(cur)->getChildByName(part);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return cur;
}

std::string pathOf(const DisplayObject* obj) {
    std::string out;
    // The topmost object is left out, so a name path starts below the stage and an object without
    // a parent gives an empty string. Unnamed steps show as "?", which findPath() cannot follow
    // back.
    for (const DisplayObject* o = obj; o && o->parent(); o = o->parent()) {
        std::string n = o->name().empty() ? "?" : o->name();
        out = out.empty() ? n : n + "." + out;
    }
    return out;
}

}  // namespace rt
