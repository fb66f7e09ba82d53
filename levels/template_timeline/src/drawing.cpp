/*
 * Turns drawing functions into clips: art for each frame of an animation, a named one-frame
 * picture, or a picture set up from a row. An empty drawing function is accepted in each case and
 * simply leaves the clip without art.
 */
#include "timeline/drawing.h"

#include "timeline/picture.h"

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

// Covers the bounds of the present art with a fill of alpha 0, so gaps inside the art belong to a
// filled shape too. Empty bounds get no pad.
void padToBox(rt::Graphics& g) {
    rt::Rect b = g.bounds();
    if (b.empty()) return;
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(b.x, b.y, b.width, b.height);
    g.endFill();
}

rt::DisplayObjectPtr makeRole(const PictureRow& row) {
    auto picture = rt::make<rt::Clip>(1);
    if (row.draw) row.draw(picture->graphics());
    if (row.scale != 1) picture->setScale(row.scale);
    if (!row.mouseEnabled) picture->setMouseEnabled(false);
    return picture;
}

RoleFacts facts(const PictureRow&) {
    return {};
}

}  // namespace timeline
