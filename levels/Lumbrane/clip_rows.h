#pragma once
// The rewards a last frame of Lumbrane's clips offers.
#include <string>

#include "classbased/level_rules.h"
#include "classbased/role_clip.h"

namespace lumbrane {

// Item `item` offered as `pt<item>` at (x, y), taken through `takeFun<item>`.
inline classbased::RewardRow reward(int item, const char* flag, double x, double y) {
    return {.item = item,
            .flag = flag,
            .child = classbased::numbered("pt", item),
            .handler = classbased::numbered("takeFun", item),
            .x = x,
            .y = y,
            .scale = 1.4};
}

}  // namespace lumbrane
