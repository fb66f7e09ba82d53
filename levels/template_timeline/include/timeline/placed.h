#pragma once
// A placed row: a role's row with the scene it stands on and where. One `place` puts any of
// them on the level and hands what the row names (flags, children, labels) to `validate`.
#include <string>
#include <utility>
#include <vector>

#include <rt/geom.h>

#include "timeline/board.h"
#include "timeline/level_timeline.h"
#include "timeline/role_facts.h"

namespace timeline {

// Where a close-up's or an item view's clip stands, centred: the default of a placed row.
inline constexpr rt::Point kClipAt{400, 200};

// A scene label ("z3", "page2"), or a span of frames of the level.
struct Scene {
    Scene(const char* label) : label(label) {}
    Scene(std::string label) : label(std::move(label)) {}
    static Scene frames(int from, int to) {
        Scene s{std::string()};
        s.from = from;
        s.to = to;
        return s;
    }
    std::string label;
    int from = 0, to = 0;
};

template <class Row>
struct Placed {
    Scene on;
    rt::Point at = kClipAt;
    Row row;
};

// The clip a row makes: its role class built from the row.
template <class Row>
rt::DisplayObjectPtr makeRole(const Row& row) {
    return rt::make<typename Row::Role>(row);
}

template <class Row>
void place(LevelTimeline& lt, const Placed<Row>& p) {
    int from = p.on.from, to = p.on.to;
    if (!p.on.label.empty()) from = to = lt.frameFor(p.on.label);
    if (!from) return;
    const std::string& name = p.row.name;
    const bool onAScene = !p.on.label.empty();
    lt.placeRole(
        from, to, name,
        [row = p.row, at = p.at, onAScene] {
            auto clip = makeRole(row);
            // A scene's clip keeps its art on the scene, above the board.
            if (onAScene && clip->layoutRole() == rt::LayoutRole::None)
                clip->setLayoutRole(rt::LayoutRole::Frame,
                                    {-at.x, -at.y, InventoryBoard::kWidth, InventoryBoard::kY});
            return clip;
        },
        p.at, facts(p.row));
}

template <class Row>
void place(LevelTimeline& lt, const std::vector<Placed<Row>>& rows) {
    for (const auto& p : rows) place(lt, p);
}

}  // namespace timeline
