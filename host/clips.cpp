// The host's small clips: the loading animation, the progress clip and the home button.
#include <cmath>
#include <numbers>

#include "artkit/buttons.h"
#include "artkit/palette.h"
#include "home_button.h"
#include "loading_clip.h"
#include "menu_root.h"
#include "progress_clip.h"
#include "rt/runtime.h"

namespace host {

namespace p = artkit::palette;

namespace {

constexpr double kBarW = 320, kBarH = 22;

// Draws the track first and the filled part over it, inset by 3. A fraction of 0 leaves the track
// empty.
void drawBar(rt::Graphics& g, double x, double y, double fraction) {
    g.lineStyle(2, p::woodDark);
    g.beginFill(p::tealDark);
    g.drawRoundRect(x, y, kBarW, kBarH, kBarH / 2);
    g.endFill();
    g.lineStyle();
    if (fraction > 0) {
        // Full width is 314, which leaves 3 at each end. The lower limit of 22 keeps room for the
        // rounded ends of radius 8: a fraction of 0.01 would otherwise be about 3 wide.
        const double w = std::max(kBarH, (kBarW - 6) * fraction);
        g.beginLinearFill({{0, p::brassLight}, {1, p::brass}}, 0, y, 0, y + kBarH);
        g.drawRoundRect(x + 3, y + 3, w, kBarH - 6, (kBarH - 6) / 2);
        g.endFill();
    }
}

// Eight dots round a centre; the lit one goes round with the frames.
void drawSpinner(rt::Graphics& g, double cx, double cy, int lit) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4 - std::numbers::pi / 2;
        // Counts how many steps ago a dot was lit; adding 8 keeps the remainder from going
        // negative. With lit = 2, dot 1 has age 1 and opacity 0.63, while dot 3 has age 7 and
        // opacity 0.15, so a fading tail follows the lit dot.
        const int age = (lit - i + 8) % 8;
        g.beginFill(age == 0 ? p::brassLight : p::paper, age == 0 ? 1.0 : 0.15 + 0.08 * (7 - age));
        g.drawCircle(cx + 22 * std::cos(a), cy + 22 * std::sin(a), age == 0 ? 6 : 4.5);
        g.endFill();
    }
}

}  // namespace

LoadingClip::LoadingClip() {
    setTotalFrames(kFrames);
    const double x = (800 - kBarW) / 2, y = 350;
    for (int f = 1; f <= kFrames; ++f) {
        rt::Graphics g;
        const double fraction = f == 1 ? 0.0 : double(f - 1) / (kFrames - 1);
        drawBar(g, x, y, fraction);
        // The lit dot moves on once in three frames, so a full turn takes 24 frames.
        drawSpinner(g, 400, 300, f == 1 ? -1 : (f / 3) % 8);
        const char* text = f == 1 ? "Reading the list of rooms..." : "Loading...";
        g.drawText(artkit::caption(text, 400, y + 32, 15, p::paper));
        placeArt(f, f, std::move(g));
    }
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] {
        stop();
        auto keep = shared_from_this();  // the host's page change removes this clip
        if (auto* host = dynamic_cast<MenuRoot*>(parent())) host->LoaderPageEnd();
    });
}

// The frame number is the percentage shown, which is why progressFrame returns at least 1.
ProgressClip::ProgressClip() {
    setTotalFrames(kFrames);
    for (int f = 1; f <= kFrames; ++f) {
        rt::Graphics g;
        drawBar(g, 0, 0, f / 100.0);
        g.drawText(
            artkit::caption(std::to_string(f) + " %", kBarW / 2, kBarH + 12, 18, p::paper, true));
        placeArt(f, f, std::move(g));
    }
    // It shows what the loader reports and never plays by itself.
    addFrameScript(1, [this] { stop(); });
}

HomeButtonClip::HomeButtonClip() {
    graphics() = artkit::homeButton(kDiameter);
    setHandCursor(true);
    addFrameScript(1, [this] {
        addEventListener(rt::ev::click, "menuBtn", [this](rt::Event& e) { menuBtn(e); });
    });
}

void HomeButtonClip::menuBtn(rt::Event&) {
    // Removed at once, so a second click during the wait can't start another exit.
    removeEventListener(rt::ev::click, "menuBtn");
    rt::setTimeout(this, 1, [this] {
        auto keep = shared_from_this();  // the host's page change removes this button
        // The parent is looked up when the timer fires, not at the click; if it is no longer a
        // MenuRoot, nothing happens.
        if (auto* host = dynamic_cast<MenuRoot*>(parent())) host->Quit_fun();
    });
}

}  // namespace host
