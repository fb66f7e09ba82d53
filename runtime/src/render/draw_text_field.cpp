// Text fields: a cached pango layout per field, drawn inside the field's box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "painter.h"
#include "rt/text_field.h"
#include "text_cache.h"

namespace rt::render {

namespace {

// Text sits this far inside the box, as in the authoring tool's fields.
constexpr double kGutter = 2;

// Pairs a pango layout with copies of the inputs it was built from. The entry owns one reference
// to the layout but has no destructor; FieldCache releases it on eviction or at its own end.
struct FieldLayout {
    // What the layout was made from; compared in full, since a field's address may be reused.
    unsigned long version = 0;
    std::string text, font;
    double size = 0, width = 0;
    bool bold = false, wrap = false;
    TextField::Align align = TextField::Align::Left;
    PangoLayout* layout = nullptr;
    uint64_t lastUse = 0;
};

// Keeps one layout for each field address. The address serves only as a key and is not followed
// later, so a field may die while its entry stays. Returned layouts are borrowed: a later
// layoutFor call may refill or evict them.
class FieldCache {
  public:
    ~FieldCache() {
        for (auto& [k, e] : entries_) g_object_unref(e.layout);
    }

    PangoLayout* layoutFor(const TextField& f) {
        ++clock_;
        auto it = entries_.find(&f);
        if (it == entries_.end()) {
            // Evicting must come before the insert: a new entry still has lastUse 0 and would
            // itself fall below the cut.
            if (entries_.size() >= kMaxEntries) evictOldest();
            it = entries_.emplace(&f, FieldLayout{}).first;
            it->second.layout = pango_layout_new(pangoContext());
            refill(it->second, f);
        } else if (!matches(it->second, f)) {
            refill(it->second, f);
        }
        it->second.lastUse = clock_;
        return it->second.layout;
    }

  private:
    static constexpr size_t kMaxEntries = 2048;

    // Colours, border and box height are left out because they do not shape the layout;
    // drawTextField applies them on each draw.
    static bool matches(const FieldLayout& e, const TextField& f) {
        return e.version == f.version() && e.text == f.text() && e.font == f.font() &&
               e.size == f.size() && e.bold == f.bold() && e.wrap == f.wordWrap() &&
               e.align == f.align() && e.width == f.boxWidth();
    }

    static void refill(FieldLayout& e, const TextField& f) {
        e.version = f.version();
        e.text = f.text();
        e.font = f.font();
        e.size = f.size();
        e.bold = f.bold();
        e.wrap = f.wordWrap();
        e.align = f.align();
        e.width = f.boxWidth();
        PangoFontDescription* desc = makeFont(e.font, e.size, e.bold);
        pango_layout_set_font_description(e.layout, desc);
        pango_font_description_free(desc);
        // The length is in bytes, not characters, as pango expects for UTF-8.
        pango_layout_set_text(e.layout, e.text.data(), static_cast<int>(e.text.size()));
        PangoAlignment a = e.align == TextField::Align::Center  ? PANGO_ALIGN_CENTER
                           : e.align == TextField::Align::Right ? PANGO_ALIGN_RIGHT
                                                                : PANGO_ALIGN_LEFT;
        pango_layout_set_alignment(e.layout, a);
        if (e.wrap) {
            // A box 100 wide leaves 96 for text, or 98304 pango units. A box 3 wide would leave
            // -1, which pango reads as no wrapping, so at least 1 is kept.
            double avail = std::max(1.0, e.width - 2 * kGutter);
            pango_layout_set_width(e.layout, static_cast<int>(avail * PANGO_SCALE));
            pango_layout_set_wrap(e.layout, PANGO_WRAP_WORD_CHAR);
        } else {
            // Needed because the layout is reused: a field that stops wrapping would otherwise
            // keep its old width.
            pango_layout_set_width(e.layout, -1);
        }
    }

    void evictOldest() {
        // Each tick stamps at most one entry, so the cut keeps at most half. With 2048 entries and
        // the clock at 5000, the cut is 3976, and only entries used in ticks 3976 to 4999 stay.
        // The clock has ticked at least once per entry, so the subtraction can't wrap.
        uint64_t cut = clock_ - entries_.size() / 2;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.lastUse < cut) {
                g_object_unref(it->second.layout);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::unordered_map<const TextField*, FieldLayout> entries_;
    uint64_t clock_ = 0;
};

// One cache serves both drawTextField and TextField::textExtent, so measuring a field also
// prepares its drawing.
FieldCache& fieldCache() {
    static FieldCache cache;
    return cache;
}

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, std::clamp(alpha, 0.0, 1.0));
}

}  // namespace

void drawTextField(cairo_t* cr, const TextField& f, const Matrix& m, double alpha, bool caret) {
    double w = f.boxWidth(), h = f.boxHeight();
    if (alpha <= 0 || w <= 0 || h <= 0) return;
    cairo_save(cr);
    // Rounding the origin helps only when the text is neither rotated nor mirrored.
    bool crisp = axisAligned(m) && m.a > 0 && m.d > 0;
    cairo_matrix_t cm = toCairo(m);
    if (crisp) cm.x0 = std::round(cm.x0), cm.y0 = std::round(cm.y0);
    cairo_set_matrix(cr, &cm);

    if (f.border()) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, f.backgroundColor(), alpha);
        cairo_fill(cr);
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        cairo_set_line_width(cr, 1);
        setColor(cr, f.borderColor(), alpha);
        cairo_stroke(cr);
    }

    // An empty field with a caret still needs its layout, which supplies the caret's position and
    // height.
    if (!f.text().empty() || caret) {
        // The clip comes after the border is drawn and lasts until cairo_restore, so long text and
        // the caret can't spill out of the box.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        PangoLayout* layout = fieldCache().layoutFor(f);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        double left = kGutter, top = kGutter;
        if (!f.wordWrap()) {
            // Unwrapped text aligns as a block inside the box.
            double free = w - 2 * kGutter - logical.width / double(PANGO_SCALE);
            // In a box 100 wide, text 40 wide leaves free = 56: centred text starts at 30,
            // right-aligned text at 58. Text wider than the box makes free negative and hangs out
            // on the left, where the clip cuts it.
            if (f.align() == TextField::Align::Center)
                left += free / 2;
            else if (f.align() == TextField::Align::Right)
                left += free;
            // Takes out the layout's own horizontal offset, so that the block's edge, not its
            // origin, lands at left.
            left -= logical.x / double(PANGO_SCALE);
        }
        if (crisp) left = std::round(left), top = std::round(top);
        setColor(cr, f.color(), alpha);
        if (!f.text().empty()) {
            cairo_move_to(cr, left, top);
            showLayout(cr, layout, !crisp);
        }
        if (caret) {
            PangoRectangle pos;
            // The index is the text's length in bytes, so the caret stands after the last
            // character.
            pango_layout_get_cursor_pos(layout, static_cast<int>(f.text().size()), &pos, nullptr);
            double x = left + pos.x / double(PANGO_SCALE);
            double y = top + pos.y / double(PANGO_SCALE);
            double ch = pos.height / double(PANGO_SCALE);
            if (ch <= 0) ch = f.size() * 1.2;
            if (crisp) x = std::round(x);
            cairo_new_path(cr);
            // Keeps the caret in view when text overruns the box: with w = 100 it starts no
            // further right than 98.
            cairo_rectangle(cr, std::min(x, w - kGutter), y, 1, ch);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace rt::render

namespace rt {

// Gives the text's rectangle in field coordinates by the same alignment sums as drawTextField, but
// without its rounding. Empty text gives an empty rectangle and leaves the cache alone.
Rect TextField::textExtent() const {
    if (text_.empty()) return {};
    PangoRectangle logical;
    pango_layout_get_extents(render::fieldCache().layoutFor(*this), nullptr, &logical);
    double w = logical.width / double(PANGO_SCALE), h = logical.height / double(PANGO_SCALE);
    double left = render::kGutter;
    if (!wordWrap_) {
        double free = width_ - 2 * render::kGutter - w;
        if (align_ == Align::Center)
            left += free / 2;
        else if (align_ == Align::Right)
            left += free;
    } else if (w < width_ - 2 * render::kGutter) {
        // Wrapped lines align inside the wrap width.
        left += logical.x / double(PANGO_SCALE);
    }
    return {left, render::kGutter, w, h};
}

}  // namespace rt
