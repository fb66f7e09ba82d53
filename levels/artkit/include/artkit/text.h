#pragma once
// Text in the collection's drawings. Every helper here puts the top of the text's line box at
// `y`, as rt::TextCmd does; `textTop` finds that top for text centred on a height.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/graphics.h"

namespace artkit {

// A text run; align 0 left of x, 1 centred on x, 2 right of x.
rt::TextCmd caption(const std::string& text, double x, double y, double size, uint32_t color,
                    bool bold = false, int align = 1);

namespace draw {

void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold = false, int align = 0);
// Lines of text one under another, `step` apart, the first one's top at y.
void textLines(rt::Graphics& g, const std::vector<std::string>& lines, double x, double y,
               double step, double size, uint32_t color, bool bold = false, int align = 0);
// Bold text centred on cx with a dark outline, so it reads on any ground.
void outlinedText(rt::Graphics& g, const std::string& s, double cx, double y, double size,
                  uint32_t color = 0xFFFFFF);
// The y at which text of this size stands centred on `middle`, as pango lays it out.
double textTop(const std::string& s, double middle, double size, bool bold = true);
// Text whose line stands centred on `middle` (align 0 left of x, 1 centred on x, 2 right of x).
void middleText(rt::Graphics& g, const std::string& s, double x, double middle, double size,
                uint32_t color, bool bold = true, int align = 1);
// Outlined bold text centred on (cx, middle): a title over any ground.
void outlinedLabel(rt::Graphics& g, const std::string& s, double cx, double middle,
                   double size = 16);

}  // namespace draw
}  // namespace artkit
