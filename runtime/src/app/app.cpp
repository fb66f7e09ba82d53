// The SDL2 window: presents the stage's pixels scaled into the window, feeds pointer and text
// input to the stage and runs the run-time's frames on the real clock.
#include "rt/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "rt/frame_pacer.h"
#include "rt/render.h"
#include "rt/runtime.h"
#include "rt/stage.h"
#include "rt/trace.h"
#include "stage_scaler.h"

namespace rt {

namespace {

// After a slow frame the missed frames run in order, but no more than this many at once;
// beyond that the game slows down rather than spiralling.
constexpr int kMaxCatchUpFrames = 5;
// More dirty rectangles than this are redrawn as their union.
constexpr size_t kMaxUploadRects = 16;
// The largest framebuffer side drawn into: an 8K screen fits, and SDL's and cairo's size
// arithmetic (and memory) stay far from their limits.
constexpr int kMaxOutputSide = 8192;

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

struct App::Impl {
    Impl(Runtime& r, AppOptions o) : runtime(r), options(o) {}

    Runtime& runtime;
    AppOptions options;
    Renderer stageRenderer{Stage::kWidth, Stage::kHeight};
    StageScaler scaler{Stage::kWidth, Stage::kHeight};
    SDL_Window* window = nullptr;
    // The window's framebuffer; a new one after each resize.
    SDL_Surface* surface = nullptr;
    // Scaled pixels for a framebuffer whose format is not 32-bit RGB (converted from here).
    std::vector<uint32_t> staging;
    bool direct = false;
    SDL_Cursor* handCursor = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    bool handShown = false;
    bool videoStarted = false;
    Letterbox fit;
    int outputWidth = 0, outputHeight = 0;
    int windowWidth = 0, windowHeight = 0;
    bool quit = false;
    bool repaint = true;  // the whole window needs drawing (new, exposed, resized)
    unsigned long frames = 0;
    unsigned long presents = 0;

    Stage& stage() { return runtime.stage(); }

    // A window larger than can be drawn is brought back within kMaxOutputSide, its shape kept.
    bool withinDrawableSize() {
        int pw = 0, ph = 0;
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        if (pw <= kMaxOutputSide && ph <= kMaxOutputSide) return true;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const double shrink = std::min(double(kMaxOutputSide) / pw, double(kMaxOutputSide) / ph);
        const int w = std::max(1, int(ww * shrink)), h = std::max(1, int(wh * shrink));
        trace("The window of " + std::to_string(pw) + " x " + std::to_string(ph) +
              " pixels is larger than can be drawn; it is made " + std::to_string(w) + " x " +
              std::to_string(h));
        SDL_SetWindowSize(window, w, h);
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        return pw <= kMaxOutputSide && ph <= kMaxOutputSide;
    }

    bool acquireSurface() {
        surface = withinDrawableSize() ? SDL_GetWindowSurface(window) : nullptr;
        repaint = true;
        if (!surface) {
            trace(sdlError("Cannot draw into the window"));
            outputWidth = outputHeight = 0;
            fit = letterbox(0, 0);
            return false;
        }
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        outputWidth = surface->w;
        outputHeight = surface->h;
        fit = letterbox(outputWidth, outputHeight);
        scaler.setFit(fit);
        const Uint32 format = surface->format->format;
        direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
        staging.assign(direct ? 0 : size_t(outputWidth) * outputHeight, 0xFF000000u);
        return true;
    }

    // Mouse positions come in window units; on a high-density display the output has more pixels.
    Point toStage(int x, int y) const {
        double px = x, py = y;
        if (windowWidth > 0 && windowHeight > 0) {
            px = x * double(outputWidth) / windowWidth;
            py = y * double(outputHeight) / windowHeight;
        }
        return fit.toStage({px, py});
    }

    // Black bars around the stage; the stage's own rectangle is covered by its pixels.
    void fillBars() {
        const Letterbox& f = fit;
        const SDL_Rect bars[] = {
            {0, 0, outputWidth, f.y},                                         // above
            {0, f.y + f.height, outputWidth, outputHeight - f.y - f.height},  // below
            {0, f.y, f.x, f.height},                                          // left
            {f.x + f.width, f.y, outputWidth - f.x - f.width, f.height}};     // right
        const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }

    // Scales one window area of the stage into the framebuffer.
    void draw(const PixelRect& area) {
        if (area.empty()) return;
        const uint8_t* source = stageRenderer.pixels();
        const int sourceStride = stageRenderer.stride();
        if (direct) {
            scaler.scale(
                source, sourceStride,
                {static_cast<uint8_t*>(surface->pixels), outputWidth, outputHeight, surface->pitch},
                area);
            return;
        }
        scaler.scale(source, sourceStride,
                     {reinterpret_cast<uint8_t*>(staging.data()), outputWidth, outputHeight,
                      outputWidth * 4},
                     area);
        const int bpp = surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.x1 - area.x0, area.y1 - area.y0, SDL_PIXELFORMAT_RGB888,
                          staging.data() + size_t(area.y0) * outputWidth + area.x0, outputWidth * 4,
                          surface->format->format,
                          static_cast<uint8_t*>(surface->pixels) +
                              size_t(area.y0) * surface->pitch + size_t(area.x0) * bpp,
                          surface->pitch);
    }

    // The window areas that changed stage rectangles cover.
    std::vector<PixelRect> reach(const std::vector<Rect>& rects) const {
        std::vector<PixelRect> areas;
        if (rects.size() > kMaxUploadRects) {
            Rect all = rects.front();
            for (const Rect& r : rects) all = all.unite(r);
            areas.push_back(scaler.reach(all.x, all.y, all.width, all.height));
        } else {
            for (const Rect& r : rects) areas.push_back(scaler.reach(r.x, r.y, r.width, r.height));
        }
        std::erase_if(areas, [](const PixelRect& a) { return a.empty(); });
        return areas;
    }

    bool present(bool force) {
        if (!surface && !acquireSurface()) return false;
        const std::vector<Rect> dirty = stageRenderer.render(stage());
        const bool whole = force || repaint;
        if (!whole && dirty.empty()) return false;
        const std::vector<PixelRect> areas =
            whole ? std::vector<PixelRect>{{fit.x, fit.y, fit.x + fit.width, fit.y + fit.height}}
                  : reach(dirty);
        if (whole) fillBars();
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        for (const PixelRect& area : areas) draw(area);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        int result;
        if (whole) {
            result = SDL_UpdateWindowSurface(window);
        } else {
            std::vector<SDL_Rect> rects;
            for (const PixelRect& a : areas)
                rects.push_back({a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0});
            result = SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
        }
        if (result != 0) {
            // The framebuffer went with a resize not yet seen: draw everything into the new one.
            acquireSurface();
            return false;
        }
        repaint = false;
        ++presents;
        return true;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quit = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        acquireSurface();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        repaint = true;
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        stage().pointerLeave();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION: {
                const Point p = toStage(e.motion.x, e.motion.y);
                stage().pointerMove(p.x, p.y);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const Point p = toStage(e.button.x, e.button.y);
                    stage().pointerDown(p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const Point p = toStage(e.button.x, e.button.y);
                    stage().pointerUp(p.x, p.y);
                }
                break;
            case SDL_TEXTINPUT:
                stage().textInput(e.text.text);
                break;
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_BACKSPACE:
                        stage().keyDown(Key::Backspace);
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        stage().keyDown(Key::Enter);
                        break;
                    case SDLK_ESCAPE:
                        stage().keyDown(Key::Escape);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }

    void updateCursor() {
        const bool hand = stage().handCursorAtPointer();
        if (hand == handShown) return;
        handShown = hand;
        SDL_Cursor* cursor = hand ? handCursor : arrowCursor;
        if (cursor) SDL_SetCursor(cursor);
    }
};

App::App(Runtime& runtime, AppOptions options) : impl_(std::make_unique<Impl>(runtime, options)) {}

App::~App() {
    Impl& a = *impl_;
    if (a.window) SDL_DestroyWindow(a.window);
    if (a.handCursor) SDL_FreeCursor(a.handCursor);
    if (a.arrowCursor) SDL_FreeCursor(a.arrowCursor);
    if (a.videoStarted) {
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool App::open() {
    Impl& a = *impl_;
    if (a.window) return true;
    // Landscape only: the screen does not turn with the device.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Software rendering all the way: the window's own framebuffer, not a GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace(sdlError("Cannot start the video system"));
        return false;
    }
    a.videoStarted = true;

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= a.options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    int w = a.options.windowWidth > 0 ? a.options.windowWidth : Stage::kWidth;
    int h = a.options.windowHeight > 0 ? a.options.windowHeight : Stage::kHeight;
    SDL_DisplayMode desktop;
    if (a.options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // The screen's size even where no window manager makes the window full screen.
        w = desktop.w;
        h = desktop.h;
    }
    w = std::min(w, kMaxOutputSide);
    h = std::min(h, kMaxOutputSide);
    a.window =
        SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!a.window) {
        trace(sdlError("Cannot open the window"));
        return false;
    }
    SDL_SetWindowMaximumSize(a.window, kMaxOutputSide, kMaxOutputSide);
    // Software rendering: cairo draws the stage, and its pixels are scaled straight into the
    // window's framebuffer.
    if (!a.acquireSurface()) return false;
    a.stage().markAllDirty();
    a.handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    a.arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_StartTextInput();
    return true;
}

bool App::pumpEvents() {
    Impl& a = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) a.handle(e);
    return !a.quit;
}

bool App::present(bool force) {
    return impl_->window && impl_->present(force);
}

int App::run() {
    Impl& a = *impl_;
    if (!open()) return 1;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto now = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    FramePacer pacer(1000.0 / Stage::kFrameRate, kMaxCatchUpFrames);
    present(true);
    while (pumpEvents()) {
        const int due = pacer.due(now());
        for (int i = 0; i < due && !a.quit; ++i) {
            a.runtime.frame();
            ++a.frames;
            if (a.options.maxFrames > 0 &&
                a.frames >= static_cast<unsigned long>(a.options.maxFrames))
                a.quit = true;
        }
        if (due > 0 || a.repaint) present();
        a.updateCursor();
        if (a.quit) break;
        // Sleep until the next frame, waking early for input.
        const double wait = pacer.untilNext(now());
        if (wait >= 1) SDL_WaitEventTimeout(nullptr, int(wait));
    }
    return 0;
}

const Letterbox& App::fit() const {
    return impl_->fit;
}

void App::outputSize(int& width, int& height) const {
    width = impl_->outputWidth;
    height = impl_->outputHeight;
}

std::vector<uint32_t> App::readPixels(int& width, int& height) const {
    SDL_Surface* surface = impl_->surface;
    width = height = 0;
    if (!surface) return {};
    std::vector<uint32_t> pixels(size_t(surface->w) * surface->h);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int failed =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), surface->w * 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (failed) return {};
    width = surface->w;
    height = surface->h;
    return pixels;
}

unsigned long App::framesRun() const {
    return impl_->frames;
}
unsigned long App::presents() const {
    return impl_->presents;
}

}  // namespace rt
