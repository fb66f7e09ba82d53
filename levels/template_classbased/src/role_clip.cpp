/*
 * Gives the puzzle clips their common tools: flags, input switching, child placement, rewards and
 * the work of a last frame. Constructors call the place methods to lay children out by frame, and
 * frame scripts then call showParts, offerRewards or runLastFrame once those children are on
 * stage. Items and flags go through the controller found by game(). offered_ remembers the rewards
 * a clip has made clickable, so that a pick-up in one clip can withdraw the same item from others.
 */
#include "classbased/role_clip.h"

#include <algorithm>

#include "artkit/classbased_controls.h"
#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "rt/runtime.h"
#include "rt/shape.h"

namespace classbased {

RoleClip::RoleClip(int totalFrames) : rt::Clip(totalFrames) {}

GameMc* RoleClip::game() const {
    return gameOf(*this);
}
Data* RoleClip::data() const {
    return dataOf(*this);
}

// Without level data every flag reads as unset.
bool RoleClip::flag(const std::string& name) const {
    Data* d = data();
    return d && d->flag(name);
}

// The controller is preferred; with only the level data at hand the flag is still set, but the
// stored choice has no effect. An empty name is ignored, so callers can pass an optional flag
// unchecked.
void RoleClip::setFlag(const std::string& name, bool stored) {
    if (name.empty()) return;
    if (GameMc* g = game())
        g->setFlag(name, stored);
    else if (Data* d = data())
        d->setFlag(name, true);
}

void RoleClip::inputOff() {
    if (Data* d = data()) d->enablefalse();
}

void RoleClip::inputOn() {
    if (Data* d = data()) d->enabletrue();
}

// An item used in several places goes away once all those flags are set and is shown until then.
// Item 0 means there is none, and an empty flag list takes the item away.
void RoleClip::multiUse(const MultiUse& m) {
    GameMc* g = game();
    if (!g || m.item == 0) return;
    bool all =
        std::all_of(m.flags.begin(), m.flags.end(), [&](const std::string& f) { return flag(f); });
    if (all)
        g->visiblefalse(m.item);
    else
        g->visibletrue(m.item);
}

void RoleClip::placeFrames(FrameArt art) {
    if (!art) return;
    for (int f = 1; f <= totalFrames(); ++f) {
        rt::Graphics g;
        art(f, g);
        if (!g.empty()) placeArt(f, f, std::move(g));
    }
}

void RoleClip::placeHit(const HitChild& hit) {
    if (hit.area.empty()) return;
    rt::Graphics g;
    artkit::classbased::dropZone(g, hit.area);
    // An end before the start is raised to it, so from 3 with to 0 covers frame 3 alone.
    placeArt(hit.from, std::max(hit.from, hit.to), std::move(g), hit.name);
}

void RoleClip::placeButtons(const std::vector<ButtonChild>& buttons) {
    for (const auto& b : buttons) {
        ButtonChild::Art art = b.art;
        rt::Rect area = b.area;
        bool hand = b.hand;
        place({.name = b.name,
               .from = b.from,
               .to = std::max(b.from, b.to),
               .make = [art, area, hand] {
                   auto c = rt::make<rt::Clip>();
                   c->setHandCursor(hand);
                   if (art) art(c->graphics());
                   c->graphics().lineStyle();
                   // A nearly invisible fill makes the whole area take clicks, not just the drawn
                   // art.
                   c->graphics().beginFill(0xFFFFFF, 0.01);
                   c->graphics().drawRect(area.x, area.y, area.width, area.height);
                   c->graphics().endFill();
                   c->setMouseChildren(false);
                   return c;
               }});
    }
}

void RoleClip::placeRewards(const std::vector<RewardRow>& rewards, int frame) {
    for (const auto& r : rewards) {
        int item = r.item;
        double scale = r.scale;
        place({.name = r.child,
               .from = frame,
               .to = frame,
               .x = r.x,
               .y = r.y,
               .make = [item, scale] { return rt::make<RewardPicture>(item, scale); }});
    }
}

// Must run on a frame where the reward pictures stand, since it finds them by name. Those whose
// flag is set are hidden; the others get a hand cursor, a glow and a click listener.
void RoleClip::offerRewards(const std::vector<RewardRow>& rewards) {
    for (const auto& r : rewards) {
        auto* pic = dynamic_cast<rt::InteractiveObject*>(getChildByName(r.child));
        if (!pic) continue;
        if (flag(r.flag)) {
            pic->setVisible(false);
            continue;
        }
        // Coming back to the frame offers the same child again, so it is remembered once.
        if (std::none_of(offered_.begin(), offered_.end(),
                         [&r](const RewardRow& o) { return o.child == r.child; }))
            offered_.push_back(r);
        pic->setHandCursor(true);
        pic->setGlow(rt::GlowFilter{.color = 0xFFF2B0, .alpha = 0.9, .blurX = 8, .blurY = 8});
        rt::Ref<rt::DisplayObject> ref(
            std::static_pointer_cast<rt::DisplayObject>(pic->shared_from_this()));
        // The listener keeps its own copy of the row and does not depend on the caller's list.
        RewardRow row = r;
        pic->addEventListener(rt::ev::click, r.handler, [this, ref, row](rt::Event&) {
            auto obj = ref.lock();
            GameMc* g = game();
            if (!obj || !g) return;
            // Two sources may share one pick-up flag: once either gave its item, the other,
            // still shown in the same visit, gives nothing more.
            if (flag(row.flag)) {
                obj->setVisible(false);
                obj->removeEventListener(rt::ev::click, row.handler);
                return;
            }
            g->playsound("itemcollect");
            if (!g->clickFunction(row.item, row.flag)) return;  // no room: it stays offered
            obj->setVisible(false);
            obj->removeEventListener(rt::ev::click, row.handler);
            // Another source of the same item, shown beside this one, goes at once.
            for (int i = 0; i < g->numChildren(); ++i)
                if (auto* other = dynamic_cast<RoleClip*>(g->getChildAt(i)))
                    other->withdrawOffers(row.flag);
        });
    }
}

// Hides each offered picture that shares the flag and removes its listener. The parameter hides
// the method flag() inside this body.
void RoleClip::withdrawOffers(const std::string& flag) {
    for (const auto& r : offered_) {
        if (r.flag != flag) continue;
        if (auto* pic = dynamic_cast<rt::InteractiveObject*>(getChildByName(r.child))) {
            pic->setVisible(false);
            pic->removeEventListener(rt::ev::click, r.handler);
        }
    }
}

// The order matters: multiUse and the go-to test see the flags as they were before this frame sets
// its own, and items are consumed before the controller moves on.
void RoleClip::runLastFrame(const LastFrameWork& work) {
    stop();
    offerRewards(work.rewards);
    multiUse(work.multiUse);
    // Decided before the flag is set: a last frame may set the very flag that stops its go-to.
    bool go = !work.controllerGoto.empty() && (work.gotoWhen.empty() || flag(work.gotoWhen)) &&
              (work.gotoUnless.empty() || !flag(work.gotoUnless));
    if (!work.setFlag.empty()) setFlag(work.setFlag, work.storeFlag);
    if (GameMc* g = game()) {
        for (int item : work.consume) g->visiblefalse(item);
        if (go) {
            auto keep = shared_from_this();  // the controller's go-to removes this clip
            g->gotoAndStop(work.controllerGoto);
        }
    }
}

// Both steps wait for the delay, and input is back on before the level ends. Without a controller
// only the input is restored.
void RoleClip::finishLevel(double delayMs) {
    rt::setTimeout(this, delayMs, [this] {
        GameMc* g = game();
        inputOn();
        if (g) g->endLevel();
    });
}

void RoleClip::placeParts(const std::vector<PartPicture>& parts, int from, int to) {
    for (const auto& p : parts) {
        // The art is drawn once here and the result is captured, so a child made again later gets
        // the same picture.
        rt::Graphics g;
        if (p.art) p.art(g);
        place({.name = p.child, .from = from, .to = to, .x = p.at.x, .y = p.at.y, .make = [g] {
                   auto c = rt::make<rt::Clip>();
                   c->graphics() = g;
                   // Parts are pictures only and must not catch clicks meant for what lies
                   // beneath.
                   c->setMouseEnabled(false);
                   return c;
               }});
    }
}

// Flags are read at the moment of the call, so a part whose flag changes later needs another call
// to appear.
void RoleClip::showParts(const std::vector<PartPicture>& parts) {
    for (const auto& p : parts)
        if (auto* c = getChildByName(p.child)) c->setVisible(flag(p.flag));
}

namespace {
// Adds a margin of 10 on each side and enforces a smallest side of 64: a drawing of 30 by 80 gets
// a pad of 64 by 100. With nothing drawn, the pad is 64 by 64 around the origin.
rt::Graphics pressPad(const rt::Rect& drawn) {
    constexpr double kMargin = 10, kMinSide = 64;
    double w = std::max(drawn.width + 2 * kMargin, kMinSide);
    double h = std::max(drawn.height + 2 * kMargin, kMinSide);
    rt::Point c = drawn.empty() ? rt::Point{0, 0} : drawn.center();
    rt::Graphics pad;
    pad.lineStyle();
    pad.beginFill(0xFFFFFF, 0);
    pad.drawRoundRect(c.x - w / 2, c.y - h / 2, w, h, 12);
    pad.endFill();
    return pad;
}
}  // namespace

// The name marks an item that already has its pad, so a second call does nothing. The pad goes in
// at index 0, behind the item's other children.
void padForPress(rt::Clip& item) {
    if (item.getChildByName(kPressPad)) return;
    auto pad = rt::make<rt::Shape>(pressPad(item.getBounds(&item)));
    pad->setName(kPressPad);
    item.addChildAt(pad, 0);
}

RewardPicture::RewardPicture(int item, double scale) {
    setScale(scale);
    setMouseChildren(false);
    addFrameScript(1, [this, item] {
        // Once drawn, the picture is kept when frame 1 runs again. If no controller was found, the
        // graphics are still empty and a later run can fill them.
        if (!graphics().empty()) return;
        GameMc* g = gameOf(*this);
        if (!g) return;
        graphics() = *g->pictures()->picture(item);
        // The pad is sized from the item's bounds, so the picture has to be in place first.
        padForPress(*this);
    });
}

}  // namespace classbased
