#pragma once
// One virtual clock in milliseconds; one-shot delays and repeating intervals bound to an owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/display_object.h"

namespace rt {

using TimerId = uint64_t;

class Scheduler {
  public:
    double now() const { return now_; }
    // The application and tests move the clock; due callbacks run in runDue().
    void setNow(double ms) { now_ = ms; }

    // The owner bounds the callback's life: once it is destroyed, the callback never runs.
    // A null owner means the run-time itself.
    TimerId setTimeout(const DisplayObject* owner, double ms, std::function<void()> fn);
    TimerId setInterval(const DisplayObject* owner, double ms, std::function<void()> fn);
    void clear(TimerId id);  // clearTimeout and clearInterval
    void clearOwner(const DisplayObject* owner);
    void dropDomain(int domain);

    // Runs every callback due by now(), by due time then creation order. Callbacks added while
    // running are due one millisecond later at the earliest, so they wait for the next tick.
    void runDue();
    // Earliest due time, or a negative number when nothing is pending.
    double nextDue() const;
    size_t pending() const;
    size_t pendingIntervals() const;
    size_t pendingForDomain(int domain) const;

  private:
    struct Timer {
        TimerId id;
        double due, period;  // period 0: one-shot
        std::weak_ptr<EventDispatcher> owner;
        bool hasOwner;
        int domain;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Timer> timers_;
    double now_ = 0;
    TimerId nextId_ = 1;
    TimerId add(const DisplayObject* owner, double ms, double period, std::function<void()> fn);
};

}  // namespace rt
