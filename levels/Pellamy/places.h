#pragma once
// Where things stand in Pellamy's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include <algorithm>

#include "rt/geom.h"

namespace pellamy::places {

// --- hotspots: the rooms' objects that open a close-up ---
struct Spot {
    int zoom;
    int room;
    rt::Rect area;
    const char* caption;
};
inline constexpr Spot kSpots[] = {
    // main1, the classroom
    {6, 1, {80, 30, 120, 150}, "Bookshelf"},
    {5, 1, {215, 30, 180, 110}, "Board"},
    {7, 1, {410, 30, 120, 110}, "Window"},
    {24, 1, {545, 40, 85, 100}, "Plant"},
    {2, 1, {80, 230, 120, 130}, "Cabinet"},
    {1, 1, {215, 240, 170, 110}, "Desk"},
    {3, 1, {400, 160, 80, 190}, "Easel"},
    {4, 1, {495, 270, 90, 80}, "Bench"},
    {14, 1, {592, 300, 44, 60}, "Bin"},
    // main2, the laboratory
    {16, 2, {90, 50, 170, 220}, "Fume cupboard"},
    {19, 2, {300, 40, 200, 110}, "Shelf"},
    {21, 2, {290, 220, 260, 130}, "Lab table"},
    // main3, the office
    {18, 3, {90, 40, 150, 100}, "Shelf"},
    {23, 3, {290, 40, 180, 110}, "Pencil rack"},
    {11, 3, {90, 200, 130, 150}, "Safe"},
    {10, 3, {250, 230, 190, 120}, "Desk"},
    {12, 3, {480, 160, 110, 190}, "Filing cabinet"},
    // main4, the store room
    {8, 4, {90, 40, 140, 100}, "Shelf"},
    {20, 4, {255, 40, 130, 160}, "Poster"},
    {17, 4, {420, 40, 110, 200}, "Cupboard"},
    {9, 4, {90, 250, 130, 100}, "Chest"},
    {13, 4, {245, 260, 120, 90}, "Crate"},
    {15, 4, {395, 265, 190, 85}, "Water basin"},
    // main5, the hall
    {22, 5, {110, 200, 170, 150}, "Paper box"},
    {25, 5, {390, 50, 170, 300}, "Door"},
};

inline constexpr const Spot* spot(int zoom) {
    for (const auto& s : kSpots)
        if (s.zoom == zoom) return &s;
    return nullptr;
}

// A close-up shows its room's object enlarged, keeping its shape, around the scene's middle.
inline rt::Rect closeUpArea(int zoom) {
    const Spot* s = spot(zoom);
    if (!s) return {153, 40, 400, 320};
    double k = std::min(520 / s->area.width, 270 / s->area.height);
    double w = s->area.width * k, h = s->area.height * k;
    return {353 - w / 2, 205 - h / 2, w, h};
}

// A point of a close-up's object, given in fractions of its area.
inline rt::Point at(int zoom, double u, double v) {
    rt::Rect r = closeUpArea(zoom);
    return {r.x + u * r.width, r.y + v * r.height};
}

// Close-ups and views: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 200;

// --- locks: a panel of wheels, 50 x 84 each, `pitch` apart ---
inline constexpr double kWheelW = 50, kPanelTop = 110, kPanelH = 160;
inline rt::Rect lockPanel(int wheels, double pitch) {
    double w = wheels * pitch - (pitch - kWheelW) + 60;
    return {midX - w / 2, kPanelTop, w, kPanelH};
}
inline rt::Point wheelAt(int wheels, double pitch, int i) {
    rt::Rect p = lockPanel(wheels, pitch);
    return {p.x + 30 + i * pitch, p.y + 48};
}

// A piece of an object, in fractions of the area it is drawn in (room or close-up).
struct Piece {
    double u, v, w, h;
    constexpr rt::Rect in(const rt::Rect& r) const {
        return {r.x + u * r.width, r.y + v * r.height, w * r.width, h * r.height};
    }
};
// The door of a locked object, where its opened lock shows the inside and the reward: the
// cabinet (lock 1), the fume cupboard's red door (lock 2), the chest (lock 3), the safe (lock 4).
inline constexpr Piece lockDoor(int zoom) {
    switch (zoom) {
        case 2:
            return {0.1, 0.1, 0.8, 0.8};
        case 16:
            return {0.164, 0.618, 0.672, 0.304};
        case 9:
            return {0.08, 0.38, 0.84, 0.54};
        default:  // 11
            return {0.08, 0.08, 0.84, 0.84};
    }
}
inline rt::Rect lockInside(int zoom) {
    return lockDoor(zoom).in(closeUpArea(zoom));
}

// --- boards: where part k (from 1) stands ---
// A symbol paper's place on the board holds the whole placed paper.
inline constexpr double kSymbolPlaceW = 82, kSymbolPlaceH = 100;
inline rt::Point symbolSlot(int k) {
    return at(5, 0.1 + (k - 1) * 0.21 + 0.085, 0.5);
}
inline rt::Point paperSlot(int k) {
    return at(22, 0.18 + (k - 1) * 0.23 + 0.09, 0.12);
}
inline rt::Point pencilHole(int k) {
    return at(23, 0.15 + (k - 1) * 0.27 + 0.09, 0.5);
}

// --- views ---
inline constexpr rt::Rect kBlackboard{143, 80, 420, 250};
inline constexpr rt::Point kVessel{400, 235};
inline constexpr rt::Point kKeyBox{353, 230};
inline constexpr rt::Rect kBoxOne{213, 150, 280, 170};
inline constexpr rt::Rect kPencilCase{153, 170, 400, 110};
// The pencil box's lid slides this far right and stays inside the view's frame.
inline constexpr double kPencilLidSlide = 0.4;
// What the open pencil box offers lies in the part the lid has left.
inline constexpr rt::Point kPencilCaseOpen{kPencilCase.x + kPencilCase.width * 0.22,
                                           kPencilCase.y + kPencilCase.height / 2};
// The blue acid, once made, stands right of the beaker, clear of the recipe card.
inline constexpr rt::Point kBlueAcid{kVessel.x + 170, kVessel.y + 50};

}  // namespace pellamy::places
