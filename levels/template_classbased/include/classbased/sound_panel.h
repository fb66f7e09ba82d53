#pragma once
// `soundMc`: the template's sound panel. A music toggle `bgsoundBtn` with its indicator
// `musicMc`, an effects toggle `effectsoundBtn` with `effectMc` (frame 1 on, frame 2 off), a
// volume slider `volumeslider` whose knob runs along a 200-pixel track and sets Data.volumse
// once a frame, and `_closeBtn`, which hides the panel. No screen places it.
#include <memory>

#include "rt/clip.h"

namespace classbased {

class SoundPanel : public rt::Clip {
  public:
    static constexpr double kTrack = 200;
    SoundPanel();
    rt::Clip* knob() const;

  private:
    void enteredTree();
    void readSlider();
    void toggleMusic();
    void toggleEffects();
    void showIndicators();
};

}  // namespace classbased
