/*
 * Builds text commands and draws them plain, outlined or centred on a height. A text command's y
 * is its top edge, so the functions that take a middle first get the top from textTop, which
 * measures the text. All drawing ends in drawText with a command made by caption.
 */
#include "artkit/text.h"

#include <utility>

#include "artkit/palette.h"

namespace artkit {

rt::TextCmd caption(const std::string& text, double x, double y, double size, uint32_t color,
                    bool bold, int align) {
    return {
        .text = text, .x = x, .y = y, .size = size, .color = color, .bold = bold, .align = align};
}

namespace draw {

void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    g.drawText(caption(s, x, y, size, color, bold, align));
}

void textLines(rt::Graphics& g, const std::vector<std::string>& lines, double x, double y,
               double step, double size, uint32_t color, bool bold, int align) {
    for (size_t i = 0; i < lines.size(); ++i)
        text(g, lines[i], x, y + static_cast<double>(i) * step, size, color, bold, align);
}

void outlinedText(rt::Graphics& g, const std::string& s, double cx, double y, double size,
                  uint32_t color) {
    rt::TextCmd t = caption(s, cx, y, size, palette::ink, true);
    t.alpha = 0.8;
    // Four ink copies, shifted 1.5 pixels left, right, up and down, form the outline. The shift
    // does not grow with the text size. The coloured copy has to come last to lie on top.
    for (auto [dx, dy] : {std::pair{-1.5, 0.0}, {1.5, 0.0}, {0.0, -1.5}, {0.0, 1.5}}) {
        t.x = cx + dx;
        t.y = y + dy;
        g.drawText(t);
    }
    t.x = cx;
    t.y = y;
    t.color = color;
    t.alpha = 1;
    g.drawText(t);
}

// Only the height matters, so position and colour are dummies. Size and weight must match those
// drawn: a text 40 high centred on 100 gets top 80.
double textTop(const std::string& s, double middle, double size, bool bold) {
    return middle - rt::measureText(caption(s, 0, 0, size, 0, bold)).height / 2;
}

void middleText(rt::Graphics& g, const std::string& s, double x, double middle, double size,
                uint32_t color, bool bold, int align) {
    text(g, s, x, textTop(s, middle, size, bold), size, color, bold, align);
}

void outlinedLabel(rt::Graphics& g, const std::string& s, double cx, double middle, double size) {
    outlinedText(g, s, cx, textTop(s, middle, size), size);
}

}  // namespace draw
}  // namespace artkit
