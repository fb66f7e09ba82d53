/*
 * Animates position, scale and alpha of display objects over time. A request is turned into a
 * Running record held in running_; each step() then computes its progress from the clock, bends it
 * with the easing function and writes the result to the object. Targets are held weakly, so a
 * tween never keeps its object alive. Records can be ended while a step is in progress, by a
 * completion or by a newer tween, so they are flagged dead as well as removed from running_. Times
 * inside the engine are milliseconds, while specs give seconds.
 */
#include "rt/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt {

namespace {

// The standard easing curves (f(0) = 0, f(1) = 1), t in 0..1.
double linear(double t) {
    return t;
}

double easeInQuad(double t) {
    return t * t;
}
double easeOutQuad(double t) {
    return 1 - (1 - t) * (1 - t);
}
// The InOut curves run the In shape at double speed and half height up to 0.5, then its mirror
// image: here 0.25 gives 0.125 and 0.75 gives 0.875.
double easeInOutQuad(double t) {
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

double easeInCubic(double t) {
    return t * t * t;
}
double easeOutCubic(double t) {
    return 1 - std::pow(1 - t, 3);
}
double easeInOutCubic(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

double easeInExpo(double t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the endpoint is returned
    // explicitly; the other Expo curves do the same.
    return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
}
double easeOutExpo(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double easeInOutExpo(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}

// Sets how far the Back curves swing past their ends. easeInBack(0.5) is about -0.088 and
// easeOutBack(0.5) about 1.088, so eased values may lie outside 0..1.
constexpr double kBack = 1.70158;
// The Back polynomials miss 0 and 1 by a rounding error: their endpoints are pinned.
double easeInBack(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return (kBack + 1) * t * t * t - kBack * t * t;
}
double easeOutBack(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
}
double easeInOutBack(double t) {
    constexpr double c = kBack * 1.525;
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                   : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

// Angular factors that give the wave a period of 0.3 of the tween for the In and Out curves and
// 0.225 for InOut. The phase offsets put the sine at -1 where the curve must meet 0, 1 or, for
// InOut, 0.5 in the middle.
constexpr double kElastic = 2 * std::numbers::pi / 3;
constexpr double kElasticInOut = 2 * std::numbers::pi / 4.5;
double easeInElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
}
double easeOutElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
}
double easeInOutElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5
               ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
               : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
}

// Four parabolas with the same steepness, each shifted so that neighbours meet at height 1; the
// added constants are the low points between the hits. For t = 0.5 the second one applies: t
// becomes about -0.045 and the result is 0.765625.
double easeOutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
// Plays the Out curve backwards and upside down, so the small bounces come first.
double easeInBounce(double t) {
    return 1 - easeOutBounce(1 - t);
}
double easeInOutBounce(double t) {
    return t < 0.5 ? (1 - easeOutBounce(1 - 2 * t)) / 2 : (1 + easeOutBounce(2 * t - 1)) / 2;
}

struct NamedEase {
    const char* name;
    EaseFn fn;
};
// Lookup table for easeByName; a new curve can be requested by name only once it is listed here.
constexpr NamedEase kEases[] = {
    {"linear", linear},
    {"easeInQuad", easeInQuad},
    {"easeOutQuad", easeOutQuad},
    {"easeInOutQuad", easeInOutQuad},
    {"easeInCubic", easeInCubic},
    {"easeOutCubic", easeOutCubic},
    {"easeInOutCubic", easeInOutCubic},
    {"easeInExpo", easeInExpo},
    {"easeOutExpo", easeOutExpo},
    {"easeInOutExpo", easeInOutExpo},
    {"easeInBack", easeInBack},
    {"easeOutBack", easeOutBack},
    {"easeInOutBack", easeInOutBack},
    {"easeInElastic", easeInElastic},
    {"easeOutElastic", easeOutElastic},
    {"easeInOutElastic", easeInOutElastic},
    {"easeInBounce", easeInBounce},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutBounce", easeInOutBounce},
};

// Reads the current value of a property, which start() takes as the starting point of a track.
double get(const DisplayObject& o, TweenProp p) {
    switch (p) {
        case TweenProp::X:
            return o.x();
        case TweenProp::Y:
            return o.y();
        case TweenProp::ScaleX:
            return o.scaleX();
        case TweenProp::ScaleY:
            return o.scaleY();
        case TweenProp::Alpha:
            return o.alpha();
    }
    return 0;
}

void set(DisplayObject& o, TweenProp p, double v) {
    switch (p) {
        case TweenProp::X:
            o.setX(v);
            break;
        case TweenProp::Y:
            o.setY(v);
            break;
        case TweenProp::ScaleX:
            o.setScaleX(v);
            break;
        case TweenProp::ScaleY:
            o.setScaleY(v);
            break;
        case TweenProp::Alpha:
            o.setAlpha(v);
            break;
    }
}

// Catmull-Rom through every point, one segment per pair; u runs 0..1 over the whole curve.
Point curveAt(const std::vector<Point>& pts, double u) {
    // A single point is returned as it is and two points are joined by a straight line; the spline
    // needs at least two segments.
    const int segments = static_cast<int>(pts.size()) - 1;
    if (segments <= 0) return pts.empty() ? Point{} : pts.front();
    if (segments == 1) {
        return {pts[0].x + (pts[1].x - pts[0].x) * u, pts[0].y + (pts[1].y - pts[0].y) * u};
    }
    double s = u * segments;
    // The clamp keeps u = 1 on the last segment with t = 1 instead of indexing past it. With three
    // points and u = 0.75, s is 1.5, so i is 1 and t is 0.5: halfway between the second and third
    // points.
    int i = std::clamp(static_cast<int>(std::floor(s)), 0, segments - 1);
    double t = s - i;  // may leave 0..1 on the end segments when an ease overshoots
    // At either end the missing outer neighbour is replaced by the end point itself.
    const Point& p0 = pts[std::max(i - 1, 0)];
    const Point& p1 = pts[i];
    const Point& p2 = pts[i + 1];
    const Point& p3 = pts[std::min(i + 2, segments)];
    auto cr = [t](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                      (-a + 3 * b - 3 * c + d) * t * t * t);
    };
    return {cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

// Matches the exact, case-sensitive name. An unknown name is traced and yields null, which makes
// to() refuse the tween.
EaseFn easeByName(const std::string& name) {
    for (const NamedEase& e : kEases) {
        if (name == e.name) return e.fn;
    }
    trace("unknown ease \"" + name + "\"");
    return nullptr;
}

// Validates the request and builds its record; true means the tween was queued. Starting values
// are not read here but in start(), when the tween begins to run.
bool TweenEngine::to(DisplayObject* target, TweenSpec spec) {
    if (!target) {
        trace("tween: no object to tween");
        return false;
    }
    EaseFn ease = easeByName(spec.ease);
    if (!ease || !domainAlive(currentDomain())) return false;
    // The weak reference can only come from an object already owned by a shared_ptr; one that is
    // not would leave the engine without a way to notice its destruction.
    std::weak_ptr<EventDispatcher> weak = target->weak_from_this();
    if (weak.expired()) {
        trace("tween: \"" + target->name() + "\" is not held by a shared_ptr; tween dropped");
        return false;
    }

    auto r = std::make_shared<Running>();
    r->target = std::move(weak);
    r->raw = target;
    r->domain = currentDomain();
    // Counted from the time of the last step. With now_ at 1000 and a delay of 0.5 the start is
    // 1500; negative delays and durations count as zero.
    r->start = now_ + std::max(0.0, spec.delay) * 1000;
    r->seconds = std::max(0.0, spec.seconds);
    r->ease = ease;
    r->onComplete = std::move(spec.onComplete);
    // Lets step() tell an object that has not been added to the stage yet, which keeps its tween,
    // from one that was taken off.
    r->seenOnStage = target->stage() != nullptr;
    for (const auto& [prop, value] : spec.to) {
        auto same = std::find_if(r->tracks.begin(), r->tracks.end(),
                                 [prop](const Track& t) { return t.prop == prop; });
        if (same != r->tracks.end()) {
            same->to = value;  // the last value given for a property wins
        } else {
            r->tracks.push_back(Track{.prop = prop, .to = value});
        }
    }
    if (!spec.path.empty()) {
        auto track = [&r](TweenProp p) -> Track* {
            for (Track& t : r->tracks) {
                if (t.prop == p) return &t;
            }
            return nullptr;
        };
        Track* tx = track(TweenProp::X);
        Track* ty = track(TweenProp::Y);
        Point end;
        std::vector<Point> via = std::move(spec.path);
        if (tx && ty) {
            end = {tx->to, ty->to};
        } else {
            // Without both of x and y in `to`, the path's last point is where it ends.
            end = via.back();
            via.pop_back();
            if (tx) end.x = tx->to;
            if (ty) end.y = ty->to;
        }
        if (!tx) r->tracks.push_back(Track{.prop = TweenProp::X});
        if (!ty) r->tracks.push_back(Track{.prop = TweenProp::Y});
        // Looked up again because the push_backs above may have reallocated the tracks, leaving tx
        // and ty dangling.
        track(TweenProp::X)->to = end.x;
        track(TweenProp::Y)->to = end.y;
        r->via = std::move(via);
        r->pathed = true;
    }
    r->delayed = spec.delay > 0;
    // Runs before the record joins running_. A delayed tween leaves the others alone for now and
    // does this from step().
    if (!r->delayed) overwrite(*r);
    running_.push_back(std::move(r));
    return true;
}

// Takes the properties of r away from other tweens of the same object. Those keep running with
// whatever tracks remain: a new tween of X leaves the Alpha of an older X and Alpha tween going.
void TweenEngine::overwrite(const Running& r) {
    for (const auto& other : running_) {
        // A tween without tracks has nothing to take over and merely waits for its completion;
        // without this test it would be ended as fully replaced.
        if (other.get() == &r || other->dead || other->raw != r.raw || other->tracks.empty()) {
            continue;
        }
        // Compares ownership, not just addresses: a new object may sit where a destroyed one was,
        // and the old record must not be taken for a tween of it.
        if (other->target.owner_before(r.target) || r.target.owner_before(other->target)) continue;
        bool anyLeft = false;
        for (Track& t : other->tracks) {
            for (const Track& mine : r.tracks) {
                if (mine.active && mine.prop == t.prop) t.active = false;
            }
            anyLeft = anyLeft || t.active;
        }
        // Replaced entirely: it ends without its completion.
        if (!anyLeft) other->dead = true;
    }
    std::erase_if(running_, [](const auto& o) { return o->dead; });
}

// Captures the starting values as they are at this moment, so a delayed tween continues from
// wherever the object has moved to meanwhile.
void TweenEngine::start(Running& r) {
    r.started = true;
    DisplayObject& o = *r.raw;
    for (Track& t : r.tracks) t.from = get(o, t.prop);
    if (r.pathed) {
        double endX = 0, endY = 0;
        for (const Track& t : r.tracks) {
            if (t.prop == TweenProp::X) endX = t.to;
            if (t.prop == TweenProp::Y) endY = t.to;
        }
        r.curve.clear();
        // The curve begins at the object's present position, passes through the via points and
        // finishes at the end values of the X and Y tracks.
        r.curve.push_back({o.x(), o.y()});
        r.curve.insert(r.curve.end(), r.via.begin(), r.via.end());
        r.curve.push_back({endX, endY});
    }
}

// Writes one position of the tween. Tracks taken over by another tween are skipped singly, so a
// path may go on driving Y after losing X.
void TweenEngine::apply(Running& r, double eased) {
    DisplayObject& o = *r.raw;
    Point onCurve;
    if (r.pathed) onCurve = curveAt(r.curve, eased);
    for (const Track& t : r.tracks) {
        if (!t.active) continue;
        if (r.pathed && t.prop == TweenProp::X) {
            o.setX(onCurve.x);
        } else if (r.pathed && t.prop == TweenProp::Y) {
            o.setY(onCurve.y);
        } else {
            set(o, t.prop, t.from + (t.to - t.from) * eased);
        }
    }
}

// Sets the flag as well as erasing, because the snapshot in step() still holds the record.
void TweenEngine::drop(const std::shared_ptr<Running>& r) {
    r->dead = true;
    std::erase(running_, r);
}

bool TweenEngine::live(const Running& r) const {
    return !r.dead && !r.target.expired();
}

// Advances all tweens to nowMs. A tween whose object is destroyed or leaves the stage is dropped
// without its completion, even while it is still waiting for its delay.
void TweenEngine::step(double nowMs) {
    now_ = nowMs;
    // Tweens started by completions below begin with the next step.
    const auto snapshot = running_;
    for (const auto& r : snapshot) {
        if (r->dead) continue;
        // Holding the strong reference for the whole pass is what makes the raw pointer usable,
        // even if the completion releases the object elsewhere.
        std::shared_ptr<EventDispatcher> keep = r->target.lock();
        if (!keep) {
            drop(r);
            continue;
        }
        if (r->raw->stage() != nullptr) {
            r->seenOnStage = true;
        } else if (r->seenOnStage) {
            drop(r);  // taken off the stage: it goes with the scene it belonged to
            continue;
        }
        if (now_ < r->start) continue;
        if (!r->started) {
            // A delayed tween takes over its properties only once it begins.
            if (r->delayed) overwrite(*r);
            start(*r);
        }
        // With a start of 1500 and 2 seconds, a step at 2500 gives 0.5. A zero duration goes
        // straight to the end.
        double t = r->seconds > 0 ? (now_ - r->start) / (r->seconds * 1000) : 1;
        if (t >= 1) {
            // The final values are written before the completion is called, and the record is gone
            // by then, so the completion sees the object at rest and may start a new tween on it.
            apply(*r, 1);
            drop(r);
            if (r->onComplete && domainAlive(r->domain)) {
                // The completion runs under the domain that created the tween, and is skipped if
                // that domain has ended.
                DomainScope scope(r->domain);
                r->onComplete();
            }
        } else {
            apply(*r, r->ease(std::max(0.0, t)));
        }
    }
}

// Ends all tweens of the object where they stand: no jump to the end values and no completion. The
// flag also stops them within a step in progress.
void TweenEngine::kill(DisplayObject* target) {
    for (const auto& r : running_) {
        if (r->raw == target) r->dead = true;
    }
    std::erase_if(running_, [](const auto& r) { return r->dead; });
}

// Waiting tweens count too. live() filters out records whose object has been destroyed but which
// no step has removed yet.
bool TweenEngine::isTweening(const DisplayObject* target) const {
    return std::any_of(running_.begin(), running_.end(),
                       [this, target](const auto& r) { return r->raw == target && live(*r); });
}

// Ends what a domain started, whichever objects it animates, without completions.
void TweenEngine::dropDomain(int domain) {
    for (const auto& r : running_) {
        if (r->domain == domain) r->dead = true;
    }
    std::erase_if(running_, [](const auto& r) { return r->dead; });
}

size_t TweenEngine::active() const {
    return std::count_if(running_.begin(), running_.end(),
                         [this](const auto& r) { return live(*r); });
}

size_t TweenEngine::activeForDomain(int domain) const {
    return std::count_if(running_.begin(), running_.end(),
                         [this, domain](const auto& r) { return r->domain == domain && live(*r); });
}

bool tweenTo(DisplayObject* target, TweenSpec spec) {
    return runtime().tweens().to(target, std::move(spec));
}

}  // namespace rt
