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
inline constexpr rt::Rect clock{10, 8, 86, 30};
inline constexpr rt::Rect mute{104, 7, 32, 32};
inline constexpr rt::Rect pause{142, 7, 32, 32};
inline constexpr rt::Rect prev{6, 176, 46, 66};
inline constexpr rt::Rect nex{748, 176, 46, 66};
inline constexpr rt::Rect down{374, 348, 52, 50};
inline constexpr rt::Rect close{668, 50, 40, 40};
inline constexpr rt::Rect hoverName{200, 372, 400, 28};
// Where the level draws an item view's picture, framed by the template's panel.
inline constexpr rt::Rect viewPanel{92, 46, 616, 346};
}  // namespace place

}  // namespace timeline
