/*
 * Loads a level icon's picture and reports through a callback, then fits the finished picture into
 * the icon. LoadObj_fun stores the loader in the icon, so the two live together, and its listeners
 * hold both weakly. GetLevel_Icon_fun has the callback's signature and acts on the final report,
 * the one with a picture and 100.
 */
#include "picture_load.h"

#include <cmath>
#include <exception>

#include "load_percent.h"
#include "rt/trace.h"

namespace host {

namespace {
// Removal goes by the names used in LoadObj_fun, so the two must be changed together. Completion,
// error and a throwing load all come through here, which keeps a finished load from reporting
// again.
void disarm(rt::PictureLoader& loader) {
    loader.removeEventListener(rt::ev::progress, "LoadObj_progress");
    loader.removeEventListener(rt::ev::complete, "LoadObj_complete");
    loader.removeEventListener(rt::ev::ioError, "LoadObj_ioError");
}
}  // namespace

void LoadObj_fun(const std::shared_ptr<LevelIcon>& icon, const std::string& path,
                 IconPictureCallback callback) {
    auto loader = std::make_shared<rt::PictureLoader>();
    // Without this the loader would die when the function returns. A strong icon pointer in the
    // listeners would close a circle from icon to loader and back.
    icon->pictureLoader = loader;
    std::weak_ptr<LevelIcon> weakIcon = icon;
    std::weak_ptr<rt::PictureLoader> weakLoader = loader;

    loader->addEventListener(rt::ev::progress, "LoadObj_progress",
                             [weakIcon, callback](rt::Event& e) {
                                 auto target = weakIcon.lock();
                                 if (!target) return;
                                 const int p = loadPercent(e.bytesLoaded, e.bytesTotal);
                                 // Events that come to the same percentage are dropped: two that
                                 // both work out at 41 give one callback.
                                 if (p == target->perc) return;
                                 target->perc = p;
                                 callback(*target, nullptr, p);
                             });
    loader->addEventListener(rt::ev::complete, "LoadObj_complete",
                             [weakIcon, weakLoader, callback](rt::Event&) {
                                 auto target = weakIcon.lock();
                                 auto pictures = weakLoader.lock();
                                 if (!target || !pictures) return;
                                 disarm(*pictures);
                                 // The callback may start another load for this icon, so the
                                 // loader is released afterwards only if the icon still holds this
                                 // same one.
                                 callback(*target, pictures->content(), 100);
                                 // The loader holds the picture as decoded: let it go.
                                 if (target->pictureLoader == pictures)
                                     target->pictureLoader.reset();
                             });
    loader->addEventListener(rt::ev::ioError, "LoadObj_ioError",
                             [weakIcon, weakLoader, callback](rt::Event&) {
                                 auto target = weakIcon.lock();
                                 // The loader is disarmed even when the icon is already gone; the
                                 // report needs the icon.
                                 if (auto pictures = weakLoader.lock()) disarm(*pictures);
                                 if (target) callback(*target, nullptr, 0);
                             });
    try {
        loader->load(path);
    } catch (const std::exception& e) {
        // Here the failure is reported before LoadObj_fun returns, so callers must be ready for
        // the callback during the call.
        rt::trace(std::string("icon picture: ") + e.what());
        disarm(*loader);
        callback(*icon, nullptr, 0);
    }
}

void GetLevel_Icon_fun(LevelIcon& icon, std::shared_ptr<rt::Bitmap> picture, int percent) {
    if (percent <= 0 || !picture || percent < 100) return;
    // Only the icon-sized picture is kept, however large the file's was.
    const int w = int(std::lround(icon.Bg().width())), h = int(std::lround(icon.Bg().height()));
    // If there is no scaled copy, the picture keeps its full data and the sizes set below still
    // fit it.
    if (picture->data())
        if (auto small = picture->data()->scaled(w, h)) picture->setData(std::move(small));
    icon.Mc().addChild(picture);
    // Width and height are set separately, so proportions may change. It also makes up for the
    // rounding of w and h to whole pixels.
    picture->setWidth(icon.Bg().width());
    picture->setHeight(icon.Bg().height());
    picture->setPosition(0, 0);
}

}  // namespace host
