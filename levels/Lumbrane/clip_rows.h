#pragma once
// What the clip rows of Lumbrane share: numbered names and the rewards a last frame offers.
#include <string>

#include "classbased/role_clip.h"

namespace lumbrane {

inline std::string num(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Item `item` offered as `pt<item>` at (x, y), taken through `takeFun<item>`.
inline classbased::RewardRow reward(int item, const char* flag, double x, double y) {
    return {.item = item,
            .flag = flag,
            .child = num("pt", item),
            .handler = num("takeFun", item),
            .x = x,
            .y = y,
            .scale = 1.4};
}

}  // namespace lumbrane
