/*
 * Drives a Scheduler on a clock that the tests move by hand: setNow states the time, runDue runs
 * what is due by then, and the callbacks record themselves in local variables for checking. No
 * test sleeps, so due times are exact numbers. Timers can belong to an owner object and to a
 * domain, and either can take its timers away with it. The last test goes through a Runtime
 * instead, whose frames move the clock.
 */
#include "rt/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/shape.h"

namespace {

using rt::Scheduler;

TEST(Scheduler, RunsByDueTimeThenCreationOrder) {
    Scheduler s;
    std::vector<std::string> ran;
    // Creation order differs from due order and both due times occur twice, so the expected list
    // proves both sort keys: 10 before 30, then b before d and a before c.
    s.setTimeout(nullptr, 30, [&] { ran.push_back("a30"); });
    s.setTimeout(nullptr, 10, [&] { ran.push_back("b10"); });
    s.setTimeout(nullptr, 30, [&] { ran.push_back("c30"); });
    s.setTimeout(nullptr, 10, [&] { ran.push_back("d10"); });
    s.setNow(9);
    s.runDue();
    EXPECT_TRUE(ran.empty());
    s.setNow(100);
    s.runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"b10", "d10", "a30", "c30"}));
    EXPECT_EQ(s.pending(), 0u);
}

TEST(Scheduler, IntervalAndTimeoutInterleaveInTimeOrder) {
    Scheduler s;
    std::vector<std::string> ran;
    // One runDue at 300 replays the whole span: the interval at 100 and 200, the timeout at 250,
    // the interval at 300. Running each timer to exhaustion in turn would give i, i, i, t.
    s.setInterval(nullptr, 100, [&] { ran.push_back("i"); });
    s.setTimeout(nullptr, 250, [&] { ran.push_back("t"); });
    s.setNow(300);
    s.runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"i", "i", "t", "i"}));
    // The timeout is used up while the interval stays, with its next beat at 300 + 100 = 400.
    EXPECT_EQ(s.pendingIntervals(), 1u);
    EXPECT_DOUBLE_EQ(s.nextDue(), 400);
}

TEST(Scheduler, DestroyedOwnerNeverRuns) {
    Scheduler s;
    auto owner = rt::make<rt::Shape>();
    int ran = 0;
    s.setTimeout(owner.get(), 10, [&] { ++ran; });
    s.setInterval(owner.get(), 10, [&] { ++ran; });
    EXPECT_EQ(s.pending(), 2u);
    // The timers leave the pending count as soon as the owner dies, before any run looks at them.
    owner.reset();
    EXPECT_EQ(s.pending(), 0u);
    s.setNow(1000);
    s.runDue();
    EXPECT_EQ(ran, 0);
    // With nothing waiting, nextDue answers with a negative number.
    EXPECT_LT(s.nextDue(), 0);
}

TEST(Scheduler, OwnerKeptAliveWhileItsCallbackRemovesIt) {
    Scheduler s;
    auto holder = rt::make<rt::Shape>();
    holder->setName("clock");
    rt::Shape* owner = holder.get();
    std::string seen;
    // The callback reads through a raw pointer after dropping the last outside reference, so the
    // scheduler must hold its own reference until the callback returns.
    s.setTimeout(owner, 5, [&] {
        holder.reset();  // the last reference goes while the callback still uses its owner
        seen = owner->name();
    });
    s.setNow(5);
    s.runDue();
    EXPECT_EQ(seen, "clock");
}

TEST(Scheduler, IntervalKeepsItsRhythmWithoutDrift) {
    // Frames of 33 ms never land on the 100 ms beats; rescheduling from "now" would lose beats.
    Scheduler s;
    std::vector<double> beats;
    s.setInterval(nullptr, 100, [&] { beats.push_back(s.now()); });
    // Frames fall on multiples of 33. Beat 100 is first seen at 132 and beat 200 at 231; counting
    // from 132 would make the second beat due at 232 and push it to frame 264. Beat 1000 is seen
    // at 1023, the last frame.
    for (double t = 0; t <= 1023; t += 33) {
        s.setNow(t);
        s.runDue();
    }
    ASSERT_EQ(beats.size(), 10u);
    EXPECT_DOUBLE_EQ(beats[0], 132);
    EXPECT_DOUBLE_EQ(beats[1], 231);
    EXPECT_DOUBLE_EQ(beats[9], 1023);
}

TEST(Scheduler, NonPositiveDelayWaitsOneMillisecond) {
    // NaN is in the list because it compares false with every number, so a plain "less than 1"
    // check would let it through.
    for (double delay : {0.0, -5.0, 0.25, std::nan("")}) {
        SCOPED_TRACE(delay);
        Scheduler s;
        s.setNow(50);
        int ran = 0;
        s.setTimeout(nullptr, delay, [&] { ++ran; });
        s.runDue();
        EXPECT_EQ(ran, 0);
        s.setNow(51);
        s.runDue();
        EXPECT_EQ(ran, 1);
    }
}

TEST(Scheduler, CallbacksAddedWhileRunningWaitForTheNextRun) {
    Scheduler s;
    std::vector<std::string> ran;
    s.setTimeout(nullptr, 10, [&] {
        ran.push_back("first");
        // The clock still reads 10 here, so the raised delay makes this timer due at 11.
        s.setTimeout(nullptr, 0, [&] { ran.push_back("added"); });
        s.setNow(500);  // even a clock moved by a callback does not pull it into this run
    });
    s.setNow(10);
    s.runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // The clock was left at 500 by the callback, so the added timer is due without another setNow.
    s.runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(Scheduler, ClearFromInsideCallbacks) {
    Scheduler s;
    int other = 0, self = 0;
    rt::TimerId otherId = 0, selfId = 0;
    // The ids are captured by reference because they are assigned after the lambda is made. This
    // timer was created first, so it runs first at 10 and must cancel one that is due in the same
    // run.
    s.setTimeout(nullptr, 10, [&] { s.clear(otherId); });
    otherId = s.setTimeout(nullptr, 10, [&] { ++other; });
    // Up to 1000 this interval has 100 beats to catch up; clearing itself on the first must cancel
    // the other 99.
    selfId = s.setInterval(nullptr, 10, [&] {
        ++self;
        s.clear(selfId);
    });
    s.setNow(1000);
    s.runDue();
    EXPECT_EQ(other, 0);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(Scheduler, ClearOwnerDropsOnlyThatOwnersTimers) {
    Scheduler s;
    auto a = rt::make<rt::Shape>();
    auto b = rt::make<rt::Shape>();
    int ranA = 0, ranB = 0;
    s.setTimeout(a.get(), 10, [&] { ++ranA; });
    s.setInterval(b.get(), 10, [&] { ++ranB; });
    s.clearOwner(a.get());
    s.setNow(10);
    s.runDue();
    EXPECT_EQ(ranA, 0);
    EXPECT_EQ(ranB, 1);
}

TEST(Scheduler, CallbacksRunInTheirDomainAndDropWithIt) {
    Scheduler s;
    std::vector<int> domains;
    {
        // A timer takes the domain that is current when it is created. The run below happens
        // outside both scopes, so the scheduler has to enter that domain around the callback and
        // restore 0 afterwards.
        rt::DomainScope scope(7);
        s.setTimeout(nullptr, 10, [&] { domains.push_back(rt::currentDomain()); });
        s.setInterval(nullptr, 10, [&] { domains.push_back(rt::currentDomain()); });
    }
    {
        rt::DomainScope scope(8);
        s.setInterval(nullptr, 10, [&] { domains.push_back(rt::currentDomain()); });
    }
    EXPECT_EQ(s.pendingForDomain(7), 2u);
    s.setNow(10);
    s.runDue();
    EXPECT_EQ(domains, (std::vector<int>{7, 7, 8}));
    EXPECT_EQ(rt::currentDomain(), 0);

    s.dropDomain(8);
    EXPECT_EQ(s.pendingForDomain(8), 0u);
    // The timeout of domain 7 has already run, which leaves its interval.
    EXPECT_EQ(s.pendingForDomain(7), 1u);
    domains.clear();
    s.setNow(20);
    s.runDue();
    EXPECT_EQ(domains, (std::vector<int>{7}));
}

TEST(Scheduler, RuntimeFramesDriveTheClock) {
    rt::Runtime runtime{rt::Settings{}};
    int ticks = 0;
    // The free function takes no scheduler, so the runtime has to exist before this call.
    rt::setInterval(nullptr, 1000, [&] { ++ticks; });
    // The beat that falls exactly on 10,000 counts, which makes ten.
    runtime.advance(10'000);
    EXPECT_EQ(ticks, 10);
}

}  // namespace
