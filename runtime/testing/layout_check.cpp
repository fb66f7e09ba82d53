#include "rt/testing/layout_check.h"

#include <cstdint>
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

// What an object draws itself, in stage space.
struct Leaf {
    DisplayObject* obj;
    Rect bounds;
    bool cover;
};

struct Text {
    DisplayObject* obj;
    std::string text;
    Rect box;      // stage space, the part on the stage
    size_t order;  // index of its leaf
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

        Frame mine{};
        if (o.layoutRole() == LayoutRole::Frame) {
            const Rect& box = o.layoutBox();
            if (!box.empty() && !own.empty() && !cover) {
                // An explicit box holds the object's own drawing too.
                Rect drawn = m.apply(own);
                if (!inside(drawn, m.apply(box)))
                    fault(pathOf(&o) + " is drawn " + size(drawn) + ", past its frame box " +
                          size(m.apply(box)));
            }
            Rect local = box.empty() ? own : box;
            if (!local.empty()) mine = {&o, m.apply(local)};
        }

        if (!own.empty()) {
            size_t order = leaves_.size();
            leaves_.push_back({&o, m.apply(own), cover});
            if (auto* f = dynamic_cast<TextField*>(&o)) {
                fieldText(*f, m, order, title, cover, frame);
            } else if (const Graphics* g = graphicsOf(o)) {
                drawnTexts(o, *g, m, order, title, cover, frame);
                if (frame && !cover && !inside(m.apply(own), frame->box))
                    fault(pathOf(&o) + " leaves its frame " + pathOf(frame->obj) + " (" +
                          size(m.apply(own)) + " drawn past " + size(frame->box) + ")");
            }
        }

        if (o.isContainer()) {
            const Frame* inner = mine.obj ? &mine : frame;
            for (auto& c : static_cast<Container&>(o).children())
                walk(*c, alpha, cover, title, inner);
        }
    }

    void fieldText(TextField& f, const Matrix& m, size_t order, bool title, bool cover,
                   const Frame* frame) {
        Rect extent = f.textExtent();
        if (extent.empty()) return;
        Rect field = f.contentBounds();
        if (!inside(extent, field))
            fault("text " + quoted(f.text()) + " (" + pathOf(&f) + ") is " + size(extent) +
                  ", past its field " + size(field));
        Rect shown = m.apply(extent.intersection(field));
        addText(f, f.text(), shown, order, title, cover, frame);
    }

    void drawnTexts(DisplayObject& o, const Graphics& g, const Matrix& m, size_t order, bool title,
                    bool cover, const Frame* frame) {
        for (const DrawCmd& cmd : g.commands()) {
            const auto* t = std::get_if<TextCmd>(&cmd);
            if (!t || t->text.empty() || t->alpha < kFaint) continue;
            Rect r = measureText(*t);
            double left = t->align == 1   ? t->x - r.width / 2
                          : t->align == 2 ? t->x - r.width
                                          : t->x;
            addText(o, t->text, m.apply(Rect{left, t->y, r.width, r.height}), order, title, cover,
                    frame);
        }
    }

    void addText(DisplayObject& o, const std::string& text, const Rect& box, size_t order,
                 bool title, bool cover, const Frame* frame) {
        if (frame && !cover && frame->obj != &o && !inside(box, frame->box))
            fault("text " + quoted(text) + " (" + pathOf(&o) + ") is " + size(box) +
                  ", past its frame " + pathOf(frame->obj) + " " + size(frame->box));
        Rect onStage = box.intersection(kStageRect);
        if (!cover && !onStage.empty()) texts_.push_back({&o, text, onStage, order, title});
    }

    // How many pixels of `leaf`'s own drawing fall inside `area`.
    static int drawnPixels(DisplayObject& leaf, const Rect& area) {
        int w = 0, h = 0;
        std::vector<uint8_t> mask = rasterAlpha(leaf, area, w, h, true);
        int n = 0;
        for (uint8_t a : mask) n += a > kDrawn;
        return n;
    }

    void checkCovers() {
        for (const Text& t : texts_) {
            Rect box = shrunk(t.box, 1);
            if (box.empty()) continue;
            for (size_t j = 0; j < leaves_.size(); ++j) {
                const Leaf& l = leaves_[j];
                if (l.cover || l.obj == t.obj || !l.bounds.intersects(box)) continue;
                bool above = j > t.order;
                // Under a title only art that backs part of its box counts.
                if (!above && (!t.title || inside(box, l.bounds))) continue;
                Rect area = l.bounds.intersection(box);
                if (area.empty() || drawnPixels(*l.obj, area) < kCoveredPixels) continue;
                fault(pathOf(l.obj) + (above ? " is drawn over " : " pokes into the title ") +
                      quoted(t.text) + " (" + pathOf(t.obj) + ")");
            }
        }
    }

    void fault(std::string line) { faults_.insert(std::move(line)); }

    DisplayObject* dragged_ = nullptr;  // the running drag's object covers on purpose
    std::vector<Leaf> leaves_;
    std::vector<Text> texts_;
    std::set<std::string> faults_;
};

}  // namespace

std::vector<std::string> layoutFaults(DisplayObject& root) {
    return Checker().run(root);
}

}  // namespace rt::testing
