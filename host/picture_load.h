#pragma once
// Loading a level icon's picture, with its percentages reported as they change.
#include <functional>
#include <memory>
#include <string>

#include "level_icon.h"
#include "rt/bitmap.h"

namespace host {

// (icon, picture or null, percent): null with the percentage while loading, the picture with
// 100 on completion, null with 0 when the picture cannot be had.
using IconPictureCallback =
    std::function<void(LevelIcon& icon, std::shared_ptr<rt::Bitmap> picture, int percent)>;

void LoadObj_fun(const std::shared_ptr<LevelIcon>& icon, const std::string& path,
                 IconPictureCallback callback);

// Puts a fully loaded picture into the icon, stretched to its background; other calls do nothing.
void GetLevel_Icon_fun(LevelIcon& icon, std::shared_ptr<rt::Bitmap> picture, int percent);

}  // namespace host
