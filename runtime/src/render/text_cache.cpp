/*
 * Lays out text runs with pango and keeps up to 4096 of them for reuse. A request is turned into a
 * string key; on a miss the layout is built from the shared context with a font from makeFont,
 * then measured once. The context and the cache are created on first use and shared by all callers
 * without a lock, so calls must not overlap between threads.
 */
#include "text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace rt::render {

namespace {

// Has no destructor: the context and the options last until the process ends, so callers of the
// accessors never free them.
struct Fonts {
    cairo_font_options_t* options = nullptr;
    PangoContext* context = nullptr;
    Fonts() {
        options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        pango_cairo_context_set_font_options(context, options);
    }
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

struct CachedRun {
    RunLayout run;
    uint64_t lastUse = 0;
};

class RunCache {
  public:
    ~RunCache() { clear(); }
    const RunLayout& get(const TextCmd& t) {
        // The separators keep neighbouring fields apart: without them font "A1" at size 2 and font
        // "A" at size 12 would begin alike. Position and alignment are left out because they do
        // not change the layout. key_ is a member so its buffer is reused from call to call.
        key_.assign(t.font);
        key_ += '\x1f';
        key_ += std::to_string(t.size);
        key_ += t.bold ? 'b' : 'n';
        key_ += '\x1f';
        key_ += t.text;
        ++clock_;
        auto it = runs_.find(key_);
        if (it != runs_.end()) {
            it->second.lastUse = clock_;
            return it->second.run;
        }
        // Evicts before inserting, so the run about to be returned cannot be among those dropped.
        if (runs_.size() >= kMaxRuns) evictOldest();
        CachedRun& c = runs_[key_];
        c.lastUse = clock_;
        c.run.layout = pango_layout_new(pangoContext());
        PangoFontDescription* desc = makeFont(t.font, t.size, t.bold);
        pango_layout_set_font_description(c.run.layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_text(c.run.layout, t.text.data(), static_cast<int>(t.text.size()));
        PangoRectangle logical;
        // The logical box is used, not the ink box, so it includes spacing around the glyphs.
        // Pango measures in units of 1/PANGO_SCALE, hence the divisions.
        pango_layout_get_extents(c.run.layout, nullptr, &logical);
        c.run.width = logical.width / double(PANGO_SCALE);
        c.run.height = logical.height / double(PANGO_SCALE);
        c.run.offsetX = logical.x / double(PANGO_SCALE);
        c.run.offsetY = logical.y / double(PANGO_SCALE);
        return c.run;
    }

  private:
    static constexpr size_t kMaxRuns = 4096;
    void evictOldest() {
        // Drop the older half: a scene's texts stay, texts of scenes long gone go.
        uint64_t cut = clock_ - runs_.size() / 2;
        for (auto it = runs_.begin(); it != runs_.end();) {
            if (it->second.lastUse < cut) {
                // The cache owns one reference to each layout; code that keeps a layout longer has
                // to take its own.
                g_object_unref(it->second.run.layout);
                it = runs_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void clear() {
        for (auto& [k, c] : runs_) g_object_unref(c.run.layout);
        runs_.clear();
    }
    std::unordered_map<std::string, CachedRun> runs_;
    std::string key_;
    uint64_t clock_ = 0;
};

}  // namespace

PangoContext* pangoContext() {
    return fonts().context;
}

const cairo_font_options_t* textFontOptions() {
    return fonts().options;
}

PangoFontDescription* makeFont(const std::string& family, double sizePx, bool bold) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.empty() ? "DejaVu Sans" : family.c_str());
    // Absurd sizes from data are held to something pango lays out quickly.
    double px = std::isfinite(sizePx) ? std::clamp(sizePx, 1.0, 1000.0) : 14.0;
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return desc;
}

const RunLayout& runLayout(const TextCmd& t) {
    static RunCache cache;
    return cache.get(t);
}

void showLayout(cairo_t* cr, PangoLayout* layout, bool turned) {
    if (!turned) {
        pango_cairo_show_layout(cr, layout);
        return;
    }
    cairo_new_path(cr);
    pango_cairo_layout_path(cr, layout);
    cairo_fill(cr);
}

// For x 100 and width 40, align 1 centres the run and gives 80, align 2 ends it at x and gives 60,
// and other values start it at 100.
double runLeft(const TextCmd& t, double width) {
    if (t.align == 1) return t.x - width / 2;
    if (t.align == 2) return t.x - width;
    return t.x;
}

}  // namespace rt::render
