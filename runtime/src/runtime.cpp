/*
 * Drives the program frame by frame: timers, frame listeners, tweens, playing clips, frame hooks
 * and afterFrame run in that fixed order. advance turns elapsed milliseconds into as many frames
 * as fit. Work is tagged with the domain current when it is made, so that dropDomain can remove
 * what a library left behind; the library itself is closed once its count of live objects reaches
 * zero. The current runtime, domain and counters are plain globals without locks, so this code
 * belongs on one thread.
 */
#include "rt/runtime.h"

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

#include <unordered_map>
#include <unordered_set>

#include "rt/clip.h"
#include "rt/store.h"
#include "rt/trace.h"

namespace rt {

namespace {
// Raised whenever the set of listeners or playing clips may have changed. frame() compares it with
// the value seen at its last walk and reuses its lists while they are equal.
unsigned long gFrameWorkEpoch = 0;
Runtime* gRuntime = nullptr;
int gDomain = 0;
int gNextDomain = 1;
std::unordered_set<int>& deadDomains() {
    static std::unordered_set<int> dead;
    return dead;
}
std::unordered_map<int, int>& liveCounts() {
    static std::unordered_map<int, int> counts;
    return counts;
}

// Visits parents before children. It iterates the live child lists, so fn must not add or remove
// children; frame() therefore only collects here and calls out afterwards.
template <class Fn>
void walk(DisplayObject& obj, const Fn& fn) {
    fn(obj);
    if (obj.isContainer())
        for (auto& c : static_cast<Container&>(obj).children()) walk(*c, fn);
}
}  // namespace

void noteFrameWorkChanged() {
    ++gFrameWorkEpoch;
}
unsigned long frameWorkEpoch() {
    return gFrameWorkEpoch;
}

int currentDomain() {
    return gDomain;
}
// A domain counts as alive until it is dropped, even if its number was never handed out. Domain 0
// is never marked dead.
bool domainAlive(int domain) {
    return !deadDomains().contains(domain);
}
void countObject(int domain, int delta) {
    liveCounts()[domain] += delta;
}

// Scopes nest: each restores the domain it found, so a callback run inside another domain's scope
// leaves that one intact.
DomainScope::DomainScope(int domain) : saved_(gDomain) {
    gDomain = domain;
}
DomainScope::~DomainScope() {
    gDomain = saved_;
}

Runtime& runtime() {
    if (!gRuntime) {
        std::fputs("tarnwick: no run-time exists (create rt::Runtime or a Driver first)\n", stderr);
        std::abort();
    }
    return *gRuntime;
}

bool hasRuntime() {
    return gRuntime != nullptr;
}

Runtime::Runtime(Settings settings, std::unique_ptr<AudioBackend> audio)
    : settings_(std::move(settings)),
      mixer_(audio ? std::move(audio) : std::make_unique<NullAudioBackend>()),
      previous_(gRuntime) {
    // Set before the stage is built so that runtime() already works during its construction.
    // Domain 0 keeps the stage out of any library's domain, even if one is current. Nested
    // runtimes have to end in reverse order, as each destructor puts back the previous one.
    gRuntime = this;
    DomainScope scope(0);
    stage_ = std::make_shared<Stage>();
    mixer_.setMuted(settings_.muted);
}

Runtime::~Runtime() {
    mixer_.stopAll();
    stage_->removeChildren();
    stage_.reset();
    stores_.clear();
    frameHooks_.clear();
    // Timers and tweens may hold module code: gone before any library closes.
    scheduler_ = Scheduler{};
    tweens_ = TweenEngine{};
    closePendingLibraries();
    gRuntime = previous_;
}

// An environment variable that is set but empty counts as unset, so the next choice is tried.
std::filesystem::path Runtime::storeDir() const {
    if (!settings_.storeDir.empty()) return settings_.storeDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tarnwick";
    return std::filesystem::temp_directory_path() / "tarnwick";
}

std::shared_ptr<LocalStore> Runtime::store(const std::string& name) {
    auto& s = stores_[name];
    if (!s) s = std::make_shared<LocalStore>(storeDir(), name);
    return s;
}

void Runtime::closeLibraryLater(void* handle, int domain, std::string name) {
    if (handle) pendingClose_.push_back({handle, domain, std::move(name)});
}

// Code and vtables of live objects sit inside the library, so closing it early would leave them
// pointing at unmapped memory. An entry with live objects stays queued and is tried again each
// frame, but is traced only once.
void Runtime::closePendingLibraries() {
    std::erase_if(pendingClose_, [](PendingClose& p) {
        int alive = liveObjects(p.domain);
        if (alive > 0) {
            if (!p.traced)
                trace("unloadAndStop: " + std::to_string(alive) + " objects of \"" + p.name +
                      "\" are still alive; its library stays loaded");
            p.traced = true;
            return false;
        }
        dlclose(p.handle);
        return true;
    });
}

void Runtime::frame() {
    closePendingLibraries();
    ++frameIndex_;
    // max keeps the clock from running backwards if advance has already carried it past this
    // frame's time.
    clock_ = std::max(clock_, frameTime());
    scheduler_.setNow(clock_);
    scheduler_.runDue();

    auto keepStage = stage_;
    // A stage of many objects of which few take part: walk it only when it has changed.
    if (listenersEpoch_ != frameWorkEpoch()) {
        listenersEpoch_ = frameWorkEpoch();
        frameListeners_.clear();
        const std::string enterFrame = ev::enterFrame;
        walk(*stage_, [&](DisplayObject& o) {
            if (o.hasEventListener(enterFrame)) frameListeners_.push_back(o.weak_from_this());
        });
    }
    // Works on a copy, so a rebuild of the list during a handler cannot disturb the loop. The weak
    // pointer and the stage test skip objects that an earlier listener destroyed or took off the
    // stage.
    const auto listeners = frameListeners_;
    for (auto& w : listeners) {
        auto o = w.lock();
        if (!o || static_cast<DisplayObject*>(o.get())->stage() != stage_.get()) continue;
        Event e;
        e.type = ev::enterFrame;
        o->dispatchEvent(e);
    }
    tweens_.step(clock_);

    // Playing clips advance one frame, parents before children; clips made during this pass
    // wait for the next frame.
    if (clipsEpoch_ != frameWorkEpoch()) {
        clipsEpoch_ = frameWorkEpoch();
        playingClips_.clear();
        walk(*stage_, [&](DisplayObject& o) {
            if (!o.isContainer()) return;
            if (auto* c = dynamic_cast<Clip*>(&o); c && c->isPlaying() && c->totalFrames() > 1)
                playingClips_.push_back(o.weak_from_this());
        });
    }
    const auto clips = playingClips_;
    for (auto& w : clips) {
        auto o = w.lock();
        if (!o) continue;
        auto* c = static_cast<Clip*>(static_cast<DisplayObject*>(o.get()));
        if (c->stage() == stage_.get()) c->advance();
    }

    stage_->refreshOver();

    // Copied because a hook may call onFrame and reallocate the vector; a hook added that way
    // first runs next frame.
    auto hooks = frameHooks_;
    for (auto& [owner, fn] : hooks)
        if (!owner.expired()) fn();
    std::erase_if(frameHooks_, [](auto& h) { return h.first.expired(); });

    if (afterFrame) afterFrame();
}

// Negative ms counts as 0. At 25 frames a second the step is 40: from frame 0 and clock 0,
// advance(100) runs two frames, then sets the clock to 100 and runs the timers due by then. A
// further advance(20) reaches 120 and runs the third frame. The 1e-9 absorbs rounding in the
// multiplication.
void Runtime::advance(double ms) {
    double target = clock_ + std::max(0.0, ms);
    const double step = 1000.0 / Stage::kFrameRate;
    while ((frameIndex_ + 1) * step <= target + 1e-9) frame();
    clock_ = std::max(clock_, target);
    scheduler_.setNow(clock_);
    scheduler_.runDue();
}

// Numbers start at 1 and are not reused, so a dead domain's number never comes to mean a new one.
int Runtime::newDomain() {
    return gNextDomain++;
}

int Runtime::liveObjects(int domain) {
    auto it = liveCounts().find(domain);
    return it == liveCounts().end() ? 0 : it->second;
}

void Runtime::dropDomain(int domain) {
    // Marked dead before the clean-up, so the scheduler already refuses new timers for this domain
    // while the rest is removed.
    if (domain != 0) deadDomains().insert(domain);
    scheduler_.dropDomain(domain);
    tweens_.dropDomain(domain);
    stage_->dropDomain(domain);
    mixer_.dropDomain(domain);
    // Objects of other domains may still hold listeners from this one, so the whole tree is
    // searched.
    walk(*stage_, [&](DisplayObject& o) { o.dropDomainListeners(domain); });
}

// fn runs once per frame while `owner` lives. An empty owner counts as expired, so its hook is
// discarded without running.
void Runtime::onFrame(std::weak_ptr<void> owner, std::function<void()> fn) {
    frameHooks_.emplace_back(std::move(owner), std::move(fn));
}

// The timer belongs to the domain current at this call, not to one taken from `owner`. Like the
// functions below, it aborts if no runtime exists.
TimerId setTimeout(const DisplayObject* owner, double ms, std::function<void()> fn) {
    return runtime().scheduler().setTimeout(owner, ms, std::move(fn));
}
TimerId setInterval(const DisplayObject* owner, double ms, std::function<void()> fn) {
    return runtime().scheduler().setInterval(owner, ms, std::move(fn));
}
void clearTimeout(TimerId id) {
    runtime().scheduler().clear(id);
}
void clearInterval(TimerId id) {
    runtime().scheduler().clear(id);
}
std::shared_ptr<SoundChannel> playSound(const std::string& name, int loops, double volume) {
    return runtime().mixer().play(name, loops, volume);
}

}  // namespace rt
