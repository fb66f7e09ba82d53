#pragma once
// ZoomHotspot: one clip class for every `btnN`; a click opens the close-up "zN".
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <rt/geom.h>

#include "timeline/placed.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class ZoomHotspot;

struct HotspotRow {
    using Role = ZoomHotspot;
    std::string name;  // "btn<N>"
    double width = 0, height = 0;
};

class ZoomHotspot : public RoleClip {
  public:
    explicit ZoomHotspot(const HotspotRow& row);
};

RoleFacts facts(const HotspotRow& row);

// A hot spot: the scene it stands on and its box there.
struct Hotspot {
    const char* scene = "";
    rt::Rect box;
};

inline constexpr rt::Rect kNoBox{};

// A level's hot spots btn1 .. btnN in one table; [n] is the box of btn<n> (the art draws what
// stands there), and no box for a number outside the table.
template <std::size_t N>
struct HotspotTable {
    Hotspot spots[N];
    constexpr const rt::Rect& operator[](std::size_t n) const {
        return n >= 1 && n <= N ? spots[n - 1].box : kNoBox;
    }
};

// Hot spots btn1, btn2 .. in the order given.
std::vector<Placed<HotspotRow>> numberedHotspots(const Hotspot* spots, std::size_t count);
inline std::vector<Placed<HotspotRow>> numberedHotspots(const std::vector<Hotspot>& spots) {
    return numberedHotspots(spots.data(), spots.size());
}
template <std::size_t N>
std::vector<Placed<HotspotRow>> numberedHotspots(const HotspotTable<N>& table) {
    return numberedHotspots(table.spots, N);
}

}  // namespace timeline
