// `tarnwick`: reads the settings, opens the window and sound, shows the entry clip and runs.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "options.h"
#include "rt/app.h"
#include "rt/clip.h"
#include "rt/runtime.h"
#include "rt/sdl_audio.h"
#include "rt/stage.h"

namespace {

// The first clip on the stage.
rt::DisplayObjectPtr makeEntryClip(rt::Runtime& runtime) {
    auto clip = rt::make<rt::Clip>();
    rt::Graphics& g = clip->graphics();
    g.beginLinearFill({{0, 0x1E3A4C}, {1, 0x0E1C26}}, 0, 0, 0, rt::Stage::kHeight);
    g.drawRect(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
    g.endFill();
    g.drawText({.text = "Tarnwick",
                .x = rt::Stage::kWidth / 2.0,
                .y = 190,
                .size = 64,
                .color = 0xF2E6C8,
                .bold = true,
                .align = 1});
    return clip;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tarnwick::ParsedOptions parsed =
        tarnwick::parseOptions(args, tarnwick::Environment::current());
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        if (*parsed.exitCode != 0) std::fputc('\n', stderr);
        return *parsed.exitCode;
    }
    const tarnwick::Options& options = parsed.options;

    rt::Settings settings;
    settings.publishDir = options.publishDir;
    settings.storeDir = options.storeDir;
    settings.muted = options.muted;

    int status = 0;
    {
        rt::Runtime runtime(settings, rt::openSdlAudio());
        runtime.mixer().setMuted(options.muted);
        rt::App app(runtime, {.fullscreen = !options.windowed,
                              .windowWidth = rt::Stage::kWidth,
                              .windowHeight = rt::Stage::kHeight,
                              .maxFrames = options.frames});
        if (!app.open()) {
            std::fputs("tarnwick: cannot open the window\n", stderr);
            status = 1;
        } else {
            runtime.stage().addChild(makeEntryClip(runtime));
            status = app.run();
        }
    }
    SDL_Quit();
    return status;
}
