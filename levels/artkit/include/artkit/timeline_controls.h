#pragma once
// The timeline template's controls under the names its clips know them by. They are the kit's
// controls, drawn from (0, 0) at their top-left corner.
#include <string>

#include "artkit/controls.h"
#include "rt/graphics.h"

namespace artkit::timeline {

using controls::boardStrip;
using controls::closeButton;
using controls::downArrow;
using controls::hotspot;
using controls::leverSwitch;
using controls::musicFace;
using controls::pauseButton;
using controls::pausedCard;
using controls::textButton;
using controls::viewPanel;
using controls::wheel;

// Page arrows: dir -1 points left, +1 right.
inline void pageArrow(rt::Graphics& g, double w, double h, int dir) {
    controls::pageArrow(g, w, h, dir < 0 ? controls::Heading::Left : controls::Heading::Right);
}

}  // namespace artkit::timeline
