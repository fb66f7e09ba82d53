/*
 * Runs a panel whose buttons count only when pressed in order from c1 upwards. Progress is a chain
 * of flags: the armed flag admits button 1, and each accepted press sets the flag that admits the
 * next. A press out of turn is ignored and leaves earlier progress as it was. The last button
 * plays the clip on from frame 2 and sets the solved flag, which sends later visits straight to
 * the end.
 */
#include "timeline/ordered_button_panel.h"

namespace timeline {

OrderedButtonPanel::OrderedButtonPanel(OrderedButtonPanelRow row)
    : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    for (int n = 1; n <= row_.buttons; ++n) {
        // n counts from 1 and places from 0; a button without an entry is put at 0, 0.
        rt::Point at =
            static_cast<size_t>(n) <= row_.places.size() ? row_.places[n - 1] : rt::Point{0, 0};
        place({.name = "c" + std::to_string(n),
               .from = 1,
               .to = 1,
               .x = at.x,
               .y = at.y,
               .make = [face = row_.button, n] {
                   auto b = rt::make<rt::Clip>(1);
                   if (face) face(b->graphics(), n);
                   return b;
               }});
    }
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        if (flag(row_.solved)) {
            gotoAndStop("end");
            return;
        }
        if (!flag(row_.gate)) return;  // inert for this visit
        for (int n = 1; n <= row_.buttons; ++n) {
            auto* b = child<rt::Clip>("c" + std::to_string(n));
            if (!b) continue;
            // Held weakly so the button's listener does not keep the panel alive; the static cast
            // below holds because the pointer comes from this panel.
            std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
            b->addEventListener(rt::ev::click, "fun_c" + std::to_string(n), [self, n](rt::Event&) {
                if (auto locked = self.lock())
                    static_cast<OrderedButtonPanel*>(locked.get())->press(n);
            });
            // All buttons react to clicks, but the hand cursor is given to the last one alone.
            b->setHandCursor(n == row_.buttons);
        }
        setFlag(row_.armedFlag, true);
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        offerReward(*this, row_.reward);
    });
}

std::string OrderedButtonPanel::registered(int n) const {
    return n == 0 ? row_.armedFlag : "c" + std::to_string(n) + "_hitted";
}

void OrderedButtonPanel::press(int n) {
    // Button 1 needs the armed flag, button 3 needs "c3" to be preceded by "c2_hitted".
    if (!flag(registered(n - 1))) return;  // out of turn
    setFlag(registered(n), true);
    if (n != row_.buttons) return;
    auto keep = shared_from_this();  // the buttons leave with frame 1
    gotoAndPlay(2);
    setFlag(row_.solved, true);
}

RoleFacts facts(const OrderedButtonPanelRow& row) {
    RoleFacts f{.flags = {row.gate, row.solved}, .generated = {row.armedFlag}};
    for (int n = 1; n <= row.buttons; ++n) {
        f.generated.push_back("c" + std::to_string(n) + "_hitted");
        f.children.push_back("c" + std::to_string(n));
    }
    f.add(row.reward);
    return f;
}

}  // namespace timeline
