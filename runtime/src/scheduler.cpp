#include "rt/scheduler.h"

#include <cmath>
#include <limits>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt {

namespace {
// An interval this many periods behind the clock skips ahead (keeping its phase) instead of
// running every missed beat in one go.
constexpr double kMaxCatchUp = 1000;

bool ownerGone(const std::weak_ptr<EventDispatcher>& owner, bool hasOwner) {
    return hasOwner && owner.expired();
}
}  // namespace

TimerId Scheduler::add(const DisplayObject* owner, double ms, double period,
                       std::function<void()> fn) {
    TimerId id = nextId_++;
    if (!fn || !domainAlive(currentDomain())) return id;
    std::weak_ptr<EventDispatcher> weak;
    if (owner) {
        weak = const_cast<DisplayObject*>(owner)->weak_from_this();
        if (weak.expired()) {
            // Not held by a shared_ptr (yet): nothing could tell us when it dies.
            trace("setTimeout: owner \"" + owner->name() +
                  "\" is not held by a shared_ptr (still in its constructor?); delay dropped");
            return id;
        }
    }
    // A delay of 0 or less (or not a number) waits one millisecond: never inside this tick.
    if (!(ms >= 1)) ms = 1;
    if (period > 0) period = ms;  // period only flags an interval here
    timers_.push_back(Timer{.id = id,
                            .due = now_ + ms,
                            .period = period,
                            .owner = std::move(weak),
                            .hasOwner = owner != nullptr,
                            .domain = currentDomain(),
                            .fn = std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

TimerId Scheduler::setTimeout(const DisplayObject* owner, double ms, std::function<void()> fn) {
    return add(owner, ms, 0, std::move(fn));
}

TimerId Scheduler::setInterval(const DisplayObject* owner, double ms, std::function<void()> fn) {
    return add(owner, ms, 1, std::move(fn));
}

void Scheduler::clear(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Scheduler::clearOwner(const DisplayObject* owner) {
    std::erase_if(timers_, [owner](const Timer& t) {
        if (!t.hasOwner) return false;
        auto locked = t.owner.lock();
        return !locked || locked.get() == static_cast<const EventDispatcher*>(owner);
    });
}

void Scheduler::dropDomain(int domain) {
    std::erase_if(timers_, [domain](const Timer& t) { return t.domain == domain; });
}

void Scheduler::runDue() {
    // Timers made from here on (by the callbacks below) wait for the next runDue.
    const TimerId limit = nextId_;
    for (;;) {
        size_t best = timers_.size();
        for (size_t i = 0; i < timers_.size(); ++i) {
            const Timer& t = timers_[i];
            if (t.id >= limit || t.due > now_) continue;
            if (best == timers_.size() || t.due < timers_[best].due ||
                (t.due == timers_[best].due && t.id < timers_[best].id)) {
                best = i;
            }
        }
        if (best == timers_.size()) break;

        Timer& t = timers_[best];
        if (ownerGone(t.owner, t.hasOwner)) {
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(best));
            continue;
        }
        // Keep the owner alive while its callback runs, even if the callback removes it.
        std::shared_ptr<EventDispatcher> keep = t.owner.lock();
        std::shared_ptr<std::function<void()>> fn = t.fn;
        const int domain = t.domain;
        if (t.period > 0) {
            // From the due time, not from now: intervals keep their rhythm.
            t.due += t.period;
            double behind = (now_ - t.due) / t.period;
            if (behind > kMaxCatchUp) t.due += std::floor(behind) * t.period;
        } else {
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(best));
        }
        if (!domainAlive(domain)) continue;
        DomainScope scope(domain);
        (*fn)();
    }
}

double Scheduler::nextDue() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Timer& t : timers_) {
        if (!ownerGone(t.owner, t.hasOwner) && t.due < next) next = t.due;
    }
    return std::isinf(next) ? -1 : next;
}

size_t Scheduler::pending() const {
    size_t n = 0;
    for (const Timer& t : timers_) n += !ownerGone(t.owner, t.hasOwner);
    return n;
}

size_t Scheduler::pendingIntervals() const {
    size_t n = 0;
    for (const Timer& t : timers_) n += t.period > 0 && !ownerGone(t.owner, t.hasOwner);
    return n;
}

size_t Scheduler::pendingForDomain(int domain) const {
    size_t n = 0;
    for (const Timer& t : timers_) n += t.domain == domain && !ownerGone(t.owner, t.hasOwner);
    return n;
}

}  // namespace rt
