#pragma once
// The application window: SDL2, the stage scaled to fit with letterbox bars, pointer and text
// input delivered to the stage, and the 30 frames per second loop on the real clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/geom.h"

namespace rt {

class Runtime;

// Where the stage lands in a window: the destination rectangle in window pixels and the scale.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
    double scale = 1;

    // A window pixel position in stage coordinates (outside 0..800 x 0..480 over the bars).
    Point toStage(Point windowPoint) const;
    bool operator==(const Letterbox&) const = default;
};

// The largest stage-shaped rectangle centred in the window.
Letterbox letterbox(int windowWidth, int windowHeight);

struct AppOptions {
    bool fullscreen = true;
    int windowWidth = 800, windowHeight = 480;  // the window's initial size when not full screen
    long maxFrames = 0;                         // stop after this many frames; 0 runs until closed
};

class App {
  public:
    App(Runtime& runtime, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window, renderer and stage texture; false (and a trace line) when it cannot.
    bool open();
    // The frame loop until the window closes (or maxFrames ran). Returns the exit code.
    int run();

    // Handles every pending window event; false once a quit was asked for.
    bool pumpEvents();
    // Renders what changed, uploads those rectangles and presents. With nothing changed,
    // presents only when the window needs repainting (or force). True when it presented.
    bool present(bool force = false);

    const Letterbox& fit() const;
    // Window size in pixels of the renderer's output.
    void outputSize(int& width, int& height) const;
    // The last presented window contents, ARGB, row by row (tests and screenshots).
    std::vector<uint32_t> readPixels(int& width, int& height) const;
    unsigned long framesRun() const;
    unsigned long presents() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
