// The new-game set-up on "main" and Main: every game starts from this state.
#include <rt/runtime.h>
#include <rt/text_field.h>
#include <rt/trace.h>

#include "timeline/level_timeline.h"

namespace timeline {

void LevelTimeline::newGame() {
    timerCount = 0;
    zoom_status = false;
    bg_frame = 1;
    zoom_frame = 1;
    pausevar = false;
    for (auto& [name, frame] : returnFields_) frame = 1;
    flags_.clearAll();  // the close locks close_ban<N> are flags of the level too
    // A drag still held from the last game ends here, so no field keeps an old board item.
    endHeldDrag();
    objarr.clear();
    for (const auto& name : rules_.objarr) {
        if (auto* item = boardItem(name))
            objarr.emplace_back(std::static_pointer_cast<BoardItem>(item->shared_from_this()));
        else
            rt::trace("LevelTimeline: board has no item " + name);
    }
    Main();
    setupSound();
    gotoAndStop("page1");
}

void LevelTimeline::Main() {
    for (auto& ref : objarr) {
        auto item = ref.lock();
        if (!item) continue;
        item->posX = item->x();
        item->posY = item->y();
        item->setVisible(false);
        item->addEventListener(rt::ev::mouseDown, "fun_drag", bind(&LevelTimeline::fun_drag));
    }
    addEventListener(rt::ev::mouseUp, "fun_drop", bind(&LevelTimeline::fun_drop));
    wire("prev", &LevelTimeline::fun_prev, "fun_prev");
    wire("nex", &LevelTimeline::fun_nex, "fun_nex");
    wire("down", &LevelTimeline::fun_down, "fun_down");
    if (auto* txt = child<rt::TextField>("txt")) txt->setText("00:00");
    if (timerInt) rt::clearInterval(timerInt);
    timerInt = rt::setInterval(this, 1000, [this] { timer_fun(); });
}

}  // namespace timeline
