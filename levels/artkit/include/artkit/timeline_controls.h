#pragma once
// Drawings of the timeline levels' controls. Each draws from (0, 0) at its top-left corner,
// in the size given, unless it says otherwise.
#include <string>

#include <rt/graphics.h>

namespace artkit::timeline {

// A rounded button with a centred label.
void textButton(rt::Graphics& g, double w, double h, const std::string& label, uint32_t color);
// Page arrows: dir -1 points left, +1 right. Down arrow: the "leave the close-up" button.
void pageArrow(rt::Graphics& g, double w, double h, int dir);
void downArrow(rt::Graphics& g, double w, double h);
// Music switch faces and the pause button.
void musicFace(rt::Graphics& g, double size, bool muted);
void pauseButton(rt::Graphics& g, double size);
// The close button of an item view: a cross in a circle.
void closeButton(rt::Graphics& g, double size);
// The board strip with a faint place for every item (places in the strip's coordinates).
void boardStrip(rt::Graphics& g, double w, double h, const std::vector<rt::Point>& places);
// A hotspot: a dashed glowing frame with a magnifier in its corner.
void hotspot(rt::Graphics& g, double w, double h);
// The frame around an item view's picture.
void viewPanel(rt::Graphics& g, double x, double y, double w, double h);
// The paused state of the overlay: the whole stage dimmed, a card with "Paused".
void pausedCard(rt::Graphics& g);
// One lock wheel showing `value` in its window and, under an upward arrow, the `next` value a
// click turns up into the window; in the lock's colour.
void wheel(rt::Graphics& g, double w, double h, const std::string& value, const std::string& next,
           uint32_t color);
// A dashed line from a to b.
void dashedLine(rt::Graphics& g, double x0, double y0, double x1, double y1, double dash,
                double gap);

}  // namespace artkit::timeline
