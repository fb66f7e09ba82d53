#include "timeline/drawing.h"

namespace timeline {

void placeAnimation(rt::Clip& clip, int frames, const Animation& draw) {
    if (!draw) return;
    for (int f = 1; f <= frames; ++f) {
        rt::Graphics g;
        draw(g, f);
        clip.placeArt(f, f, std::move(g));
    }
}

rt::DisplayObjectPtr makePicture(const Drawing& draw, std::string name) {
    auto clip = rt::make<rt::Clip>(1);
    if (draw) draw(clip->graphics());
    clip->setName(std::move(name));
    return clip;
}

}  // namespace timeline
