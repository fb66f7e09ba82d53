/*
 * Paints a display tree onto a cairo context, each object's own content first and its children
 * over it in order. Control goes from paint to paintObject, which drops what lies outside the clip
 * list and then draws directly, through a group for partial alpha, or through paintWithGlow, which
 * runs a second Painter on a surface of its own. paintContent draws the object's own pixels, using
 * the raster cache when the options hold one. Matrices are multiplied down the tree and passed as
 * arguments, not gathered in cairo's state, so bounds and clip rectangles are all in device
 * pixels.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "raster_cache.h"
#include "rt/bitmap.h"
#include "rt/clip.h"
#include "rt/shape.h"
#include "rt/text_field.h"

namespace rt::render {

namespace {

// An empty side is ignored; otherwise a default rectangle would stretch the union to the origin.
Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

Rect inflate(const Rect& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

// Rectangles that only touch have no overlap and give an empty result.
Rect overlap(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// All four corners are needed, since a rotation or mirroring can make any of them the outermost.
Rect bboxOf(const Matrix& m, const Rect& r) {
    Point p[4] = {m.apply(Point{r.x, r.y}), m.apply(Point{r.right(), r.y}),
                  m.apply(Point{r.x, r.bottom()}), m.apply(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rt = p[0].x, b = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x), rt = std::max(rt, q.x);
        t = std::min(t, q.y), b = std::max(b, q.y);
    }
    return {l, t, rt - l, b - t};
}

// The graphics of a content object, if it has recorded drawing.
const Graphics* graphicsOf(const DisplayObject& obj) {
    if (const auto* s = dynamic_cast<const Shape*>(&obj)) return &s->graphics();
    if (const auto* c = dynamic_cast<const Clip*>(&obj)) return &c->graphics();
    return nullptr;
}

// Alpha below one needs a group when parts of the object overlap one another.
bool needsGroup(const DisplayObject& obj) {
    if (obj.isContainer() && !static_cast<const Container&>(obj).children().empty()) return true;
    if (const Graphics* g = graphicsOf(obj)) {
        const auto& cmds = g->commands();
        if (cmds.size() > 1) return true;
        // A line over its own fill overlaps it too.
        const auto* p = cmds.empty() ? nullptr : std::get_if<PathCmd>(&cmds[0]);
        return p && p->fill.kind != Fill::Kind::None && p->stroke.width > 0;
    }
    if (const auto* f = dynamic_cast<const TextField*>(&obj)) return f->border();
    return false;
}

// Device area of own content: antialiased edges, snapping and glyph overhang reach a little out.
Rect contentArea(const Matrix& m, const Rect& own) {
    return inflate(bboxOf(m, own), 2, 2);
}

// Everything a text field's pixels depend on.
std::string fieldLook(const TextField& f, bool caret) {
    // The separators keep different fields from sharing a key: without them, colours 1 and 23
    // would read the same as 12 and 3.
    std::string k = f.text();
    k += '\x1f';
    k += f.font();
    for (double v : {f.size(), f.boxWidth(), f.boxHeight()}) k += ';' + std::to_string(v);
    for (uint32_t v : {f.color(), f.borderColor(), f.backgroundColor()})
        k += ';' + std::to_string(v);
    k += f.bold() ? 'b' : '-';
    k += f.wordWrap() ? 'w' : '-';
    k += f.border() ? 'r' : '-';
    k += caret ? 'c' : '-';
    k += char('0' + int(f.align()));
    return k;
}

}  // namespace

// A span from 1.2 to 3.7 becomes 1 to 4, so partly covered pixels count whole.
Rect roundOut(const Rect& r) {
    if (r.empty()) return {};
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// Skips the same hidden children as paintObject, so the bounds match what gets drawn. withOwnGlow
// concerns obj alone; descendants add their glow whenever the options allow it. paintWithGlow
// passes false because it adds the reach itself.
Rect Painter::visualBounds(DisplayObject& obj, const Matrix& m, bool withOwnGlow) const {
    Rect out;
    Rect own = obj.contentBounds();
    if (!own.empty()) out = contentArea(m, own);
    if (obj.isContainer()) {
        for (const auto& child : static_cast<Container&>(obj).children()) {
            if (!child->visible() || child->alpha() <= 0) continue;
            out = unite(out, visualBounds(*child, m * child->localMatrix(), opt_.glow));
        }
    }
    if (withOwnGlow && opt_.glow && obj.glow() && !out.empty())
        out = inflate(out, glowReachX(obj.glow()->blurX), glowReachY(obj.glow()->blurY));
    return out;
}

// Only a test: it sets no clip in cairo, so an object that touches one rectangle is drawn whole.
bool Painter::visibleInClip(const Rect& r) const {
    if (r.empty()) return false;
    for (const Rect& c : opt_.clip)
        if (!overlap(r, c).empty()) return true;
    return false;
}

// asShape ignores the visibility, alpha and glow of obj itself, but its descendants still follow
// their own.
void Painter::paint(DisplayObject& obj, const Matrix& m, bool asShape) {
    if (asShape) {
        paintObject(obj, m, 1, false);
        return;
    }
    if (!obj.visible() || obj.alpha() <= 0) return;
    paintObject(obj, m, std::min(obj.alpha(), 1.0), opt_.glow);
}

void Painter::paintObject(DisplayObject& obj, const Matrix& m, double alpha, bool ownGlow) {
    bool wantGroup = alpha < 1 && needsGroup(obj);
    Rect bounds;
    // Finding the bounds walks the whole subtree, so it is done only when the clip test or the
    // group needs them.
    if (!opt_.clip.empty() || wantGroup) {
        bounds = visualBounds(obj, m, ownGlow);
        // The bounds take in the descendants, so returning here skips them too.
        if (!opt_.clip.empty() && !visibleInClip(bounds)) return;
    }
    ++drawn_;
    if (ownGlow && obj.glow()) {
        paintWithGlow(obj, m, alpha);
        return;
    }
    if (wantGroup) {
        // The group surface only needs the object's own area.
        cairo_save(cr_);
        // The bounds are in device pixels, so the clip rectangle must be set under the identity
        // matrix. The clip keeps the group's surface small.
        cairo_identity_matrix(cr_);
        Rect r = roundOut(bounds);
        cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
        cairo_clip(cr_);
        cairo_push_group(cr_);
    }
    // Inside a group everything is drawn at full strength and the alpha is applied once, at the
    // end. An object with children gets a group whenever alpha is below 1, so the loop below need
    // not pass the parent's alpha on.
    paintContent(obj, m, wantGroup ? 1 : alpha);
    if (obj.isContainer()) {
        for (const auto& child : static_cast<Container&>(obj).children()) {
            if (!child->visible() || child->alpha() <= 0) continue;
            paintObject(*child, m * child->localMatrix(), std::min(child->alpha(), 1.0), opt_.glow);
        }
    }
    if (wantGroup) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    }
}

void Painter::paintContent(DisplayObject& obj, const Matrix& m, double alpha) {
    if (const Graphics* g = graphicsOf(obj)) {
        if (g->empty()) return;
        if (!opt_.cache) return drawGraphics(cr_, *g, m, alpha);
        // Recorded graphics are keyed by version and text fields by their look; bitmaps are drawn
        // without the cache.
        RasterKey key;
        key.version = g->version();
        opt_.cache->draw(
            cr_, std::move(key), m, contentArea(m, g->bounds()), alpha,
            [g](cairo_t* c, const Matrix& mm, double a) { drawGraphics(c, *g, mm, a); });
    } else if (const auto* f = dynamic_cast<const TextField*>(&obj)) {
        // The caret shows only in the focused field, and only if it takes input.
        bool caret = f == opt_.focus && f->type() == TextField::Type::Input;
        if (!opt_.cache) return drawTextField(cr_, *f, m, alpha, caret);
        RasterKey key;
        key.look = fieldLook(*f, caret);
        opt_.cache->draw(cr_, std::move(key), m, contentArea(m, f->contentBounds()), alpha,
                         [f, caret](cairo_t* c, const Matrix& mm, double a) {
                             drawTextField(c, *f, mm, a, caret);
                         });
    } else if (const auto* b = dynamic_cast<const Bitmap*>(&obj)) {
        drawBitmap(cr_, *b, m, alpha);
    }
}

// The glow goes behind the object: the subtree is drawn once into its own surface, whose
// blurred alpha, in the glow's colour, is laid down first and the subtree over it.
void Painter::paintWithGlow(DisplayObject& obj, const Matrix& m, double alpha) {
    const GlowFilter g = *obj.glow();
    int rx = glowReachX(g.blurX), ry = glowReachY(g.blurY);
    Rect area = roundOut(inflate(visualBounds(obj, m, false), rx, ry));
    // Silhouette pixels up to the reach outside the clip still glow into it.
    double cx1, cy1, cx2, cy2;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // Cairo reports the extents in user space, so the identity matrix is set first to get device
    // pixels.
    cairo_clip_extents(cr_, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(cr_);
    // With a reach of 16 and a clip starting at x = 0, the silhouette is kept from x = -16 on, as
    // its blur still shows inside.
    area = roundOut(overlap(area, inflate(Rect{cx1, cy1, cx2 - cx1, cy2 - cy1}, rx, ry)));
    if (area.empty() || !sane(area)) return;

    int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    cairo_surface_t* content = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cc = cairo_create(content);
    PaintOptions inner = opt_;
    // The clip rectangles are in the outer device's pixels and would be wrong on this shifted
    // surface. The cache and focus carry over.
    inner.clip.clear();
    Painter sub(cc, inner);
    // Moves the area's corner to (0, 0). Passing ownGlow false stops endless recursion, and alpha
    // 1 leaves the fading to the end.
    sub.paintObject(obj, Matrix::translate(-area.x, -area.y) * m, 1, false);
    // paintObject has already counted this object, so its second count is taken off: 5 drawn
    // inside add 4.
    drawn_ += sub.drawn_ > 0 ? sub.drawn_ - 1 : 0;
    cairo_destroy(cc);

    cairo_surface_t* mask = glowMask(content, g.blurX, g.blurY, g.strength);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // The group fades glow and subtree as one picture; faded separately, the glow would show
    // through the object.
    if (alpha < 1) cairo_push_group(cr_);
    cairo_set_source_rgba(cr_, ((g.color >> 16) & 0xFF) / 255.0, ((g.color >> 8) & 0xFF) / 255.0,
                          (g.color & 0xFF) / 255.0, std::clamp(g.alpha, 0.0, 1.0));
    // Lays the glow's colour down through the blurred alpha, before the subtree goes over it.
    cairo_mask_surface(cr_, mask, area.x, area.y);
    cairo_set_source_surface(cr_, content, area.x, area.y);
    cairo_paint(cr_);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
    cairo_surface_destroy(mask);
    cairo_surface_destroy(content);
}

}  // namespace rt::render
