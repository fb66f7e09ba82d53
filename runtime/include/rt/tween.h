#pragma once
// Tweens of x, y, scaleX, scaleY, alpha over seconds, with eases by name and an optional path.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/display_object.h"

namespace rt {

enum class TweenProp { X, Y, ScaleX, ScaleY, Alpha };

using EaseFn = double (*)(double);
// Names: "linear", and "easeIn" / "easeOut" / "easeInOut" + Quad, Cubic, Expo, Back,
// Elastic, Bounce ("easeOutExpo"). An unknown name is an error: returns null and traces.
EaseFn easeByName(const std::string& name);

struct TweenSpec {
    double seconds = 0.5;
    std::vector<std::pair<TweenProp, double>> to;
    std::string ease = "easeOutQuad";
    // Curved path: the object passes through these points (x, y) on its way to `to`.
    std::vector<Point> path;
    double delay = 0;
    std::function<void()> onComplete;  // bind the arguments in the closure
};

class TweenEngine {
  public:
    // Starts a tween; a running tween of the same property on the same object is replaced
    // (per property, without its completion). Returns false on an unknown ease.
    bool to(DisplayObject* target, TweenSpec spec);
    void kill(DisplayObject* target);
    bool isTweening(const DisplayObject* target) const;
    // One frame: advances every tween to the clock's time. Removed or dead objects drop out.
    void step(double nowMs);
    void dropDomain(int domain);
    size_t active() const;
    size_t activeForDomain(int domain) const;

  private:
    struct Track {
        TweenProp prop;
        double from = 0, to = 0;
        bool active = true;
    };
    struct Running {
        std::weak_ptr<EventDispatcher> target;
        DisplayObject* raw = nullptr;
        int domain = 0;
        double start = 0, seconds = 0;  // start in clock ms (after the delay)
        EaseFn ease = nullptr;
        std::vector<Track> tracks;
        std::vector<Point> via;    // the spec's path points the object passes through
        std::vector<Point> curve;  // start, via..., end: built when the tween starts
        bool pathed = false;       // x and y follow the curve
        std::function<void()> onComplete;
        bool started = false;
        bool delayed = false;
        bool seenOnStage = false;
        bool dead = false;
    };
    void start(Running& r);
    void apply(Running& r, double eased);
    // Takes the properties of `r` away from the other tweens of its object.
    void overwrite(const Running& r);
    void drop(const std::shared_ptr<Running>& r);
    bool live(const Running& r) const;

    std::vector<std::shared_ptr<Running>> running_;
    double now_ = 0;
};

// Shortcut on the current run-time's engine.
bool tweenTo(DisplayObject* target, TweenSpec spec);

}  // namespace rt
