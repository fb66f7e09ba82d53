#pragma once
// The run-time context: one stage, clock, tween engine, mixer and settings per process (the
// app makes one; each test's Driver makes its own). Code reaches it through rt::runtime().
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rt/scheduler.h"
#include "rt/sound.h"
#include "rt/stage.h"
#include "rt/tween.h"

namespace rt {

class LocalStore;

struct Settings {
    std::filesystem::path publishDir = "Publish";
    std::filesystem::path storeDir;  // empty: $XDG_DATA_HOME/tarnwick (or ~/.local/share)
    bool muted = false;
    // Bytes read per frame by content and picture loaders (their progress steps).
    size_t loadChunkBytes = 256 * 1024;
};

class Runtime {
  public:
    explicit Runtime(Settings settings, std::unique_ptr<AudioBackend> audio = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stagePtr() { return stage_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenEngine& tweens() { return tweens_; }
    SoundMixer& mixer() { return mixer_; }
    const Settings& settings() const { return settings_; }
    std::filesystem::path storeDir() const;
    std::shared_ptr<LocalStore> store(const std::string& name);

    // One frame of the run-time at the clock's next frame time: due timers, enterFrame,
    // tweens, clips. Input for this frame is delivered to the stage before.
    void frame();
    // Moves the clock by ms, running every frame whose time falls inside (frame times are
    // accumulated: 33 1/3 ms each).
    void advance(double ms);
    double frameTime() const { return frameIndex_ * (1000.0 / Stage::kFrameRate); }
    unsigned long frameCount() const { return frameIndex_; }
    // Called by each frame after the clips: the app renders there.
    std::function<void()> afterFrame;

    // Domains: each loaded content module gets one; objects, timers, tweens, stage
    // listeners and channels made while its code runs carry it.
    static int newDomain();
    void dropDomain(int domain);
    // Display objects and dispatchers of a domain still alive (in any run-time).
    static int liveObjects(int domain);

    // Per-frame callbacks of the run-time itself (loaders stepping their reads).
    void onFrame(std::weak_ptr<void> owner, std::function<void()> fn);

    // A module's library is closed at the start of a later frame, never under the module's
    // own code, and only once none of its objects is alive.
    void closeLibraryLater(void* handle, int domain, std::string name);
    size_t librariesAwaitingClose() const { return pendingClose_.size(); }

  private:
    Settings settings_;
    std::shared_ptr<Stage> stage_;
    Scheduler scheduler_;
    TweenEngine tweens_;
    SoundMixer mixer_;
    std::map<std::string, std::shared_ptr<LocalStore>> stores_;
    unsigned long frameIndex_ = 0;
    double clock_ = 0;
    std::vector<std::pair<std::weak_ptr<void>, std::function<void()>>> frameHooks_;
    // What the last frames found to notify and to advance, and the epoch they found it in.
    std::vector<std::weak_ptr<EventDispatcher>> frameListeners_, playingClips_;
    unsigned long listenersEpoch_ = ~0UL, clipsEpoch_ = ~0UL;
    struct PendingClose {
        void* handle;
        int domain;
        std::string name;
        bool traced = false;
    };
    std::vector<PendingClose> pendingClose_;
    void closePendingLibraries();
    Runtime* previous_;
};

// The current run-time; aborts with a clear message when there is none.
Runtime& runtime();
bool hasRuntime();

// What each frame walks for (objects with enterFrame listeners, playing clips) may have
// changed: an object was added, removed or moved in its parent, a clip started or stopped,
// or a listener came or went. Until the next such change, frames reuse their lists.
void noteFrameWorkChanged();
unsigned long frameWorkEpoch();

// The domain of the code now running; the run-time sets it around every callback.
int currentDomain();
void countObject(int domain, int delta);
// False once a module's domain has been unloaded: none of its callbacks may run again, and
// nothing new is scheduled for it.
bool domainAlive(int domain);
class DomainScope {
  public:
    explicit DomainScope(int domain);
    ~DomainScope();
    DomainScope(const DomainScope&) = delete;
    DomainScope& operator=(const DomainScope&) = delete;

  private:
    int saved_;
};

// Shortcuts on the current run-time.
TimerId setTimeout(const DisplayObject* owner, double ms, std::function<void()> fn);
TimerId setInterval(const DisplayObject* owner, double ms, std::function<void()> fn);
void clearTimeout(TimerId id);
void clearInterval(TimerId id);
std::shared_ptr<SoundChannel> playSound(const std::string& name, int loops = 1, double volume = 1);

}  // namespace rt
