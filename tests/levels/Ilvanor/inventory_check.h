#pragma once
// The inventory bar's invariants, checked against the controller itself.
#include <gtest/gtest.h>

#include <string>

#include "classbased/game_mc.h"

namespace ilvanor_test {

// Occupied slots are 1..k without a gap; a free slot is hidden; an occupied slot holding n
// shows frame n with strName "i"+n and is shown, unless its item is open in an item view or
// the knife is in use (hidden while its target plays, input off).
inline std::string inventoryFault(classbased::GameMc& g) {
    bool freeSeen = false;
    const std::string label = g.currentLabel();
    for (int n = 1; n <= classbased::GameMc::kSlots; ++n) {
        classbased::Containermc* s = g.slot(n);
        if (!s) return "no slot " + std::to_string(n);
        const std::string at = "slot " + std::to_string(n) + ": ";
        if (!g.placed[n]) {
            freeSeen = true;
            if (s->visible()) return at + "free but shown";
            continue;
        }
        if (freeSeen) return at + "occupied after a free slot";
        if (s->strName != "i" + std::to_string(s->currentFrame()))
            return at + "shows frame " + std::to_string(s->currentFrame()) + " but holds " +
                   s->strName;
        if (!s->visible()) {
            bool open = g.lastobj == s->name() && label.rfind("iner", 0) == 0;
            bool knife = s->currentFrame() == 6 && !g.data().inputOn();
            if (!open && !knife) return at + "occupied but hidden (" + s->strName + ")";
        }
    }
    return {};
}

}  // namespace ilvanor_test
