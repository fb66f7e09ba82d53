// The SDL2 window: presents the stage's pixels scaled into the window, feeds pointer and text
// input to the stage and runs the run-time's frames on the real clock.
#include "rt/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "rt/render.h"
#include "rt/runtime.h"
#include "rt/stage.h"
#include "rt/trace.h"

namespace rt {

namespace {

// After a slow frame the missed frames run in order, but no more than this many at once;
// beyond that the game slows down rather than spiralling.
constexpr int kMaxCatchUpFrames = 5;
// More dirty rectangles than this are uploaded as their union.
constexpr size_t kMaxUploadRects = 16;

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

struct App::Impl {
    Impl(Runtime& r, AppOptions o) : runtime(r), options(o) {}

    Runtime& runtime;
    AppOptions options;
    Renderer stageRenderer{Stage::kWidth, Stage::kHeight};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Cursor* handCursor = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    bool handShown = false;
    bool videoStarted = false;
    Letterbox fit;
    int outputWidth = 0, outputHeight = 0;
    int windowWidth = 0, windowHeight = 0;
    bool quit = false;
    bool repaint = true;  // the window lost its contents (exposed, resized)
    unsigned long frames = 0;
    unsigned long presents = 0;

    Stage& stage() { return runtime.stage(); }

    bool createTexture() {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    Stage::kWidth, Stage::kHeight);
        if (!texture) {
            trace(sdlError("Cannot create the stage texture"));
            return false;
        }
        // The stage is opaque: copy its pixels as they are.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        stage().markAllDirty();
        repaint = true;
        return true;
    }

    void updateFit() {
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) {
            outputWidth = windowWidth;
            outputHeight = windowHeight;
        }
        fit = letterbox(outputWidth, outputHeight);
        repaint = true;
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

    void upload(const Rect& r) {
        const int x0 = std::max(0, int(std::floor(r.x)));
        const int y0 = std::max(0, int(std::floor(r.y)));
        const int x1 = std::min(Stage::kWidth, int(std::ceil(r.right())));
        const int y1 = std::min(Stage::kHeight, int(std::ceil(r.bottom())));
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
        const int stride = stageRenderer.stride();
        const uint8_t* first = stageRenderer.pixels() + size_t(y0) * stride + size_t(x0) * 4;
        SDL_UpdateTexture(texture, &area, first, stride);
    }

    void uploadDirty(const std::vector<Rect>& rects) {
        if (rects.size() > kMaxUploadRects) {
            Rect all = rects.front();
            for (const Rect& r : rects) all = all.unite(r);
            upload(all);
            return;
        }
        for (const Rect& r : rects) upload(r);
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
                        updateFit();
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
                if (e.key.keysym.sym == SDLK_BACKSPACE) stage().backspace();
                break;
            case SDL_RENDER_TARGETS_RESET:
                repaint = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                createTexture();  // textures are gone with the device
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
    if (a.texture) SDL_DestroyTexture(a.texture);
    if (a.renderer) SDL_DestroyRenderer(a.renderer);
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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace(sdlError("Cannot start the video system"));
        return false;
    }
    a.videoStarted = true;

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= a.options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    const int w = a.options.windowWidth > 0 ? a.options.windowWidth : Stage::kWidth;
    const int h = a.options.windowHeight > 0 ? a.options.windowHeight : Stage::kHeight;
    a.window =
        SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!a.window) {
        trace(sdlError("Cannot open the window"));
        return false;
    }
    // Software rendering: the stage is drawn by cairo and only copied and scaled here.
    a.renderer = SDL_CreateRenderer(a.window, -1, SDL_RENDERER_SOFTWARE);
    if (!a.renderer) {
        trace(sdlError("Cannot create the renderer"));
        return false;
    }
    if (!a.createTexture()) return false;
    a.handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    a.arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_StartTextInput();
    a.updateFit();
    return true;
}

bool App::pumpEvents() {
    Impl& a = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) a.handle(e);
    return !a.quit;
}

bool App::present(bool force) {
    Impl& a = *impl_;
    if (!a.renderer || !a.texture) return false;
    const std::vector<Rect> dirty = a.stageRenderer.render(a.stage());
    a.uploadDirty(dirty);
    if (dirty.empty() && !force && !a.repaint) return false;
    SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
    SDL_RenderClear(a.renderer);
    const SDL_Rect target{a.fit.x, a.fit.y, a.fit.width, a.fit.height};
    SDL_RenderCopy(a.renderer, a.texture, nullptr, &target);
    SDL_RenderPresent(a.renderer);
    a.repaint = false;
    ++a.presents;
    return true;
}

int App::run() {
    Impl& a = *impl_;
    if (!open()) return 1;
    using Clock = std::chrono::steady_clock;
    using Millis = std::chrono::duration<double, std::milli>;
    const double frameMs = 1000.0 / Stage::kFrameRate;
    Clock::time_point start = Clock::now();
    present(true);
    while (pumpEvents()) {
        // Frame k (from 0) is due k frame times after the start.
        const double elapsed = Millis(Clock::now() - start).count();
        const auto due = static_cast<unsigned long>(elapsed / frameMs) + 1;
        int batch = 0;
        while (a.frames < due && batch < kMaxCatchUpFrames && !a.quit) {
            a.runtime.frame();
            ++a.frames;
            ++batch;
            if (a.options.maxFrames > 0 &&
                a.frames >= static_cast<unsigned long>(a.options.maxFrames))
                a.quit = true;
        }
        if (a.frames < due) {
            // Too far behind: let the missed time go instead of catching up on it.
            start +=
                std::chrono::duration_cast<Clock::duration>(Millis((due - a.frames) * frameMs));
        }
        if (batch > 0 || a.repaint) present();
        a.updateCursor();
        if (a.quit) break;
        const double wait = a.frames * frameMs - Millis(Clock::now() - start).count();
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
    width = impl_->outputWidth;
    height = impl_->outputHeight;
    std::vector<uint32_t> pixels(size_t(std::max(0, width)) * std::max(0, height));
    if (!impl_->renderer || pixels.empty() ||
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4) != 0) {
        width = height = 0;
        return {};
    }
    return pixels;
}

unsigned long App::framesRun() const {
    return impl_->frames;
}
unsigned long App::presents() const {
    return impl_->presents;
}

}  // namespace rt
