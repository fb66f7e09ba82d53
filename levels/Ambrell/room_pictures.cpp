// What the rooms show of their close-ups: each box, note, lock, the cabinet and the fire as far
// as the level's flags have come, drawn in the box of the hotspot that opens it.
#include <functional>

#include <timeline/placed.h>
#include <timeline/state_picture.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace ambrell::clips {

using namespace timeline;

namespace {

// Indexed by button number from 1, so h[15] is the fireplace. It lives at namespace scope, which
// lets the drawing lambdas below use it without capturing it.
const auto& h = places::hotspot;

// Turns one drawing with an open or closed argument into the two pictures of a row. Both lambdas
// hold their own copy of draw, as they outlive this call. The position is (0, 0) because the
// drawings already use room coordinates.
Placed<StatePictureRow> shows(const char* page, std::string name, std::string flag,
                              std::function<void(rt::Graphics&, bool)> draw) {
    return {.on = page,
            .at = {0, 0},
            .row = {.name = std::move(name),
                    .flags = {std::move(flag)},
                    .before = [draw](rt::Graphics& g) { draw(g, false); },
                    .after = [draw](rt::Graphics& g) { draw(g, true); }}};
}

// A box in the hotspot btn's box, or standing on the table's left there.
Placed<StatePictureRow> chest(const char* page, int btn, const char* box, uint32_t color,
                              std::string tag, bool onTable = false) {
    rt::Rect r = h[btn];
    // Makes room for the note beside the chest and lifts it onto the table. For btn5 the box
    // becomes (320, 150, 120, 140), so the chest's body ends at y 285, just above the table top at
    // 286.
    if (onTable) r = {r.x, r.y - 30, 120, r.height};
    // "box1" gives the clip name room_box1 and the flag box1_open, which the opener of that name
    // sets in clips.cpp.
    return shows(page, std::string("room_") + box, std::string(box) + "_open",
                 [r, color, tag = std::move(tag)](rt::Graphics& g, bool open) {
                     art::roomChest(g, r, color, tag, open);
                 });
}

Placed<StatePictureRow> note(const char* page, int n, double x, double y) {
    // Must build the same name as piece() in clips.cpp, since s1_open is the flag that both share.
    const std::string s = "s" + std::to_string(n);
    return shows(page, "room_" + s, s + "_open",
                 [x, y](rt::Graphics& g, bool open) { art::roomNote(g, x, y, open); });
}

Placed<StatePictureRow> lock(const char* page, int btn, std::string solved, uint32_t color,
                             int wheels) {
    // The clip is named after the button, not the lock: room_lock6 shows the red lock, whose flag
    // is clue3_apply.
    return shows(page, "room_lock" + std::to_string(btn), std::move(solved),
                 [btn, color, wheels](rt::Graphics& g, bool open) {
                     art::roomLock(g, h[btn], color, wheels, open);
                 });
}

}  // namespace

// Note positions are offsets within the hotspot: for btn5 the note stands at (445, 250) and
// reaches down to y 282, close to the table top. The orange lock watches clues1_apply alone, which
// is enough because its row lists all four "_apply" flags as solved together.
void placeRoomPictures(LevelTimeline& lt) {
    const std::vector<Placed<StatePictureRow>> rows{
        chest("page1", 1, "box1", 0x8E5B2E, "1"),
        chest("page1", 2, "box2", 0x5C6B73, "2"),
        shows("page1", "room_switches", "clue1_apply",
              [](rt::Graphics& g, bool open) { art::roomSwitchPanel(g, h[3], open); }),
        chest("page2", 4, "box3", 0x8E5B2E, "3"),
        chest("page2", 5, "box4", 0x6B4226, "4", true),
        note("page2", 1, h[5].x + 125, h[5].y + 70),
        lock("page2", 6, "clue3_apply", art::kLock3, 4),
        lock("page3", 7, "clue4_apply", art::kLock4, 4),
        chest("page3", 8, "box5", 0x3D5A80, "5", true),
        note("page3", 2, h[8].x + 125, h[8].y + 70),
        lock("page3", 9, "clue5_apply", art::kLock5, 4),
        lock("page4", 10, "clue6_apply", art::kLock6, 5),
        note("page4", 3, h[11].x + 50, h[11].y + 40),
        lock("page4", 12, "clues1_apply", art::kPieceLock, 4),
        shows("page5", "room_cabinet", "locker_open",
              [](rt::Graphics& g, bool open) { art::roomCabinet(g, h[13], open); }),
        chest("page5", 14, "pink", 0xE68FAC, "", true),
        note("page5", 4, h[14].x + 125, h[14].y + 50),
        shows("page5", "room_fire", "bucket_hitted",
              [](rt::Graphics& g, bool out) { art::roomFireplace(g, h[15], out); }),
    };
    place(lt, rows);
}

}  // namespace ambrell::clips
