// The SDL window on the offscreen video driver: the stage scaled in with bars, only changed
// pixels presented, and window input arriving at the stage in stage coordinates.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "rt/app.h"
#include "rt/clip.h"
#include "rt/runtime.h"
#include "rt/stage.h"
#include "rt/text_field.h"

namespace fs = std::filesystem;

namespace {

// Pixels are compared as 0xAARRGGBB with full alpha, while beginFill takes 0xRRGGBB, hence the
// extra FF in front.
constexpr uint32_t kBar = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the driver name when its video part starts, so this has to be set before a
        // window is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        store = fs::temp_directory_path() / ("tarnwick-window-" + std::to_string(::getpid()));
        rt::Settings settings;
        settings.publishDir = TARNWICK_TEST_PUBLISH;
        settings.storeDir = store;
        runtime = std::make_unique<rt::Runtime>(settings, std::make_unique<rt::NullAudioBackend>());

        auto background = rt::make<rt::Clip>();
        background->graphics().beginFill(0xFF0000);
        background->graphics().drawRect(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
        // Children added later are drawn on top, so the background must go in before the button or
        // it would hide it.
        runtime->stage().addChild(background);
        button = rt::make<rt::Clip>();
        button->setName("button");
        button->graphics().beginFill(0x0000FF);
        button->graphics().drawRect(0, 0, 200, 80);
        button->setHandCursor(true);
        // The button covers x 300 to 500 and y 200 to 280. That makes the stage centre (400, 240)
        // blue and (290, 240), just left of it, red; the tests below rely on these points.
        button->setPosition(300, 200);
        button->addEventListener(rt::ev::mouseDown, "downFun", [this](rt::Event& e) {
            downs.push_back({e.stageX, e.stageY});
        });
        button->addEventListener(rt::ev::click, "upFun", [this](rt::Event&) { ++clicks; });
        runtime->stage().addChild(button);
    }

    // The app was built on a reference to the runtime, so it goes first. SDL is shut down once the
    // app is gone, and the store folder is removed last, when nothing from this test is left to
    // use it.
    void TearDown() override {
        app.reset();
        runtime.reset();
        SDL_Quit();
        fs::remove_all(store);
    }

    // Builds a new app on the shared runtime, replacing an earlier one. It returns a value, so it
    // can use EXPECT but not ASSERT, and a test carries on after a failed open.
    rt::App& open(int width, int height) {
        app = std::make_unique<rt::App>(
            *runtime,
            rt::AppOptions{.fullscreen = false, .windowWidth = width, .windowHeight = height});
        EXPECT_TRUE(app->open()) << SDL_GetError();
        return *app;
    }

    // The 800 x 480 window, presented once; null when there is none.
    SDL_Window* openStageWindow() {
        open(800, 480);
        if (!app->present(true)) return nullptr;
        SDL_Window* window = nullptr;
        // The app does not hand out its window here, so it is looked up by id; SDL numbers windows
        // from 1 and returns null for an id not in use.
        for (Uint32 id = 1; id < 100 && !window; ++id) window = SDL_GetWindowFromID(id);
        return window;
    }

    // The window pixel showing a stage point, read from what was presented.
    uint32_t shownAt(double stageX, double stageY) {
        const rt::Letterbox& fit = app->fit();
        // In a 1000 x 480 window the stage starts at x 100 with scale 1, so stage point (20, 20)
        // is read at window pixel (120, 20).
        return windowPixel(int(fit.x + stageX * fit.scale), int(fit.y + stageY * fit.scale));
    }
    uint32_t windowPixel(int x, int y) {
        int w = 0, h = 0;
        // Each call reads the whole window back, so the pixel reflects the latest present, not
        // later changes to the stage.
        const std::vector<uint32_t> pixels = app->readPixels(w, h);
        // Zero has no alpha and so equals none of the three opaque colours: a point outside the
        // window fails the comparison instead of reading past the vector.
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return pixels[size_t(y) * w + x];
    }

    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // failure, so anything but 1 means the test input never arrived.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of the SDL_Event union with different
        // layouts, so the position has to be written through the member that fits the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }

    fs::path store;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<rt::App> app;
    std::shared_ptr<rt::Clip> button;
    std::vector<rt::Point> downs;
    int clicks = 0;
};

struct BarCase {
    int width, height;
    std::vector<std::pair<int, int>> barPixels;  // window pixels that must be bar
};

class WindowShape : public WindowTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(WindowShape, ShowsTheScaledStageBetweenBars) {
    const BarCase& c = GetParam();
    open(c.width, c.height);
    ASSERT_TRUE(app->present(true));
    int w = 0, h = 0;
    app->outputSize(w, h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_EQ(app->fit(), rt::letterbox(c.width, c.height));
    // Bars are checked at exact pixels. The points in the stage below go through the fit, which
    // was just compared with rt::letterbox.
    for (auto [x, y] : c.barPixels) EXPECT_EQ(windowPixel(x, y), kBar) << x << "," << y;
    EXPECT_EQ(shownAt(20, 20), kRed);
    EXPECT_EQ(shownAt(780, 460), kRed);
    EXPECT_EQ(shownAt(400, 240), kBlue);
    EXPECT_EQ(shownAt(290, 240), kRed);
}

// The points sit on the edges of the bars. At 1000 x 480 the stage spans columns 100 to 899, so 99
// and 900 are the nearest bar columns; at 800 x 800 it spans rows 160 to 639, so 159 and 640 are
// the nearest bar rows.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowShape,
                         ::testing::Values(BarCase{1000, 480, {{0, 0}, {99, 479}, {900, 240}}},
                                           BarCase{800, 800, {{0, 0}, {400, 159}, {799, 640}}},
                                           BarCase{1600, 960, {}}));

TEST_F(WindowTest, ResizingRefitsTheStage) {
    SDL_Window* window = openStageWindow();
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window, 1000, 600);  // taller in proportion: bars above and below
    // The new size is taken up through the event queue, so events are pumped before presenting.
    EXPECT_TRUE(app->pumpEvents());
    EXPECT_TRUE(app->present()) << "a resized window is drawn again though the stage is unchanged";
    EXPECT_EQ(app->fit(), (rt::Letterbox{0, 0, 1000, 600, 1.25}));
    SDL_SetWindowSize(window, 1200, 600);
    app->pumpEvents();
    EXPECT_TRUE(app->present());
    // The smaller of 1200 / 800 = 1.5 and 600 / 480 = 1.25 is the scale, so the stage is 1000 wide
    // and the 200 left over are split into two bars of 100.
    EXPECT_EQ(app->fit(), (rt::Letterbox{100, 0, 1000, 600, 1.25}));
    EXPECT_EQ(windowPixel(50, 300), kBar);
    EXPECT_EQ(windowPixel(1150, 300), kBar);
    EXPECT_EQ(shownAt(400, 240), kBlue);
    EXPECT_EQ(shownAt(100, 100), kRed);
}

TEST_F(WindowTest, AWindowTooLargeToDrawIsBroughtWithinReachAndStillShowsTheStage) {
    SDL_Window* window = openStageWindow();
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window, 32767, 32767);
    EXPECT_TRUE(app->pumpEvents());
    EXPECT_TRUE(app->present());
    int w = 0, h = 0;
    app->outputSize(w, h);
    EXPECT_GT(w, 800);
    // The window asked for 32767 a side; the size in use must end up at no more than 8192 while
    // staying square.
    EXPECT_LE(w, 8192);
    EXPECT_EQ(w, h) << "its shape is kept";
    EXPECT_EQ(app->fit(), rt::letterbox(w, h));
    EXPECT_EQ(shownAt(400, 240), kBlue);
    EXPECT_EQ(shownAt(20, 20), kRed);
}

TEST_F(WindowTest, PresentsOnlyWhatChanged) {
    open(800, 480);
    ASSERT_TRUE(app->present(true));
    EXPECT_FALSE(app->present()) << "nothing changed, nothing to present";
    // The button moves from x 300-500 to x 500-700. Both areas have to be redrawn: 350 lies in the
    // one it left, 650 in the one it now covers.
    button->setX(500);
    EXPECT_TRUE(app->present());
    EXPECT_EQ(shownAt(350, 240), kRed) << "the old place is redrawn";
    EXPECT_EQ(shownAt(650, 240), kBlue);
    EXPECT_FALSE(app->present());
}

TEST_F(WindowTest, RedrawingWhatChangedMatchesRedrawingEverything) {
    open(1920, 1080);  // scale 2.25: window pixels fall between stage pixels
    ASSERT_TRUE(app->present(true));
    // A fractional position and a rotation put the button's edges between pixels, where a redrawn
    // area cut too tightly would leave stale pixels behind.
    button->setPosition(333.3, 121.7);
    button->setRotation(20);
    ASSERT_TRUE(app->present());
    int w = 0, h = 0;
    const std::vector<uint32_t> partial = app->readPixels(w, h);
    // Forces a full redraw of the unchanged stage, so both readings show the same scene.
    ASSERT_TRUE(app->present(true));
    const std::vector<uint32_t> whole = app->readPixels(w, h);
    ASSERT_EQ(partial.size(), size_t(1920 * 1080));
    // Equal but for rounding: the scaler steps its sample position along each area it draws,
    // so the lowest bits may differ; a pixel left stale would differ by far more.
    int worst = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(int((partial[i] >> shift) & 0xFF) -
                                             int((whole[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 2);
    // The point lies (66.7, 78.3) from the button's origin. Turned back by 20 degrees that is
    // about (89.5, 50.8), inside its 200 x 80 shape, so the comparison above did include the moved
    // button.
    EXPECT_EQ(shownAt(400, 200), kBlue);
}

TEST_F(WindowTest, PointerInputArrivesInStageCoordinates) {
    open(1000, 1200);  // scale 1.25, bars of 300 above and below
    // Window (500, 600) is stage (500 / 1.25, (600 - 300) / 1.25) = (400, 240), the middle of the
    // button. The events are queued first and handled in order by the one pumpEvents below.
    pushMouse(SDL_MOUSEMOTION, 500, 600);
    pushMouse(SDL_MOUSEBUTTONDOWN, 500, 600);
    pushMouse(SDL_MOUSEBUTTONUP, 500, 600);
    // A press over the top bar is off the stage and reaches no button.
    pushMouse(SDL_MOUSEBUTTONDOWN, 500, 100);
    pushMouse(SDL_MOUSEBUTTONUP, 500, 100);
    EXPECT_TRUE(app->pumpEvents());
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_DOUBLE_EQ(downs[0].x, 400);
    EXPECT_DOUBLE_EQ(downs[0].y, 240);
    EXPECT_EQ(clicks, 1);
    // The pointer follows off the stage without being clamped: the last event gives -160.
    EXPECT_DOUBLE_EQ(runtime->stage().pointer().y, (100 - 300) / 1.25);
}

TEST_F(WindowTest, WindowLeaveTextAndBackspaceReachTheStage) {
    open(800, 480);
    int leaves = 0;
    runtime->stage().addStageListener(rt::ev::mouseLeave, "leaveFun", button.get(),
                                      [&](rt::Event&) { ++leaves; });
    auto field = rt::make<rt::TextField>(200, 30);
    field->setType(rt::TextField::Type::Input);
    runtime->stage().addChild(field);
    // Typed text goes to the field with the focus, so without this the field would stay empty.
    runtime->stage().setFocus(field.get());

    pushMouse(SDL_MOUSEMOTION, 100, 100);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    push(leave);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The last character is a single é stored as two UTF-8 bytes. One backspace must remove both,
    // leaving "ab"; removing one byte would leave a broken character.
    SDL_strlcpy(text.text.text, "ab\xC3\xA9", sizeof text.text.text);
    push(text);
    for (SDL_Keycode sym : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        push(key);
    }
    // True means the run goes on, so neither Enter nor Escape asks the window to close, and the
    // text check below shows they add nothing to the field.
    EXPECT_TRUE(app->pumpEvents());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(WindowTest, RunsTheAskedFramesThenStops) {
    // The test does not call open() here: run() has to open the window itself.
    app = std::make_unique<rt::App>(*runtime, rt::AppOptions{.fullscreen = false, .maxFrames = 6});
    int frames = 0;
    button->addEventListener(rt::ev::enterFrame, "countFun", [&](rt::Event&) { ++frames; });
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(app->framesRun(), 6u);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(runtime->frameCount(), 6u);
    // A lower bound is enough, since a frame that changes nothing need not be presented.
    EXPECT_GE(app->presents(), 1u);
}

TEST_F(WindowTest, QuitEndsTheRun) {
    open(800, 480);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The event is queued before run() starts, so it must be noticed before the first frame. No
    // frame limit is set, so the quit is what ends this run.
    push(quit);
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(app->framesRun(), 0u);
}

}  // namespace
