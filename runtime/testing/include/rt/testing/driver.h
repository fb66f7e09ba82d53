#pragma once
// The headless player: a stage with the null audio backend and a temporary store. Tests and
// tools/tarnwick-drive play the game through it with pointer input only.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/module.h"
#include "rt/render.h"
#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt::testing {

// Thrown when an input cannot land (hidden, input-off, covered, missing).
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path publishDir;  // empty: the build's Publish folder
    std::filesystem::path storeDir;    // empty: a fresh temporary folder, removed afterwards
    // A go-to to a label the clip lacks, or a runaway go-to loop, fails the next input or
    // time step with a DriverError (in the game they are only traced).
    bool failOnTimelineErrors = true;
};

class Driver {
  public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    Runtime& runtime() { return *runtime_; }
    Stage& stage() { return runtime_->stage(); }
    NullAudioBackend& audio();

    // Loads a module by its path relative to the publish folder into the stage (at 0, 0) and
    // runs frames until it is there. Throws DriverError when the load fails.
    DisplayObject* load(const std::string& modulePath);
    // Adds an object made in the test to the stage.
    DisplayObject* show(DisplayObjectPtr obj);
    void unload();
    ContentLoader* loader() { return loader_.get(); }

    // Time
    void advance(double ms);
    void frames(int n);

    // Lookup by dotted path of instance names, from the stage ("gameMc.zoom1") or from the
    // loaded module's outermost clip when the first name is not a child of the stage.
    DisplayObject* find(const std::string& path);
    DisplayObject& get(const std::string& path);  // throws when missing
    Clip& clip(const std::string& path);
    bool exists(const std::string& path) { return find(path) != nullptr; }

    // Input through the stage's real pointer path, each followed by one frame.
    void click(const std::string& path);
    void clickAt(double x, double y);
    void press(const std::string& path);
    void pressAt(double x, double y);
    void move(const std::string& path);
    void moveTo(double x, double y);
    void release(const std::string& path);
    void releaseAt(double x, double y);
    void drag(const std::string& from, const std::string& to);
    void dragPoints(Point from, Point to, int steps = 4);
    void type(const std::string& text);
    void backspace();
    void leaveWindow();

    // Where a click on path would land; throws DriverError with the reason when it cannot.
    Point landingPoint(const std::string& path);

    // The current screen label: gameMc's where the module has one, else the outermost clip's.
    std::string label();
    const std::vector<std::string>& traces() const { return *traces_; }
    bool traced(const std::string& substring) const;
    void clearTraces() { traces_->clear(); }
    // The display tree, one object a line (name, frame/label, bounds, visibility, input).
    std::string tree();
    bool snapshot(const std::string& pngPath);
    Renderer& renderer() { return renderer_; }

    // From now on the layout check (rt/testing/layout_check.h) looks at the screen before every
    // input: an input on a screen with a drawing fault throws a DriverError naming the label
    // and the faults.
    void enableLayoutCheck(bool on = true) { layoutCheck_ = on; }
    // Throws that DriverError now if the screen has a fault.
    void checkLayout();

    // Seeded random input through the real path; prints the seed. Clicks, drags and waits,
    // and while a field has focus typed characters and the keys Backspace, Enter and Escape.
    // `check` runs after each event (throw from it to fail). Returns the number of events sent.
    int randomInput(unsigned seed, int events, const std::function<void()>& check = {});

  private:
    void typeRandomly(const std::function<size_t(size_t)>& pick);
    void checkTimeline();
    void beforeInput();
    bool layoutCheck_ = false;
    std::filesystem::path tempStore_;
    bool failOnTimelineErrors_;
    std::shared_ptr<std::string> timelineError_ = std::make_shared<std::string>();
    std::shared_ptr<std::vector<std::string>> traces_;
    TraceSink previousSink_;
    std::unique_ptr<Runtime> runtime_;
    std::shared_ptr<ContentLoader> loader_;
    Renderer renderer_;
};

// The build's Publish folder (compiled in).
std::filesystem::path defaultPublishDir();

}  // namespace rt::testing
