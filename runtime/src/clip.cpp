/*
 * Runs a timeline whose frames count from 1: placements put children on stage for a span of
 * frames, and scripts run when a frame is entered. Both advance() and the go-to calls end in
 * gotoFrame(), which has build() fix the children and then runScripts() run the frame's script,
 * followed by those of new child clips. Building and entering are separate: a clip gets its
 * frame-1 children once it has a parent, but its script waits for entry. Scripts and listeners can
 * call back in at nearly any step, so flags are set before outside code runs.
 */
#include "rt/clip.h"

#include <algorithm>
#include <utility>

#include "rt/runtime.h"
#include "rt/shape.h"
#include "rt/stage.h"
#include "rt/trace.h"

namespace rt {

namespace {
// Shared by all clips, so two clips that send each other around in circles also reach the limit.
int gGotoDepth = 0;  // nesting of go-tos run from inside frame scripts

struct GotoDepth {
    GotoDepth() { ++gGotoDepth; }
    ~GotoDepth() { --gGotoDepth; }
};

// Timers and tweens of a subtree that leaves its clip's timeline go with it.
void dropSubtreeWork(DisplayObject& obj) {
    if (!hasRuntime()) return;
    runtime().scheduler().clearOwner(&obj);
    runtime().tweens().kill(&obj);
    if (obj.isContainer())
        for (auto& c : static_cast<Container&>(obj).children()) dropSubtreeWork(*c);
}
}  // namespace

Clip::Clip(int totalFrames) : total_(std::max(1, totalFrames)) {}
Clip::~Clip() = default;

// Shrinking leaves current_ alone: a clip playing at frame 8 whose total drops to 5 wraps to frame
// 1 on its next advance.
void Clip::setTotalFrames(int n) {
    setTotal(std::max(1, n));
}

// Whether a clip plays, and has frames to play, decides whether frames advance it.
void Clip::setPlaying(bool playing) {
    if (playing_ == playing) return;
    playing_ = playing;
    noteFrameWorkChanged();
}

void Clip::setTotal(int total) {
    if (total_ == total) return;
    total_ = total;
    noteFrameWorkChanged();
}

void Clip::addLabel(int frame, std::string label) {
    if (frame < 1) return;
    labels_[frame] = std::move(label);
    // A label past the end lengthens the timeline; addFrameScript() and place() do the same.
    setTotal(std::max(total_, frame));
}

void Clip::addFrameScript(int frame, Script s) {
    if (frame < 1) return;
    scripts_[frame] = std::move(s);
    setTotal(std::max(total_, frame));
}

void Clip::addFrameScript(std::string_view label, Script s) {
    int f = frameOf(label);
    if (f == 0) {
        trace("addFrameScript: unknown label \"" + std::string(label) + "\"");
        return;
    }
    addFrameScript(f, std::move(s));
}

void Clip::place(Placement p) {
    p.from = std::max(1, p.from);
    // A reversed span shrinks to one frame: from 5 to 3 becomes 5 to 5.
    p.to = std::max(p.from, p.to);
    setTotal(std::max(total_, p.to));
    // placements_, placed_ and spanActive_ share one index and must grow together. The new child
    // appears at the next build(), not now.
    placements_.push_back(std::move(p));
    placed_.emplace_back();
    spanActive_.push_back(false);
}

void Clip::place(int from, int to, std::string name, Factory make, double x, double y) {
    place(Placement{std::move(name), from, to, x, y, std::move(make)});
}

void Clip::placeArt(int from, int to, Graphics g, std::string name) {
    // The factory can run again whenever the span is re-entered, so it shares ownership of the
    // drawing.
    auto art = std::make_shared<Graphics>(std::move(g));
    place(Placement{std::move(name), from, to, 0, 0, [art] { return make<Shape>(*art); }});
}

Graphics& Clip::graphics() {
    invalidate();
    return graphics_;
}

void Clip::play() {
    setPlaying(true);
}
void Clip::stop() {
    setPlaying(false);
}

int Clip::frameOf(std::string_view label) const {
    for (auto& [f, l] : labels_)
        if (l == label) return f;
    return 0;
}

std::string Clip::labelAt(int frame) const {
    auto it = labels_.find(frame);
    return it == labels_.end() ? std::string() : it->second;
}

std::string Clip::currentLabel() const {
    // With labels on frames 1 and 10 and the clip at 7, upper_bound finds 10 and the step back
    // gives the label of 1. Before the first label the result is empty.
    auto it = labels_.upper_bound(current_);
    if (it == labels_.begin()) return {};
    return std::prev(it)->second;
}

int Clip::resolve(std::string_view label, const char* op) {
    int f = frameOf(label);
    if (f == 0)
        trace(std::string(op) + ": unknown label \"" + std::string(label) + "\" in " +
              (pathOf(this).empty() ? name() : pathOf(this)));
    return f;
}

void Clip::gotoAndStop(int frame) {
    gotoFrame(frame, false);
}
void Clip::gotoAndPlay(int frame) {
    gotoFrame(frame, true);
}
void Clip::gotoAndStop(std::string_view label) {
    if (int f = resolve(label, "gotoAndStop")) gotoFrame(f, false);
}
void Clip::gotoAndPlay(std::string_view label) {
    if (int f = resolve(label, "gotoAndPlay")) gotoFrame(f, true);
}
void Clip::nextFrame() {
    if (current_ < total_)
        gotoFrame(current_ + 1, false);
    else
        stop();
}
void Clip::prevFrame() {
    if (current_ > 1)
        gotoFrame(current_ - 1, false);
    else
        stop();
}

void Clip::gotoFrame(int frame, bool playAfter) {
    frame = std::clamp(frame, 1, total_);
    // Set before the same-frame return, so gotoAndPlay() to the current frame still resumes
    // playing, and before the script, so a stop() in it holds.
    setPlaying(playAfter);
    // A clip sent elsewhere before it was built still gets its frame-1 children first; those whose
    // span reaches the target frame stay.
    ensureBuilt();
    if (frame == current_) return;  // the frame already shown: nothing runs again
    if (gGotoDepth >= kMaxGotoDepth) {
        trace("goto depth limit reached in " + pathOf(this) + ": stopping a runaway loop");
        setPlaying(false);
        return;
    }
    if (!domainAlive(domain())) return;  // its module is unloaded: none of its code runs
    GotoDepth depth;
    // A script may drop the last owner of this clip; `keep` holds it until the go-to ends.
    auto keep = weak_from_this().lock();
    // Marks the clip as entered, so neither ensureEntered() nor the parent's runScripts() runs a
    // first entry on top of this one.
    pendingEntry_ = false;
    entered_ = true;
    if (build(frame)) runScripts(frame);
}

void Clip::ensureBuilt() {
    if (built_) return;
    // Set first: build() adds children, whose listeners may call back here.
    built_ = true;
    pendingEntry_ = true;
    build(1);
}

void Clip::ensureEntered() {
    ensureBuilt();
    if (entered_) return;
    entered_ = true;
    pendingEntry_ = false;
    auto keep = weak_from_this().lock();
    runScripts(current_);
}

void Clip::onAddedToParent() {
    ensureBuilt();
}

void Clip::onStageChanged(bool onStage) {
    // Read before the base call, which updates the flag.
    bool changed = onStageFlag() != onStage;
    Container::onStageChanged(onStage);
    // Placed children are left to their parent's runScripts(), so the parent's script comes first.
    // The parent is tested again because a listener may have removed this clip meanwhile.
    if (changed && onStage && !placedChild_ && !entered_ && parent()) ensureEntered();
}

// Returns false when a listener or factory started another build meanwhile; the newer one has then
// set the children, and the caller must not run this frame's script.
bool Clip::build(int frame) {
    built_ = true;
    current_ = frame;
    const unsigned long serial = ++buildSerial_;
    // Objects take their domain from the current one when constructed, so children made by the
    // factories belong to this clip's domain.
    DomainScope scope(domain());
    // Leave the children whose span does not hold this frame.
    for (size_t i = 0; i < placements_.size(); ++i) {
        const auto& p = placements_[i];
        if (spanActive_[i] && (frame < p.from || frame > p.to)) {
            // An instance lives as long as its span: for 5 to 10, going from 6 to 8 keeps it,
            // while 8 to 12 and back to 8 makes a new one.
            spanActive_[i] = false;
            if (auto inst = placed_[i].lock()) {
                // A child that was moved to another parent stays there, with its timers and
                // tweens.
                if (inst->parent() == this) {
                    dropSubtreeWork(*inst);
                    removeChild(inst.get());
                }
            }
            placed_[i].reset();
            if (buildSerial_ != serial) return false;
        }
    }
    // Create the children whose span is entered from outside, at their place in the stack.
    for (size_t i = 0; i < placements_.size(); ++i) {
        const auto& p = placements_[i];
        if (spanActive_[i] || frame < p.from || frame > p.to) continue;
        spanActive_[i] = true;
        DisplayObjectPtr inst = p.make ? p.make() : nullptr;
        if (!inst) continue;
        if (!p.name.empty()) inst->setName(p.name);
        inst->setPosition(p.x, p.y);
        // Goes just above the highest child of an earlier placement, else just below the lowest of
        // a later one, else on top. With placements 0 and 2 at indexes 0 and 1, placement 1 gets
        // index 1.
        int after = -1, before = -1;
        for (size_t j = 0; j < placements_.size(); ++j) {
            auto other = placed_[j].lock();
            if (j == i || !other || other->parent() != this) continue;
            int at = getChildIndex(other.get());
            if (j < i)
                after = std::max(after, at + 1);
            else if (before < 0 || at < before)
                before = at;
        }
        int index = after >= 0 ? after : before;
        if (index < 0) index = numChildren();
        if (auto* c = dynamic_cast<Clip*>(inst.get())) {
            // Must precede addChildAt(), which can reach onStageChanged() and would otherwise
            // enter the child before this clip's script.
            c->placedChild_ = true;
            fresh_.emplace_back(inst);
        }
        // Recorded before adding, so that a build started by a listener can find this child and
        // remove it.
        placed_[i] = inst;
        addChildAt(inst, index);
        if (buildSerial_ != serial) return false;
    }
    return true;
}

void Clip::runScripts(int frame) {
    if (!domainAlive(domain())) return;
    auto it = scripts_.find(frame);
    if (it != scripts_.end()) {
        Script script = it->second;  // the script may replace itself
        DomainScope scope(domain());
        script();
    }
    // New children's frame-1 scripts, in stacking order; one sent elsewhere already ran. A
    // child the script moved to another parent still enters; one taken off the stage enters
    // when it is shown again.
    auto kids = std::exchange(fresh_, {});
    // fresh_ is already empty here, so a go-to made by one of these scripts gathers only its own
    // new children.
    for (auto& w : kids) {
        auto k = w.lock();
        auto* c = dynamic_cast<Clip*>(k.get());
        if (!c || !c->pendingEntry_) continue;
        // Clearing placedChild_ lets onStageChanged() enter the clip later on its own.
        if (c->stage())
            c->ensureEntered();
        else
            c->placedChild_ = false;
    }
}

void Clip::advance() {
    // A clip not yet entered stays put, so its first script is not skipped.
    if (!playing_ || total_ <= 1 || !entered_ || !domainAlive(domain())) return;
    int next = current_ >= total_ ? 1 : current_ + 1;
    gotoFrame(next, true);
}

void Clip::childRemoved(DisplayObject* child) {
    // spanActive_ stays true, so a child removed by a script is not made again until its span is
    // left and re-entered.
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].lock().get() == child) placed_[i].reset();
}

void Clip::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* s = stage()) s->startDrag(this, lockCenter, bounds);
}

void Clip::stopDrag() {
    // Also when already off the stage: re-shown later it must not follow the pointer.
    if (Stage* s = stage())
        s->stopDrag(this);
    else if (hasRuntime())
        runtime().stage().stopDrag(this);
}

}  // namespace rt
