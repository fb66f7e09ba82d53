#pragma once
// Checks on a timeline level's item board that hold after any input.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "rt/container.h"
#include "rt/testing/driver.h"

namespace timeline_test {

// Clips of the scene and the item each offers at its final frame.
using RewardList = std::span<const std::pair<const char*, const char*>>;

// A drag never outlives the board, and only the board's items are dragged.
inline void checkDrag(rt::testing::Driver& d, rt::Container* board) {
    rt::DisplayObject* dragged = d.stage().dragged();
    if (!board) {
        ASSERT_EQ(dragged, nullptr) << "a drag outlived the board";
        return;
    }
    if (dragged) {
        ASSERT_EQ(dragged->parent(), board) << "only board items are dragged";
    }
}

// An item offered by a clip of the scene is not on the board as well.
inline void checkRewards(rt::Container& level, rt::Container& board, RewardList rewards) {
    for (auto [container, item] : rewards) {
        auto* c = dynamic_cast<rt::Container*>(level.getChildByName(container));
        auto* reward = c ? c->getChildByName(item) : nullptr;
        if (reward && reward->visible()) {
            EXPECT_FALSE(board.getChildByName(item)->visible())
                << item << " both offered in " << container << " and on the board";
        }
    }
}

}  // namespace timeline_test
