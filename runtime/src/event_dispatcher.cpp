/*
 * Keeps named listeners per event type and calls them under the domain that added them. Each
 * registration has its own serial, which lets notify() work from a snapshot and still notice
 * removals made by earlier listeners. Changes to the listeners that may concern enterFrame are
 * reported through noteFrameWorkChanged().
 */
#include "rt/event_dispatcher.h"

#include <algorithm>

#include "rt/runtime.h"

namespace rt {

namespace {
unsigned long gListenerSerial = 0;
}

EventDispatcher::EventDispatcher() : domain_(currentDomain()) {
    countObject(domain_, 1);
}

EventDispatcher::~EventDispatcher() {
    // Uses the domain stored at construction, not the current one, so the count balances wherever
    // the object dies.
    countObject(domain_, -1);
}

void EventDispatcher::addEventListener(const std::string& type, const std::string& name,
                                       Listener fn) {
    // The first listener under a type and name stays; adding another under the same pair does
    // nothing until it is removed.
    if (hasListener(type, name) || !domainAlive(currentDomain())) return;
    // The listener belongs to the domain running now, which may differ from the object's own. The
    // function is shared so a snapshot keeps it alive if it removes itself while running.
    listeners_.push_back({type, name, std::make_shared<Listener>(std::move(fn)), ++gListenerSerial,
                          currentDomain()});
    if (type == ev::enterFrame) noteFrameWorkChanged();
}

void EventDispatcher::removeEventListener(const std::string& type, const std::string& name) {
    if (std::erase_if(listeners_, [&](const Entry& e) { return e.type == type && e.name == name; }))
        if (type == ev::enterFrame) noteFrameWorkChanged();
}

void EventDispatcher::removeAllListeners() {
    if (!listeners_.empty()) noteFrameWorkChanged();
    listeners_.clear();
}

void EventDispatcher::dropDomainListeners(int domain) {
    if (std::erase_if(listeners_, [&](const Entry& e) { return e.domain == domain; }))
        noteFrameWorkChanged();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::hasListener(const std::string& type, const std::string& name) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.type == type && e.name == name; });
}

std::vector<std::string> EventDispatcher::listenerNames() const {
    std::vector<std::string> out;
    for (auto& e : listeners_) out.push_back(e.type + ":" + e.name);
    return out;
}

bool EventDispatcher::notify(Event& event) {
    // Listeners are fixed when the dispatch starts: one added now waits for the next event,
    // one removed now is not called.
    struct Call {
        unsigned long serial;
        std::shared_ptr<Listener> fn;
        int domain;
    };
    std::vector<Call> snapshot;
    for (auto& e : listeners_)
        if (e.type == event.type) snapshot.push_back({e.serial, e.fn, e.domain});
    if (snapshot.empty()) return !event.stopped;
    auto keepAlive = weak_from_this().lock();  // a listener may drop the last owner
    for (auto& [serial, fn, domain] : snapshot) {
        // Compared by serial, not name: a listener removed and added again under its old name is a
        // new registration and waits for the next event.
        bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                 [&](const Entry& e) { return e.serial == serial; });
        // The domain is checked per call, as an earlier listener may have ended it.
        if (!still || !domainAlive(domain)) continue;
        event.currentTarget = this;
        DomainScope scope(domain);
        (*fn)(event);
    }
    // A stop does not cut the loop short: the object's remaining listeners still run, and the
    // result tells the caller not to go on.
    return !event.stopped;
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    event.phase = EventPhase::Target;
    notify(event);
}

void EventDispatcher::dispatchEvent(const std::string& type) {
    Event e;
    e.type = type;
    dispatchEvent(e);
}

}  // namespace rt
