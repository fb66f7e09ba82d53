#pragma once
// `LEVEL_MC`: one icon of the level grid, 130 x 160: picture holder `Mc` over its background
// `Bg`, the caption `title_txt`, and on top the pressable `Btn`, which carries the level's path.
#include <memory>
#include <string>

#include "rt/clip.h"
#include "rt/loaders.h"
#include "rt/text_field.h"

namespace host {

class IconButton : public rt::Clip {
  public:
    IconButton();
    std::string pathPak;
};

class LevelIcon : public rt::Clip {
  public:
    static constexpr double kWidth = 130, kHeight = 160;

    LevelIcon();
    rt::TextField& title_txt() { return *title_; }
    IconButton& Btn() { return *btn_; }
    rt::Clip& Mc() { return *mc_; }
    rt::Clip& Bg() { return *bg_; }

    // Last percentage reported for the picture.
    int perc = 0;
    // The picture's loader, kept while the icon lives.
    std::shared_ptr<rt::PictureLoader> pictureLoader;
    // The row's `Thumb`, loaded once the icon's page comes near the shown one.
    std::string thumbPath;
    bool pictureAsked = false;

  private:
    std::shared_ptr<rt::TextField> title_;
    std::shared_ptr<IconButton> btn_;
    std::shared_ptr<rt::Clip> mc_, bg_;
};

}  // namespace host
