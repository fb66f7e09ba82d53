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
#include "shell_root.h"

namespace {

// The first clip on the stage: the shell, with the advert settings from the command line.
rt::DisplayObjectPtr makeEntryClip(const tarnwick::Options& options) {
    // Starts from the shell's own defaults; an identifier left empty on the command line must not
    // overwrite its placeholder.
    shell::ShellSettings settings;
    settings.ads = options.ads;
    if (!options.adPublisherId.empty()) settings.publisherId = options.adPublisherId;
    if (!options.adBannerUnitId.empty()) settings.bannerUnitId = options.adBannerUnitId;
    if (!options.adInterstitialUnitId.empty())
        settings.interstitialUnitId = options.adInterstitialUnitId;
    return shell::makeShellRoot(settings);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tarnwick::ParsedOptions parsed =
        tarnwick::parseOptions(args, tarnwick::Environment::current());
    if (parsed.exitCode) {
        // The help text goes to stdout and already ends in a newline; an error goes to stderr and
        // has none, so one is added.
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
        // The inner block ends the lives of app and runtime, in that order, before SDL_Quit below;
        // both would otherwise outlast SDL itself.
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
            // The entry clip is made only once the window is open, so a failed open starts no
            // adverts and loads no host module.
            runtime.stage().addChild(makeEntryClip(options));
            status = app.run();
        }
    }
    // Reached after a failed open as well as after a normal run, with the status kept from either.
    SDL_Quit();
    return status;
}
