#pragma once
// The template's own controls: buttons, the music switch and where they stand.
#include <functional>
#include <string>

#include <rt/clip.h>
#include <rt/geom.h>

namespace timeline {

// A one-frame clip whose drawing is the button.
class Button : public rt::Clip {
  public:
    explicit Button(const std::function<void(rt::Graphics&)>& draw);
};

// `btnMute`: frame 1 shows the music on, frame 2 muted.
class MuteButton : public rt::Clip {
  public:
    MuteButton();
};

namespace place {
inline constexpr rt::Rect playBtn{300, 300, 200, 56};
inline constexpr rt::Rect helpBtn{300, 372, 200, 46};
inline constexpr rt::Rect backBtn{300, 404, 200, 46};
inline constexpr rt::Rect playAgainBtn{300, 352, 200, 56};
// The host's home button stands at the top left, its advert banner at the top right.
inline constexpr rt::Rect clock{64, 10, 86, 30};
inline constexpr rt::Rect mute{158, 9, 32, 32};
inline constexpr rt::Rect pause{196, 9, 32, 32};
inline constexpr rt::Rect prev{6, 176, 46, 66};
inline constexpr rt::Rect nex{748, 176, 46, 66};
inline constexpr rt::Rect down{374, 348, 52, 50};
inline constexpr rt::Rect close{656, 68, 40, 40};
inline constexpr rt::Rect hoverName{432, 372, 300, 28};  // clear of the down arrow
// Where the level draws an item view's picture, framed by the template's panel.
inline constexpr rt::Rect viewPanel{92, 58, 616, 334};
}  // namespace place

}  // namespace timeline
