#pragma once
// One pango context for measuring and drawing text, and a cache of laid-out text runs.
#include <pango/pangocairo.h>

#include <string>

#include "rt/graphics.h"

namespace rt::render {

// The process-wide context; font options fixed so measuring and drawing agree (unhinted
// metrics, greyscale antialiasing, slight outline hinting).
PangoContext* pangoContext();
// The same font options, for surfaces text is shown on.
const cairo_font_options_t* textFontOptions();

// "DejaVu Sans" at an absolute pixel size; the caller frees it.
PangoFontDescription* makeFont(const std::string& family, double sizePx, bool bold);

// A laid-out run: the layout and its logical box (offset of the box inside the layout).
struct RunLayout {
    PangoLayout* layout = nullptr;
    double width = 0, height = 0;
    double offsetX = 0, offsetY = 0;
};
// Cached by text, font, size and weight; valid until the next call.
const RunLayout& runLayout(const TextCmd& t);

// Shows a layout at the current point. Turned text is filled as outlines: glyph images would
// each land on a whole pixel and make the baseline wave.
void showLayout(cairo_t* cr, PangoLayout* layout, bool turned);

// Top-left of a run's box for its x and alignment.
double runLeft(const TextCmd& t, double width);

}  // namespace rt::render
