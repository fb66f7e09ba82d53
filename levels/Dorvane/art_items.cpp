// The fourteen items: fruits, the stick, the key and the sheet.
#include <artkit/palette.h>

#include "art.h"

namespace dorvane::art {

namespace pal = artkit::palette;

namespace {

void strawberry(rt::Graphics& g) {
    poly(g, {{-16, -8}, {16, -8}, {12, 6}, {0, 20}, {-12, 6}}, 0xD62B3A, pal::ink, 2);
    // One entry has to name std::pair, so that the bare braces of the others can be read as pairs
    // too.
    for (auto [x, y] : {std::pair{-7.0, -1.0}, {5.0, -2.0}, {-2.0, 7.0}, {6.0, 8.0}})
        disc(g, x, y, 1.6, 0xF7E27A);
    poly(g, {{-12, -9}, {-4, -14}, {0, -10}, {4, -14}, {12, -9}}, pal::leaf, pal::leafDark, 1.5);
    line(g, {{0, -12}, {2, -19}}, pal::leafDark, 2.5);
}

void watermelon(rt::Graphics& g) {
    ellipse(g, 0, 2, 20, 16, 0x3C8D2F, pal::ink, 2);
    for (double x : {-11.0, -4.0, 3.0, 10.0}) line(g, {{x, -12}, {x + 2, 2}, {x, 16}}, 0x1F5A18, 3);
    line(g, {{0, -14}, {4, -19}}, pal::woodDark, 2.5);
}

void berry(rt::Graphics& g) {
    // The discs are painted in list order, each with its highlight, so a later berry covers part
    // of the earlier ones.
    for (auto [x, y] : {std::pair{-8.0, 4.0}, {8.0, 4.0}, {0.0, -6.0}, {0.0, 12.0}}) {
        disc(g, x, y, 8, 0x3B2A7A, pal::ink, 1.5);
        disc(g, x - 2.5, y - 2.5, 2, 0x9C8CE0);
    }
    poly(g, {{0, -14}, {10, -20}, {6, -12}}, pal::leaf, pal::leafDark, 1);
}

void stick(rt::Graphics& g) {
    // A thin light stroke over a thick dark one leaves a dark rim along the stick.
    line(g, {{-18, 18}, {18, -18}}, pal::woodDark, 7);
    line(g, {{-18, 18}, {18, -18}}, pal::woodLight, 3);
    line(g, {{4, -4}, {12, 2}}, pal::woodDark, 3);
}

void key(rt::Graphics& g) {
    disc(g, -10, 0, 9, pal::brass, pal::ink, 2);
    disc(g, -10, 0, 3.5, pal::woodDark);
    box(g, -2, -3, 22, 6, pal::brass, pal::ink, 1.5);
    box(g, 12, 3, 4, 7, pal::brass, pal::ink, 1);
    box(g, 17, 3, 3, 5, pal::brass, pal::ink, 1);
}

void sheet(rt::Graphics& g) {
    poly(g, {{-14, -19}, {8, -19}, {14, -13}, {14, 19}, {-14, 19}}, pal::paper, pal::ink, 1.5);
    // The lines take the crate's colour because the sheet carries the crate's code.
    for (double y : {-10.0, -3.0, 4.0, 11.0}) line(g, {{-9, y}, {9, y}}, kCrate.color, 2);
}

}  // namespace

timeline::Drawing item(const std::string& name) {
    // The first letter picks the drawing, and only "sheet" is compared in full: every other name
    // starting with s is a strawberry. An empty name becomes a blank and falls through to the
    // default.
    switch (name.empty() ? ' ' : name[0]) {
        case 's':
            return name == "sheet" ? timeline::Drawing(sheet) : timeline::Drawing(strawberry);
        case 'm':
            return watermelon;
        case 'b':
            return berry;
        case 't':
            return stick;
        case 'k':
            return key;
        default:
            // An unknown name gives an empty Drawing, not a placeholder.
            return {};
    }
}

timeline::Drawing bigItem(const std::string& name) {
    // The drawing is looked up now and kept in the lambda, so the name need not outlive this call.
    // The wrapper itself tests as non-empty even for an unknown name, so pass names that item
    // knows.
    return [draw = item(name)](rt::Graphics& g) { artkit::draw::placed(g, draw, 0, 0, 2); };
}

}  // namespace dorvane::art
