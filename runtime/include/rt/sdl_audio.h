#pragma once
// Library sounds played through SDL2_mixer.
#include <memory>

#include "rt/sound.h"

namespace rt {

// Opens the audio device and returns a backend on it; when no device can be opened, one trace
// line and the null backend, so the game runs silently.
std::unique_ptr<AudioBackend> openSdlAudio();

}  // namespace rt
