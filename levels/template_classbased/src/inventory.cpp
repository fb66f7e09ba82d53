// The inventory bar: the panel with its strip of 49 slots, scrolling, the fly-in of a
// picked-up item, removal and compaction, the slot records in the store, and hover names.
#include <algorithm>
#include <cmath>
#include <utility>

#include "artkit/palette.h"
#include "classbased/game_mc.h"
#include "classbased/hud.h"
#include "rt/runtime.h"
#include "rt/scrollbar.h"
#include "rt/shape.h"
#include "rt/stage.h"
#include "rt/text_field.h"
#include "rt/trace.h"
#include "rt/tween.h"

namespace classbased {

namespace pal = artkit::palette;

namespace {
constexpr double kPanelLeft = 28, kPanelRight = 122;  // the panel's face, in its own space

rt::Graphics panelFace() {
    rt::Graphics g;
    g.lineStyle();
    g.beginLinearFill({{0, pal::woodDark}, {1, pal::wood}}, kPanelLeft, 0, kPanelRight, 0);
    // The face runs 15 px past the scrolling window above and below, so there is still a backing
    // where the covers begin.
    g.drawRect(kPanelLeft, hud::kViewTop - 15, kPanelRight - kPanelLeft, hud::kView + 30);
    g.endFill();
    return g;
}

// Frames over and under the window of the strip: what scrolls out of view goes under them.
rt::Graphics panelCovers() {
    rt::Graphics g;
    const double top = hud::kViewTop, bottom = hud::kViewTop + hud::kView;
    g.lineStyle();
    g.beginFill(pal::woodDark);
    // Both covers are measured for a panel placed at hud::kPanelY: the upper one starts at scene y
    // 0 and ends at the window's top edge, the lower one starts at its bottom edge and ends at
    // scene y 480.
    g.drawRect(kPanelLeft, -hud::kPanelY, kPanelRight - kPanelLeft, top + hud::kPanelY);
    g.drawRect(kPanelLeft, bottom, kPanelRight - kPanelLeft, 480 - hud::kPanelY - bottom);
    g.endFill();
    g.lineStyle(2, pal::brass);
    g.moveTo(kPanelLeft, top);
    g.lineTo(kPanelRight, top);
    g.moveTo(kPanelLeft, bottom);
    g.lineTo(kPanelRight, bottom);
    g.lineStyle();
    rt::TextCmd t;
    t.text = "ITEMS";
    t.size = 11;
    t.bold = true;
    t.color = pal::brassLight;
    t.align = 1;
    t.x = (kPanelLeft + kPanelRight) / 2 - 8;
    t.y = top - 14;
    g.drawText(t);
    return g;
}

// The strip: an empty place for each slot, 49 in all.
rt::Graphics stripFace() {
    rt::Graphics g;
    const double h = Containermc::kTile / 2;
    g.lineStyle();
    g.beginFill(pal::woodDark, 0.01);
    g.drawRect(hud::kSlotX - 40, hud::kViewTop, 80, GameMc::kSlots * hud::kSlotPitch);
    g.endFill();
    for (int n = 1; n <= GameMc::kSlots; ++n) {
        // Slot n is centred n - 1 pitches below the first, so slot 4 lies three pitches under
        // kSlotFirstY. makeInventoryPanel repeats this formula for the live slots; change both
        // together or items will sit beside their places.
        double y = hud::kSlotFirstY + (n - 1) * hud::kSlotPitch;
        g.lineStyle(1.5, pal::woodLight, 0.8);
        g.beginFill(pal::black, 0.18);
        g.drawRoundRect(hud::kSlotX - h, y - h, 2 * h, 2 * h, 10);
        g.endFill();
    }
    g.lineStyle();
    return g;
}

// A brass chevron on a cover: items lie out of the window on that side.
rt::Graphics moreMark(double cx, double cy, bool down) {
    rt::Graphics g;
    // s mirrors the triangle about cy: pointing down, its base is at cy - 4 and its tip at cy + 5;
    // pointing up, the base is at cy + 4 and the tip at cy - 5.
    const double s = down ? 1 : -1;
    g.lineStyle(1, pal::woodDark);
    g.beginFill(pal::brassLight);
    g.drawPolygon({{cx - 9, cy - 4 * s}, {cx + 9, cy - 4 * s}, {cx, cy + 5 * s}});
    g.endFill();
    g.lineStyle();
    return g;
}

// A chevron players press to page the window toward the items it points at: it looks like a
// button, so it acts as one. The see-through pad lets a press near the small triangle count.
rt::DisplayObjectPtr chevron(const char* name, double cx, double cy, bool down) {
    auto mark = rt::make<rt::Clip>();
    mark->setName(name);
    rt::Graphics pad;
    pad.lineStyle();
    pad.beginFill(pal::black, 0.01);
    pad.drawRect(cx - 20, cy - 10, 40, 20);
    pad.endFill();
    mark->addChild(rt::make<rt::Shape>(pad));
    mark->addChild(rt::make<rt::Shape>(moreMark(cx, cy, down)));
    mark->setHandCursor(true);
    // Stays hidden until the panel's enterFrame listener finds an item out of view on this side.
    mark->setVisible(false);
    mark->setLayoutRole(rt::LayoutRole::Cover);  // stands on the rims
    return mark;
}

// Shows the chevrons while a held item lies above or below the window, so an item that flew
// into a slot out of view is not lost to sight.
void watchOutOfView(rt::Clip& panel) {
    // The listener belongs to the panel, so it holds a plain pointer; an owning one would make the
    // panel keep itself alive.
    auto* raw = &panel;
    panel.addEventListener(rt::ev::enterFrame, "moreItems", [raw](rt::Event&) {
        auto* strip = raw->child<rt::Clip>("mcContainer");
        auto* above = raw->getChildByName("moreAbove");
        auto* below = raw->getChildByName("moreBelow");
        if (!strip || !above || !below) return;
        bool up = false, down = false;
        const double half = Containermc::kTile / 2;
        for (int n = 1; n <= GameMc::kSlots; ++n) {
            auto* s = strip->getChildByName("i" + std::to_string(n));
            if (!s || !s->visible()) continue;
            // Adding the strip's current y puts the slot in panel space. It is read on each frame,
            // so the chevrons follow the strip while its scroll tween is still running.
            double y = strip->y() + s->y();
            // The extra pixel on both sides keeps a tile that merely touches the rim, or is off by
            // rounding, from counting as out of view.
            up = up || y - half < hud::kViewTop - 1;
            down = down || y + half > hud::kViewTop + hud::kView + 1;
        }
        if (above->visible() != up) above->setVisible(up);
        if (below->visible() != down) below->setVisible(down);
    });
}
}  // namespace

// Children are added back to front: face, strip, covers, chevrons. The covers must come after the
// strip to hide slots scrolled out of the window, and the chevrons after the covers they stand on.
// The names given here (mcContainer, i1 to i49, moreAbove, moreBelow) are the keys by which the
// other methods find these parts.
rt::DisplayObjectPtr makeInventoryPanel(std::shared_ptr<const ItemPictures> pictures) {
    auto panel = rt::make<rt::Clip>();
    panel->addChild(rt::make<rt::Shape>(panelFace()));
    auto strip = rt::make<rt::Clip>();
    strip->setName("mcContainer");
    strip->addChild(rt::make<rt::Shape>(stripFace()));
    for (int n = 1; n <= GameMc::kSlots; ++n) {
        auto s = rt::make<Containermc>(pictures);
        s->setName("i" + std::to_string(n));
        s->setPosition(hud::kSlotX, hud::kSlotFirstY + (n - 1) * hud::kSlotPitch);
        s->setVisible(false);
        strip->addChild(s);
    }
    panel->addChild(strip);
    auto covers = rt::make<rt::Shape>(panelCovers());
    covers->setLayoutRole(rt::LayoutRole::Cover);  // the window's rims hide what scrolls out
    panel->addChild(covers);
    const double mid = (kPanelLeft + kPanelRight) / 2;
    panel->addChild(chevron("moreAbove", kPanelRight - 22, hud::kViewTop - 7, false));
    panel->addChild(chevron("moreBelow", mid, hud::kViewTop + hud::kView + 8, true));
    watchOutOfView(*panel);
    return panel;
}

void drawHudBar(rt::Graphics& g) {
    g.lineStyle();
    g.beginLinearFill({{0, pal::tealDark}, {1, 0x0B262B}}, 0, hud::kBarY, 0, 480);
    g.drawRect(0, hud::kBarY, hud::kSceneW, 480 - hud::kBarY);
    g.endFill();
    g.lineStyle(2, pal::brass);
    g.moveTo(0, hud::kBarY);
    g.lineTo(hud::kSceneW, hud::kBarY);
    g.lineStyle();
}

// Null when the panel or its strip is absent; slot() and update() rely on that instead of checking
// the panel themselves.
rt::Clip* GameMc::mcContainer() const {
    auto* panel = dynamic_cast<rt::Container*>(getChildByName("mcContent"));
    return panel ? panel->child<rt::Clip>("mcContainer") : nullptr;
}

// Slots count from 1. Any other number gives null, so the 0 that checkEmpyplace returns for a full
// bar can be passed straight in.
Containermc* GameMc::slot(int n) const {
    if (n < 1 || n > kSlots) return nullptr;
    rt::Clip* strip = mcContainer();
    return strip ? strip->child<Containermc>("i" + std::to_string(n)) : nullptr;
}

// --- scrolling ---

void GameMc::scrollbarinit() {
    auto* bar = child<rt::ScrollBar>("mcScrollbar");
    if (!bar) return;
    bar->onScroll([this](double ratio) { update(ratio); });
    auto* panel = child<rt::Container>("mcContent");
    if (!panel) return;
    // The bar's position is a ratio of the scrollable range, so one window's height divided by
    // that range is the step that moves the strip by exactly one window. If the strip were 1000
    // high and the window 200, a step would be 200 / 800 = 0.25.
    const double page = hud::kView / (GameMc::kSlots * hud::kSlotPitch - hud::kView);
    for (auto [name, step] : {std::pair{"moreAbove", -page}, std::pair{"moreBelow", page}}) {
        auto* mark = panel->getChildByName(name);
        if (!mark) continue;
        mark->addEventListener(rt::ev::click, "pageItems", [this, bar, step](rt::Event&) {
            // Clamping makes a page near either end stop at the end instead of scrolling past the
            // first or last slot.
            double ratio = std::clamp(bar->position() + step, 0.0, 1.0);
            bar->setPosition(ratio);
            update(ratio);
        });
    }
}

void GameMc::update(double ratio) {
    rt::Clip* strip = mcContainer();
    if (!strip) return;
    // The strip's own height: its face spans all 49 places, whatever a dragged slot does.
    double range = GameMc::kSlots * hud::kSlotPitch - hud::kView;
    // Rounds to a whole pixel and negates, since scrolling down moves the strip up: a range of 801
    // at ratio 0.5 gives floor(401.0) = 401, so y is -401.
    double y = 0 - std::floor(range * ratio + 0.5);
    // nums holds where the strip will come to rest, not where the half-second tween has it now;
    // clickFunction aims the flying item with it.
    nums = y;
    rt::tweenTo(strip, {.seconds = 0.5, .to = {{rt::TweenProp::Y, y}}, .ease = "easeOutExpo"});
}

// --- fly-in ---

int GameMc::checkEmpyplace() const {
    // The lowest free slot wins. The level's own item count limits the search, capped at kSlots so
    // that placed is not read past the last slot.
    for (int n = 1; n <= std::min(inventaryitemcount, kSlots); ++n)
        if (!placed[n]) return n;
    return 0;
}

bool GameMc::clickFunction(int item, const std::string& flag) {
    int s = checkEmpyplace();
    Containermc* target = slot(s);
    auto* panel = getChildByName("mcContent");
    if (s == 0 || !target || !panel) {
        // Nothing flies: the item stays where it is offered and input stays on.
        rt::trace("clickFunction: no free inventory slot for item " + std::to_string(item) +
                  "; it stays where it is");
        return false;
    }
    // Input stays off for the whole flight and the pop-up that follows; OncompleteFunction1 turns
    // it on again. The slot is marked as taken only on landing, so a second pick-up during the
    // flight would be given the same slot.
    data_->enablefalse();
    auto flying = rt::make<TweenMc>(pictures_);
    flying->gotoAndStop(item);
    rt::Point at{hud::kSceneW / 2, hud::kSceneH / 2};
    // The flight starts under the pointer, converted to this clip's space because the flying clip
    // becomes its child. Without a stage it starts from the middle of the scene.
    if (rt::Stage* st = stage()) at = globalToLocal(st->pointer());
    flying->setPosition(at.x, at.y);
    addChild(flying);
    double tx = panel->x() + 70;
    // The target's y is relative to the strip, so the strip's resting offset is added. For nums =
    // -200 and a slot at y 500, the flight ends at 370.
    double ty = nums + target->y() + 70;
    rt::Clip* raw = flying.get();
    rt::Ref<rt::Clip> ref(flying);
    rt::tweenTo(raw, {.seconds = 0.5,
                      .to = {{rt::TweenProp::X, tx},
                             {rt::TweenProp::Y, ty},
                             {rt::TweenProp::ScaleX, 0.5},
                             {rt::TweenProp::ScaleY, 0.5}},
                      .ease = "easeOutQuad",
                      .onComplete = [this, s, item, ref, flag] {
                          OncompleteFunction(s, item, ref.get(), flag);
                      }});
    return true;
}

// Runs when the flight lands: it fills slot s, saves its record, sets the pick-up's flag and
// removes the flying clip.
void GameMc::OncompleteFunction(int s, int item, rt::Clip* flying, const std::string& flag) {
    Containermc* target = slot(s);
    if (!target) return;
    placed[s] = true;
    target->gotoAndStop(item);
    target->setVisible(true);
    // The slot grows from nothing to full size as the flying clip disappears, and the end of this
    // short tween gives input back.
    target->setScale(0);
    rt::tweenTo(target, {.seconds = 0.2,
                         .to = {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}},
                         .ease = "easeOutBack",
                         .onComplete = [this] { OncompleteFunction1(); }});
    std::string itemId = "i" + std::to_string(item);
    // A record holds, in order: occupied, visible, frame, item id. Item 5 landing in slot 3 is
    // stored under inven3 as true, true, 5, i5. The id i5 names the item, while the slot clip
    // itself is still called i3.
    storeSet("inven" + std::to_string(s), rt::StoreList{true, true, item, itemId});
    setFlag(flag, true);
    target->strName = itemId;
    if (flying && flying->parent()) flying->parent()->removeChild(flying);
    // hideinventary reads the slot records only if this key exists, so it marks the store as
    // holding a game to resume.
    storeSet("saved", "saved");
}

void GameMc::OncompleteFunction1() {
    data_->enabletrue();
}

// --- removal and compaction ---

void GameMc::visiblefalse(int item) {
    for (int n = 1; n <= kSlots; ++n) {
        Containermc* s = slot(n);
        // An item is known by the frame its slot shows. Hiding leaves the frame as it is, so
        // visibletrue can find the same slot again as long as no later item has moved into it.
        if (!s || s->currentFrame() != item) continue;
        s->setVisible(false);
        placed[n] = false;
        // Closes the gap just made and writes the records; without it the store would still list
        // the removed item.
        rearrange();
        return;
    }
}

void GameMc::visibletrue(int item) {
    for (int n = 1; n <= kSlots; ++n) {
        Containermc* s = slot(n);
        if (!s || s->currentFrame() != item) continue;
        s->setVisible(true);
        placed[n] = true;
        rearrange();
        return;
    }
}

// Copies the item's id, frame and visibility to the target slot and then frees the source. The
// slot clips stay where they are; only their content moves.
void GameMc::moveItem(int from, int to) {
    Containermc* a = slot(to);
    Containermc* b = slot(from);
    if (!a || !b) return;
    a->strName = b->strName;
    a->gotoAndStop(b->currentFrame());
    // A slot can be occupied yet hidden. That state has to move with the item, and lastobj has to
    // name the new slot, or the item would later be looked for in the slot it left.
    if (!b->visible()) {
        a->setVisible(false);
        lastobj = a->name();  // the item open in an item view moves along
    } else {
        a->setVisible(true);
    }
    b->setVisible(false);
    placed[from] = false;
    placed[to] = true;
}

// Closes a single gap by pulling each following item up one slot. With 1, 2 and 4 filled and 3
// just emptied, n = 3 takes the item from 4, then n = 4 finds 5 empty and the walk ends. Two empty
// slots in a row also end it, so it expects at most one gap before the last item.
void GameMc::rearrange() {
    for (int n = 1; n <= kSlots; ++n) {
        // The test for the last slot keeps placed[n + 1] from being read beyond slot 49.
        if (placed[n] || n == kSlots) continue;
        if (!placed[n + 1]) {
            restore();
            return;
        }
        moveItem(n + 1, n);
    }
    // The walk reached slot 49 (it was occupied, or just emptied): the records are still due.
    restore();
}

// Rewrites all the records from the live slots, since one removal can shift every item after it.
// Free slots get an empty list, which hideinventary loads as empty.
void GameMc::restore() {
    for (int n = 1; n <= kSlots; ++n) {
        std::string key = "inven" + std::to_string(n);
        Containermc* s = slot(n);
        // The visible field is written as true even for an occupied slot that is hidden at the
        // moment, so an item open in a view is back in the bar after a reload.
        if (placed[n] && s)
            storeSet(key, rt::StoreList{true, true, s->currentFrame(), s->strName});
        else
            storeSet(key, rt::StoreList{});
    }
}

// --- game start ---

void GameMc::hideinventary() {
    // Index 0 is filler so that index n belongs to slot n. A missing slot also pushes a 0 below,
    // or the later positions would shift by one.
    posXarray = {0};
    posYarray = {0};
    bool saved = sharedobj && sharedobj->has("saved");
    for (int n = 1; n <= kSlots; ++n) {
        Containermc* s = slot(n);
        std::string key = "inven" + std::to_string(n);
        placed[n] = false;
        if (!s) {
            posXarray.push_back(0);
            posYarray.push_back(0);
            continue;
        }
        rt::StoreValue record = saved ? sharedobj->get(key) : rt::StoreValue{};
        // Anything but a list of at least four fields counts as an empty slot and is overwritten
        // with an empty list.
        if (saved && record.isList() && record.asList().size() >= 4) {
            const auto& r = record.asList();
            placed[n] = r[0].asBool();
            s->setVisible(r[1].asBool());
            // Frames start at 1, so a stored 0 or negative number is raised to 1.
            s->gotoAndStop(std::max(1, static_cast<int>(r[2].asNumber())));
            s->strName = r[3].asText();
        } else {
            storeSet(key, rt::StoreList{});
            s->setVisible(false);
        }
        // The slot itself becomes the target of mouse events, not the tile or picture inside it.
        s->setMouseChildren(false);
        s->setHandCursor(true);
        s->addEventListener(rt::ev::mouseDown, "downFun", [this](rt::Event& e) { downFun(e); });
        s->addEventListener(rt::ev::mouseOver, "mouseOver",
                            [this](rt::Event& e) { hoverName(e, true); });
        s->addEventListener(rt::ev::mouseOut, "mouseOut",
                            [this](rt::Event& e) { hoverName(e, false); });
        posXarray.push_back(s->x());
        posYarray.push_back(s->y());
    }
    auto up = [this](rt::Event& e) { upFun(e); };
    auto leave = [this](rt::Event& e) { upFun1(e); };
    if (rules_.variants.input == Input::Stage) {
        if (rt::Stage* st = stage()) {
            // The stage outlives a controller, and a restart builds a new GameMc. Clearing the old
            // listeners by name first leaves one release handler and one leave handler on the
            // stage.
            st->removeStageListener(rt::ev::mouseUp, "upFun");
            st->removeStageListener(rt::ev::mouseLeave, "upFun1");
            st->addStageListener(rt::ev::mouseUp, "upFun", this, up);
            st->addStageListener(rt::ev::mouseLeave, "upFun1", this, leave);
        }
    } else {
        addEventListener(rt::ev::mouseUp, "upFun", up);
        addEventListener(rt::ev::mouseLeave, "upFun1", leave);
    }
}

void GameMc::hoverName(rt::Event& e, bool in) {
    auto* text = child<rt::TextField>("txtObject");
    if (!text) return;
    if (!in) {
        text->setText("");
        return;
    }
    auto* s = dynamic_cast<Containermc*>(e.currentTarget);
    // The slot's frame is also the index of its item's name. Anything that is not a slot falls
    // back to 0, and a number past the end of the table shows an empty text.
    int frame = s ? s->currentFrame() : 0;
    text->setText(frame >= 0 && frame < static_cast<int>(strInventoryObject.size())
                      ? strInventoryObject[frame]
                      : std::string());
}

}  // namespace classbased
