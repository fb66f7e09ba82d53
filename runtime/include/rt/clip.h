#pragma once
// A display clip: frames 1..N, labels, one script per frame, children placed on spans of frames.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/container.h"
#include "rt/graphics.h"

namespace rt {

class Clip : public Container {
  public:
    using Script = std::function<void()>;
    using Factory = std::function<DisplayObjectPtr()>;

    struct Placement {
        std::string name;
        int from = 1, to = 1;
        double x = 0, y = 0;
        Factory make;
    };

    explicit Clip(int totalFrames = 1);
    ~Clip() override;

    // --- the timeline, normally defined in a subclass's constructor ---
    void setTotalFrames(int n);
    void addLabel(int frame, std::string label);
    // One script per frame; a second call for the same frame replaces the first.
    void addFrameScript(int frame, Script s);
    void addFrameScript(std::string_view label, Script s);
    // A child that exists while the playhead is within [from, to], stacked in placing order.
    void place(Placement p);
    void place(int from, int to, std::string name, Factory make, double x = 0, double y = 0);
    // A drawing shown on frames [from, to] (a placed Shape).
    void placeArt(int from, int to, Graphics g, std::string name = {});
    // Drawn under every child on every frame.
    Graphics& graphics();
    const Graphics& graphics() const { return graphics_; }

    // --- playback ---
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();
    int currentFrame() const { return current_; }
    int totalFrames() const { return total_; }
    // The label at or before the current frame; empty when there is none.
    std::string currentLabel() const;
    // Label on exactly this frame, or empty.
    std::string labelAt(int frame) const;
    int frameOf(std::string_view label) const;  // 0 when the clip has no such label
    const std::map<int, std::string>& labels() const { return labels_; }

    // --- dragging (the stage moves it with the pointer) ---
    // bounds are in the parent's coordinates and limit x, y.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(Point local) const override { return graphics_.hitTest(local); }

    // --- run-time internals ---
    // Builds frame 1's children if that has not happened (done when the clip gets a parent).
    void ensureBuilt();
    // Enters frame 1 the first time (children, script, children's scripts); no-op afterwards.
    void ensureEntered();
    bool entered() const { return entered_; }
    // One tick of a playing clip.
    void advance();
    void onStageChanged(bool onStage) override;
    void onAddedToParent() override;

  protected:
    void childRemoved(DisplayObject* child) override;

  private:
    void setPlaying(bool playing);
    void setTotal(int total);
    void gotoFrame(int frame, bool playAfter);
    bool build(int frame);  // false when a go-to from a handler superseded it
    void runScripts(int frame);
    int resolve(std::string_view label, const char* op);

    int total_;
    int current_ = 1;
    bool playing_ = true;
    bool entered_ = false;
    bool built_ = false;
    bool placedChild_ = false;   // made by a parent's timeline: the parent runs its entry
    bool pendingEntry_ = false;  // built, frame-1 script not yet run
    std::map<int, std::string> labels_;
    std::map<int, Script> scripts_;
    std::vector<Placement> placements_;
    // instance made from placements_[i], while it lives on this clip
    std::vector<std::weak_ptr<DisplayObject>> placed_;
    std::vector<bool> spanActive_;
    // Clips made by build() whose frame-1 scripts are still to run, wherever they now sit.
    std::vector<std::weak_ptr<DisplayObject>> fresh_;
    unsigned long buildSerial_ = 0;
    Graphics graphics_;
};

// Depth guard of nested go-tos (a script that sends its clip elsewhere, and so on).
inline constexpr int kMaxGotoDepth = 64;

}  // namespace rt
