#pragma once
// The library sounds, synthesised (there are no audio files): a music loop and short effects.
#include <memory>

#include "rt/sound.h"

namespace rt::synth {

// A gentle tune of several seconds; its end joins its start, so it loops without a click.
std::shared_ptr<const Pcm> soundBg();
// A bright pick-up chime.
std::shared_ptr<const Pcm> itemcollect();
// A soft whoosh.
std::shared_ptr<const Pcm> arrowsnd();
// A short click.
std::shared_ptr<const Pcm> click();
// A short shot / pop.
std::shared_ptr<const Pcm> ShootingSound();

// Registers all five under their own names ("soundBg", "itemcollect", "arrowsnd", "click",
// "ShootingSound").
void registerLibrary(SoundMixer& mixer);

}  // namespace rt::synth
