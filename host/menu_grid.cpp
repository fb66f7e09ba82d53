// The level grid: the strip of icons, eight to a page, and the arrows that slide it.
#include <algorithm>

#include "menu_root.h"
#include "picture_load.h"
#include "product_list.h"
#include "rt/runtime.h"
#include "rt/tween.h"

namespace host {

// Sets the layout numbers for a visit and must run before Menu_fun uses them. Four icons of 130
// with three gaps of 10 take 550, so startX = (800 - 550) / 2 = 125. PanelPos isn't reset here,
// because it carries the last page over from earlier visits.
void MenuRoot::enterGrid() {
    leng = 8;
    row = leng / 2;
    colm = 2;
    gapWidth = 10;
    gapHeight = 20;
    totWidth = 800;
    iconWidth = 130;
    iconHeight = 160;
    startX = (totWidth - (row * iconWidth + gapWidth * (row - 1))) / 2;
    startY = 90;
    pageLeng = 0;
    pageWidth = 0;
    isMoving = false;
    shownFirst_ = shownLast_ = 0;
}

// Gives null when the panel or its strip isn't on the current page, so callers test the result.
rt::Container* MenuRoot::strip() {
    auto* panel = child<rt::Container>("PanelMc");
    return panel ? panel->child<rt::Container>("Cont") : nullptr;
}

// A dimmed arrow also stops taking the mouse, for itself and its children.
void MenuRoot::dim(const char* arrow, bool dimmed) {
    auto* b = child<rt::Container>(arrow);
    if (!b) return;
    b->setAlpha(dimmed ? 0.3 : 1);
    b->setMouseEnabled(!dimmed);
    b->setMouseChildren(!dimmed);
}

void MenuRoot::Menu_fun() {
    rt::Container* cont = strip();
    if (!cont) return;
    int c = 0, l = 0, k = 0;
    std::vector<ProductRow> rows;
    if (Globals_.ProductXML) rows = productRows(*Globals_.ProductXML);
    for (const ProductRow& r : rows) {
        ++k;
        // Index of the page that row k falls on, and after the loop that of the last page: row 8
        // gives 15 / 8 - 1 = 0, row 9 gives 16 / 8 - 1 = 1. Row 9 then starts a new page at x =
        // 125 + 800 = 925.
        pageLeng = (k + leng - 1) / leng - 1;
        auto icon = rt::make<LevelIcon>();
        icon->setVisible(false);  // until showNearPages finds its page near the shown one
        cont->addChild(icon);
        icon->setX((iconWidth + gapWidth) * c + startX + totWidth * pageLeng);
        icon->setY((iconHeight + gapHeight) * l + startY);
        icon->title_txt().setText(r.Title);
        icon->thumbPath = r.Thumb;
        icon->title_txt().setMouseEnabled(false);
        IconButton& btn = icon->Btn();
        btn.pathPak = r.pathPak;
        btn.setHandCursor(true);
        btn.addEventListener(rt::ev::mouseDown, "GotoLevel_fun",
                             [this](rt::Event& e) { GotoLevel_fun(e); });
        if (++c == row) {
            c = 0;
            if (++l == colm) l = 0;
        }
    }
    // The leftmost strip position: 17 rows end on page 2, giving -1600. With no rows or a single
    // page it is 0, and both tests below dim their arrow.
    pageWidth = -totWidth * pageLeng;
    cont->setX(Globals_.PanelPos);
    if (auto* b = getChildByName("left_btn"))
        b->addEventListener(rt::ev::mouseDown, "left_fun", [this](rt::Event& e) { left_fun(e); });
    if (auto* b = getChildByName("right_btn"))
        b->addEventListener(rt::ev::mouseDown, "right_fun", [this](rt::Event& e) { right_fun(e); });
    if (auto* b = getChildByName("home_btn"))
        b->addEventListener(rt::ev::mouseDown, "home_fun", [this](rt::Event& e) { home_fun(e); });
    // left_btn moves the strip left, towards later pages, so it is the one dimmed on the last
    // page.
    if (Globals_.PanelPos <= pageWidth) {
        Globals_.PanelPos = pageWidth;
        dim("left_btn", true);
    }
    if (Globals_.PanelPos >= 0) {
        Globals_.PanelPos = 0;
        dim("right_btn", true);
    }
    showNearPages();
}

// Only the page the strip stands on or slides to and its neighbours are shown and have their
// pictures loaded: a list of thousands of rows must not draw, hit-test or decode thousands of
// icons that lie off the stage.
void MenuRoot::showNearPages() {
    rt::Container* cont = strip();
    if (!cont || totWidth <= 0 || leng <= 0) return;
    // Uses the position the strip is heading for, not where it is now. At -1600 the page is 2 and
    // the window holds icons 8 to 31, cut off at the number of children; on page 0 it starts at 0.
    const int page = -Globals_.PanelPos / totWidth;
    const int first = std::max(0, (page - 1) * leng);
    const int last = std::min(cont->numChildren(), (page + 2) * leng);
    // Icons are shown in one window of pages at a time: hide those of the last window.
    for (int i = shownFirst_; i < std::min(shownLast_, cont->numChildren()); ++i)
        if (i < first || i >= last) cont->getChildAt(i)->setVisible(false);
    shownFirst_ = first;
    shownLast_ = last;
    for (int i = first; i < last; ++i) {
        auto* icon = dynamic_cast<LevelIcon*>(cont->getChildAt(i));
        if (!icon) continue;
        icon->setVisible(true);
        if (icon->pictureAsked) continue;
        // Set before the load starts and not cleared here, so coming back to a page doesn't ask
        // for its picture again.
        icon->pictureAsked = true;
        LoadObj_fun(std::static_pointer_cast<LevelIcon>(icon->shared_from_this()), icon->thumbPath,
                    GetLevel_Icon_fun);
    }
}

void MenuRoot::left_fun(rt::Event&) {
    // Ignored while a slide runs, so PanelPos stays a whole number of pages, and on the last page.
    if (isMoving || Globals_.PanelPos == pageWidth) return;
    Globals_.PanelPos -= totWidth;
    if (Globals_.PanelPos <= pageWidth) {
        Globals_.PanelPos = pageWidth;
        dim("left_btn", true);
    }
    dim("right_btn", false);
    // Runs before the slide. The window includes both neighbours of the target, so the page being
    // left stays visible while it moves out.
    showNearPages();
    slideStrip();
}

void MenuRoot::right_fun(rt::Event&) {
    if (isMoving || Globals_.PanelPos == 0) return;
    Globals_.PanelPos += totWidth;
    if (Globals_.PanelPos >= 0) {
        Globals_.PanelPos = 0;
        dim("right_btn", true);
    }
    dim("left_btn", false);
    showNearPages();
    slideStrip();
}

void MenuRoot::slideStrip() {
    rt::Container* cont = strip();
    if (!cont) return;
    // Blocks the arrows, the icons and the home button until onEnd_fun clears it.
    isMoving = true;
    const bool started = rt::tweenTo(
        cont, {.seconds = 0.8,
               .to = {{rt::TweenProp::X, double(Globals_.PanelPos)}, {rt::TweenProp::Y, 0.0}},
               .onComplete = [this] { onEnd_fun(); }});
    // Without a running tween no completion would come and isMoving would stay set, locking the
    // page, so the strip jumps to its place and the end is reported here.
    if (!started) {
        cont->setPosition(Globals_.PanelPos, 0);
        onEnd_fun();
    }
}

void MenuRoot::onEnd_fun() {
    isMoving = false;
}

void MenuRoot::home_fun(rt::Event&) {
    if (!isMoving) gotoAndStop("start");
}

}  // namespace host
