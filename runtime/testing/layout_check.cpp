#include "rt/testing/layout_check.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

#include "rt/clip.h"
#include "rt/container.h"
#include "rt/render.h"
#include "rt/shape.h"
#include "rt/stage.h"
#include "rt/text_field.h"

namespace rt::testing {

namespace {

// Antialiased edges and rounding reach this far past a box without anyone seeing it.
constexpr double kSlack = 1.5;
// Coverage a pixel needs to count as drawn, and how many drawn pixels make a covered text.
constexpr uint8_t kDrawn = 64;
constexpr int kCoveredPixels = 6;
// Below this alpha an object is as good as not there.
constexpr double kFaint = 0.05;

const Rect kStageRect{0, 0, Stage::kWidth, Stage::kHeight};

// One thing drawn, in paint order: a path or text run of a drawing, or a whole field or picture.
struct Piece {
    DisplayObject* obj;
    Rect bounds;  // stage space
    bool cover;
    std::shared_ptr<Graphics> path;  // a drawing's path, redrawn in stage space; else obj's own
    std::string text;                // a text run's words
};

struct Text {
    DisplayObject* obj;
    std::string text;
    Rect box;      // stage space, the part on the stage
    size_t order;  // index of its piece
    bool title;
};

struct Frame {
    DisplayObject* obj;
    Rect box;
};

const Graphics* graphicsOf(const DisplayObject& o) {
    if (auto* s = dynamic_cast<const Shape*>(&o)) return &s->graphics();
    if (auto* c = dynamic_cast<const Clip*>(&o)) return &c->graphics();
    return nullptr;
}

double alphaOf(const Fill& f) {
    if (f.kind == Fill::Kind::None) return 0;
    if (f.kind == Fill::Kind::Solid) return f.alpha;
    double a = 0;
    for (const auto& s : f.stops) a = std::max(a, s.alpha);
    return a;
}

// A path of a drawing as one drawing of its own in stage space: its coverage is what counts.
std::shared_ptr<Graphics> inStage(const PathCmd& p, const Matrix& m) {
    auto g = std::make_shared<Graphics>();
    double fill = alphaOf(p.fill), line = p.stroke.width > 0 ? p.stroke.alpha : 0;
    if (fill < kFaint && line < kFaint) return nullptr;
    if (fill >= kFaint) g->beginFill(0, fill);
    if (line >= kFaint)
        g->lineStyle(p.stroke.width * std::sqrt(std::abs(m.a * m.d - m.b * m.c)), 0, line);
    auto at = [&](double x, double y) { return m.apply(Point{x, y}); };
    for (const PathOp& op : p.ops) {
        Point a = at(op.x1, op.y1);
        switch (op.kind) {
            case PathOp::Kind::Move:
                g->moveTo(a.x, a.y);
                break;
            case PathOp::Kind::Line:
                g->lineTo(a.x, a.y);
                break;
            case PathOp::Kind::Curve: {
                Point b = at(op.x2, op.y2), c = at(op.x3, op.y3);
                g->cubicTo(a.x, a.y, b.x, b.y, c.x, c.y);
                break;
            }
            case PathOp::Kind::Close:
                g->closePath();
                break;
        }
    }
    if (fill >= kFaint) g->endFill();
    return g;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

Rect shrunk(const Rect& r, double by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

std::string quoted(const std::string& s) {
    return "\"" + (s.size() > 40 ? s.substr(0, 40) + "..." : s) + "\"";
}

// The dotted path from the stage; an unnamed object shows as its index in its parent.
std::string pathTo(const DisplayObject* o) {
    std::string path;
    for (; o && o->parent(); o = o->parent()) {
        std::string part = o->name();
        if (part.empty()) part = "#" + std::to_string(o->parent()->getChildIndex(o));
        path = path.empty() ? part : part + "." + path;
    }
    return path;
}

std::string size(const Rect& r);

// "x,y wxh" in stage pixels.
std::string at(const Rect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + size(r);
}

std::string where(const Rect& r) {
    return "(at " + at(r) + ")";
}

std::string size(const Rect& r) {
    return std::to_string(int(r.width + 0.5)) + "x" + std::to_string(int(r.height + 0.5));
}

class Checker {
  public:
    std::vector<std::string> run(DisplayObject& root) {
        if (Stage* st = root.stage()) dragged_ = st->dragged();
        walk(root, 1, false, false, nullptr);
        checkCovers();
        return {faults_.begin(), faults_.end()};
    }

  private:
    void walk(DisplayObject& o, double alpha, bool cover, bool title, const Frame* frame) {
        if (!o.visible()) return;
        alpha *= o.alpha();
        if (alpha < kFaint) return;
        cover = cover || o.layoutRole() == LayoutRole::Cover || &o == dragged_;
        const Matrix m = o.concatenatedMatrix();
        const Rect own = o.contentBounds();
        title = title || o.layoutRole() == LayoutRole::Title;

        // What the object draws itself, piece by piece; its visible extent.
        Rect drawn;
        if (!own.empty()) drawn = addPieces(o, m, title, cover, frame);

        Frame mine{};
        if (o.layoutRole() == LayoutRole::Frame) {
            const Rect& box = o.layoutBox();
            // An explicit box holds the object's own drawing too.
            if (!box.empty() && !drawn.empty() && !cover && !inside(drawn, m.apply(box)))
                fault(pathTo(&o) + " is drawn at " + at(drawn) + ", past its frame box " +
                      at(m.apply(box)));
            Rect local = box.empty() ? drawn : m.apply(box);
            if (!local.empty()) mine = {&o, local};
        }
        if (frame && !cover && !drawn.empty() && !dynamic_cast<TextField*>(&o) &&
            !inside(drawn, frame->box))
            fault(pathTo(&o) + " leaves its frame " + pathTo(frame->obj) + " (drawn at " +
                  at(drawn) + ", frame at " + at(frame->box) + ")");

        if (o.isContainer()) {
            const Frame* inner = mine.obj ? &mine : frame;
            for (auto& c : static_cast<Container&>(o).children())
                walk(*c, alpha, cover, title, inner);
        }
    }

    // Adds the pieces of o's own drawing; returns their stage extent.
    Rect addPieces(DisplayObject& o, const Matrix& m, bool title, bool cover, const Frame* frame) {
        if (auto* f = dynamic_cast<TextField*>(&o)) {
            pieces_.push_back({&o, m.apply(f->contentBounds()), cover, nullptr, f->text()});
            Rect extent = f->textExtent();
            if (extent.empty()) return f->border() ? m.apply(f->contentBounds()) : Rect{};
            Rect field = f->contentBounds();
            if (!inside(extent, field))
                fault("text " + quoted(f->text()) + " (" + pathTo(f) + ") is " + size(extent) +
                      ", past its field " + size(field));
            Rect shown = m.apply(extent.intersection(field));
            addText(o, f->text(), shown, pieces_.size() - 1, title, cover, frame);
            return f->border() ? m.apply(field) : shown;
        }
        const Graphics* g = graphicsOf(o);
        if (!g) {  // a picture
            pieces_.push_back({&o, m.apply(o.contentBounds()), cover, nullptr, {}});
            return pieces_.back().bounds;
        }
        Rect drawn;
        for (const DrawCmd& cmd : g->commands()) {
            if (const auto* p = std::get_if<PathCmd>(&cmd)) {
                auto path = inStage(*p, m);
                if (!path || path->bounds().empty()) continue;
                pieces_.push_back({&o, path->bounds(), cover, path, {}});
                drawn = drawn.unite(path->bounds());
                continue;
            }
            const auto& t = std::get<TextCmd>(cmd);
            if (t.text.empty() || t.alpha < kFaint) continue;
            Rect r = measureText(t);
            double left = t.align == 1 ? t.x - r.width / 2 : t.align == 2 ? t.x - r.width : t.x;
            Rect box = m.apply(Rect{left, t.y, r.width, r.height});
            // Text over text: its box counts as drawn.
            auto rect = std::make_shared<Graphics>();
            rect->beginFill(0);
            rect->drawRect(box.x, box.y, box.width, box.height);
            rect->endFill();
            pieces_.push_back({&o, box, cover, std::move(rect), t.text});
            addText(o, t.text, box, pieces_.size() - 1, title, cover, frame);
            drawn = drawn.unite(box);
        }
        return drawn;
    }

    void addText(DisplayObject& o, const std::string& text, const Rect& box, size_t order,
                 bool title, bool cover, const Frame* frame) {
        if (frame && !cover && !inside(box, frame->box))
            fault("text " + quoted(text) + " (" + pathTo(&o) + ") is " + size(box) +
                  ", past its frame " + pathTo(frame->obj) + " " + size(frame->box));
        Rect onStage = box.intersection(kStageRect);
        if (!cover && !onStage.empty()) texts_.push_back({&o, text, onStage, order, title});
    }

    // How many pixels of a piece fall inside `area`.
    static int drawnPixels(const Piece& p, const Rect& area) {
        int w = 0, h = 0;
        std::vector<uint8_t> mask;
        if (p.path) {
            auto shape = make<Shape>();
            shape->graphics() = *p.path;
            mask = rasterAlpha(*shape, area, w, h, true);
        } else {
            mask = rasterAlpha(*p.obj, area, w, h, true);
        }
        int n = 0;
        for (uint8_t a : mask) n += a > kDrawn;
        return n;
    }

    void checkCovers() {
        for (const Text& t : texts_) {
            Rect box = shrunk(t.box, 1);
            if (box.empty()) continue;
            for (size_t j = 0; j < pieces_.size(); ++j) {
                const Piece& p = pieces_[j];
                if (p.cover || j == t.order || !p.bounds.intersects(box)) continue;
                // The same words again in the same drawing are its outline or shadow.
                if (p.obj == t.obj && p.text == t.text) continue;
                bool above = j > t.order;
                // Under a title only art that backs part of its box counts.
                if (!above && (!t.title || inside(box, p.bounds))) continue;
                Rect area = p.bounds.intersection(box);
                if (area.empty() || drawnPixels(p, area) < kCoveredPixels) continue;
                std::string pair =
                    pathTo(p.obj) + (above ? " is drawn over " : " pokes into the title ") +
                    quoted(t.text) + (p.obj == t.obj ? "" : " (" + pathTo(t.obj) + ")");
                if (pairs_.insert(pair).second) fault(pair + " " + where(p.bounds));
            }
        }
    }

    void fault(std::string line) { faults_.insert(std::move(line)); }

    DisplayObject* dragged_ = nullptr;  // the running drag's object covers on purpose
    std::vector<Piece> pieces_;
    std::vector<Text> texts_;
    std::set<std::string> faults_, pairs_;
};

}  // namespace

std::vector<std::string> layoutFaults(DisplayObject& root) {
    return Checker().run(root);
}

}  // namespace rt::testing
