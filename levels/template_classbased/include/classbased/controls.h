#pragma once
// The template's buttons, arrows and hotspots. Each draws itself and takes the pointer as one
// object (its drawing yields to it), so the controller knows it by its instance name.
#include <string>

#include "rt/clip.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace classbased {

using Art = void (*)(rt::Graphics& g);

// A rounded button with a caption, centred on (0, 0).
class TextButton : public rt::Clip {
  public:
    TextButton(std::string caption, double width = 180, double height = 54,
               uint32_t color = 0x1F5F6B);
};

enum class Dir { Left, Right, Up, Down };

// A big round arrow, centred on (0, 0): the rooms' arrows and the close-ups' down arrow.
class ArrowButton : public rt::Clip {
  public:
    explicit ArrowButton(Dir dir, double radius = 30);
};

// The item views' close button, centred on (0, 0).
class CloseButton : public rt::Clip {
  public:
    CloseButton();
};

// Music switch: frame 1 music on, frame 2 muted.
class MuteButton : public rt::Clip {
  public:
    MuteButton();
};

class PauseButton : public rt::Clip {
  public:
    PauseButton();
};

// A clickable spot of a scene: the level's drawing plus a bright outline that shows while the
// spot has the hand cursor (the scene's script gives it before the spot enters its frame 1).
class Hotspot : public rt::Clip {
  public:
    struct Row {
        rt::Rect area;        // the outlined, clickable area
        Art art = nullptr;    // what stands there
        bool always = false;  // a spot that always has the hand cursor
    };
    explicit Hotspot(const Row& row);
};

}  // namespace classbased
