#pragma once
// Drawings a level hands to the template: a still picture, or one picture per frame of a clip.
#include <functional>

#include <rt/clip.h>
#include <rt/graphics.h>

namespace timeline {

using Drawing = std::function<void(rt::Graphics&)>;
using Animation = std::function<void(rt::Graphics&, int frame)>;

// Places one drawing per frame 1..frames on the clip (the clip's animation art).
void placeAnimation(rt::Clip& clip, int frames, const Animation& draw);
// A one-frame clip holding a still drawing.
rt::DisplayObjectPtr makePicture(const Drawing& draw, std::string name = {});
// Lays a see-through fill over the box of what g draws, so an item takes a press anywhere in
// its box (a U-shaped magnet in its gap), not only on its painted pixels.
void padToBox(rt::Graphics& g);

}  // namespace timeline
