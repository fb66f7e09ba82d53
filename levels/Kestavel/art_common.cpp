// Drawing helpers and the items' pictures.
#include <algorithm>

#include "art.h"
#include "artkit/palette.h"

namespace kestavel::art {

namespace pal = artkit::palette;

void note(rt::Graphics& g, double cx, double cy, double w, double h, const std::string& s,
          double size) {
    // The shadow goes first, shifted by (4, 5) and a quarter opaque, so the paper covers all but
    // its lower right rim.
    box(g, cx - w / 2 + 4, cy - h / 2 + 5, w, h, pal::black, 0, 0, 6, 0.25);
    box(g, cx - w / 2, cy - h / 2, w, h, pal::paper, pal::ink, 2, 6);
    // Text is placed by its top, so the line is lifted by 0.62 of its size to look centred on cy;
    // a size of 26 moves it up 16.12. The string is not wrapped, so the caller has to pick a size
    // that fits w.
    text(g, s, cx, cy - size * 0.62, size, pal::ink, true, 1);
}

namespace {

constexpr double kOutline = 1.5;  // the ink line round every part of an item

// The piece number is written on the seal, as on the large pieces of the clue-paper view, so an
// item can be matched to its place there.
void paperItem(rt::Graphics& g, int piece) {
    poly(g, {{-22, -28}, {22, -28}, {26, 28}, {-20, 26}}, pal::paper, pal::ink, kOutline);
    for (int i = 0; i < 4; ++i) line(g, {{-14, -14.0 + i * 9}, {14, -14.0 + i * 9}}, 0x9A8F7A, 1.5);
    disc(g, 14, 16, 8, pal::brassLight, pal::ink, kOutline);
    // The top 9.18 is the seal's centre 16 less 0.62 * 11, the same rule as in note. The other
    // fixed text positions on items follow it too, so a new text size needs a new top.
    text(g, std::to_string(piece), 14, 9.18, 11, pal::ink, true, 1);
}

// Head, shaft and teeth share the one colour, and the white inner disc stands for the hole. It is
// painted white, not cut out, so it stays white on a dark background.
void keyItem(rt::Graphics& g, uint32_t color) {
    disc(g, -16, 0, 12, color, pal::ink, kOutline);
    disc(g, -16, 0, 5, pal::white, pal::ink, kOutline);
    box(g, -5, -4, 36, 8, color, pal::ink, kOutline);
    box(g, 20, 4, 5, 9, color, pal::ink, kOutline);
    box(g, 27, 4, 4, 7, color, pal::ink, kOutline);
}

void coinItem(rt::Graphics& g) {
    disc(g, 0, 0, 20, pal::brass, pal::ink, kOutline);
    disc(g, 0, 0, 14, pal::brassLight, pal::ink, kOutline);
    text(g, "1", 0, -9.92, 16, pal::woodDark, true, 1);
}

}  // namespace

// Item numbers are not piece numbers: items 1, 3, 4 and 5 are papers 1 to 4, because 2 is the
// brass key. Keep every picture centred on (0, 0), since callers scale and place it from there.
void item(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
            paperItem(g, 1);
            break;
        case 3:
            paperItem(g, 2);
            break;
        case 4:
            paperItem(g, 3);
            break;
        case 5:
            paperItem(g, 4);
            break;
        case 2:
            keyItem(g, pal::brass);
            break;
        case 6:  // book
            box(g, -22, -28, 44, 56, 0x8E2B2B, pal::ink, kOutline, 3);
            box(g, -16, -28, 4, 56, 0x5E1A1A, pal::ink, kOutline);
            text(g, "B", 4, -13.64, 22, pal::brassLight, true, 1);
            break;
        case 7:  // remote
            box(g, -11, -30, 22, 60, 0x2A2A2E, pal::ink, kOutline, 6);
            disc(g, 0, -18, 5, pal::red, pal::ink, kOutline);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c)
                    disc(g, -5.0 + c * 10, -4.0 + r * 10, 3, pal::stone, pal::ink, kOutline);
            break;
        case 8:  // wire, whole
            // The whole wire has plugs at both ends, while the cut one, item 20, shows bare ends
            // instead. They share the blue of the wire clip, so the item is recognised as the same
            // thing.
            line(g, {{-26, 10}, {-14, -14}, {0, 12}, {12, -14}, {24, 8}}, 0x2F5FA8, 5);
            box(g, 20, 2, 12, 12, pal::stoneDark, pal::ink, kOutline, 2);
            box(g, -32, 4, 10, 10, pal::stoneDark, pal::ink, kOutline, 2);
            break;
        case 9:  // cutter
            poly(g, {{-4, -4}, {-28, -22}, {-22, -28}, {2, -8}}, pal::stone, pal::ink, kOutline);
            poly(g, {{4, -4}, {28, -22}, {22, -28}, {-2, -8}}, pal::stone, pal::ink, kOutline);
            line(g, {{-3, 0}, {-14, 28}}, pal::red, 7);
            line(g, {{3, 0}, {14, 28}}, pal::red, 7);
            disc(g, 0, -3, 4, pal::stoneDark, pal::ink, kOutline);
            break;
        case 10:  // harddisk, closed
            box(g, -24, -30, 48, 60, 0x8C9199, pal::ink, kOutline, 4);
            disc(g, 0, -4, 14, 0xB8BCC4, pal::ink, kOutline);
            // The four screws sit near the corners as they do in the harddisk clip, which tells
            // this closed state apart from item 21, the bare platter.
            for (auto [cx, cy] : {std::pair{-18.0, -24.0}, {18, -24}, {-18, 24}, {18, 24}})
                disc(g, cx, cy, 2.5, pal::ink, pal::ink, kOutline);
            break;
        case 11:  // screwdriver
            box(g, -30, -7, 26, 14, pal::red, pal::ink, kOutline, 5);
            box(g, -4, -3, 30, 6, pal::stone, pal::ink, kOutline);
            poly(g, {{26, -3}, {32, 0}, {26, 3}}, pal::stoneDark, pal::ink, kOutline);
            break;
        case 12:  // phone
            box(g, -16, -30, 32, 60, 0x222228, pal::ink, kOutline, 6);
            box(g, -12, -24, 24, 42, 0x4FA3D5, pal::ink, kOutline, 2);
            disc(g, 0, 24, 3, pal::stone, pal::ink, kOutline);
            break;
        // The four coins are separate items with one shared picture, so they can be told apart by
        // number but not by sight.
        case 13:
        case 14:
        case 15:
        case 16:
            coinItem(g);
            break;
        case 17:  // piggy bank
            disc(g, 0, 2, 24, 0xF2A7B8, pal::ink, kOutline);
            disc(g, 22, 0, 9, 0xF2A7B8, pal::ink, kOutline);
            disc(g, -10, -14, 3, pal::ink, pal::ink, kOutline);
            box(g, -6, -24, 14, 4, pal::ink, pal::ink, kOutline, 1);
            box(g, -16, 20, 8, 10, 0xE08A9E, pal::ink, kOutline);
            box(g, 8, 20, 8, 10, 0xE08A9E, pal::ink, kOutline);
            break;
        case 18:  // laptop
            box(g, -26, -24, 52, 34, 0x3A3F47, pal::ink, kOutline, 3);
            box(g, -21, -19, 42, 24, 0x4FA3D5, pal::ink, kOutline);
            poly(g, {{-30, 12}, {30, 12}, {34, 22}, {-34, 22}}, 0x8C9199, pal::ink, kOutline);
            break;
        case 19:  // cycle key
            // The same key shape as item 2 in steel grey; the red tag below the head is a second
            // mark, so the two keys differ by more than colour.
            keyItem(g, 0xC9CED6);
            box(g, -34, 10, 18, 14, pal::red, pal::ink, kOutline, 3);
            break;
        case 20:  // wire, cut in two
            line(g, {{-28, 6}, {-18, -12}, {-6, 8}}, 0x2F5FA8, 5);
            line(g, {{6, -8}, {16, 12}, {28, -6}}, 0x2F5FA8, 5);
            line(g, {{-6, 8}, {-2, 10}}, 0xD98A2B, 3);
            line(g, {{6, -8}, {2, -10}}, 0xD98A2B, 3);
            break;
        case 21:  // harddisk, opened: its platter
            disc(g, 0, 0, 26, 0xD7DCE4, pal::ink, kOutline);
            disc(g, 0, 0, 8, 0x8C9199, pal::ink, kOutline);
            line(g, {{20, -20}, {4, -4}}, pal::stoneDark, 4);
            break;
        case 22:  // access card
            box(g, -30, -19, 60, 38, 0x2E6FD1, pal::ink, kOutline, 5);
            box(g, -24, -10, 14, 12, pal::brassLight, pal::ink, kOutline, 2);
            text(g, "ACCESS", 8, 2.42, 9, pal::white, true, 1);
            break;
        // A number without a picture, such as 0 or 23, still draws a plain grey disc, so a wrong
        // number shows up in the game instead of an empty spot.
        default:
            disc(g, 0, 0, 20, pal::stone, pal::ink, kOutline);
            break;
    }
}

artkit::draw::Drawing itemPicture(int n) {
    // The lambda copies n, so the drawing may be kept and run after this call has returned.
    // Nothing is painted until it is given a Graphics.
    return [n](rt::Graphics& g) { item(n, g); };
}

}  // namespace kestavel::art
