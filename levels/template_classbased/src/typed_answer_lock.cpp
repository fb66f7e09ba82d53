/*
 * Shows an input field, an OK button and an empty message line on frame 1 and compares what is
 * typed with the row's answer. A click on OK runs mvfunc: a failed attempt writes the message and
 * leaves the clip where it is, while a right one takes the click handler off and plays on from
 * frame 2. The last frame's script hands over to runLastFrame. If the solved flag is already true
 * when frame 1 runs, the clip goes straight to its last frame.
 */
#include "classbased/typed_answer_lock.h"

#include <algorithm>

#include "classbased/controls.h"
#include "rt/text_field.h"

namespace classbased {

TypedAnswerLock::TypedAnswerLock(Row row) : RoleClip(row.totalFrames), row_(std::move(row)) {
    placeFrames(row_.art);
    // The make functions read the row through this pointer when they run, so it must point at the
    // member: the parameter has been moved from by now.
    const Row* r = &row_;
    place({.name = "inputText", .from = 1, .to = 1, .x = r->field.x, .y = r->field.y, .make = [r] {
               auto t = rt::make<rt::TextField>(r->field.width, r->field.height);
               t->setType(rt::TextField::Type::Input);
               t->setSize(r->field.height * 0.6);
               t->setBold(true);
               t->setColor(r->textColor);
               t->setBorder(true, 0x333333, 0xFFFFFF);
               // A limit of 0 or less leaves the field's own limit untouched.
               if (r->maxChars > 0) t->setMaxChars(r->maxChars);
               return t;
           }});
    place({.name = "mv", .from = 1, .to = 1, .x = r->okAt.x, .y = r->okAt.y, .make = [] {
               return rt::make<TextButton>("OK", 90, 44);
           }});
    place({.name = "errorText",
           .from = 1,
           .to = 1,
           .x = r->message.x,
           .y = r->message.y,
           .make = [r] {
               auto t = rt::make<rt::TextField>(r->message.width, r->message.height);
               t->setSize(r->message.height * 0.65);
               t->setBold(true);
               t->setColor(0xD03A2A);
               t->setAlign(rt::TextField::Align::Center);
               return t;
           }});
    placeRewards(row_.last.rewards, totalFrames());

    addFrameScript(1, [this] {
        stop();
        if (flag(row_.solvedFlag)) {
            gotoAndStop(totalFrames());
            return;
        }
        auto* ok = dynamic_cast<rt::InteractiveObject*>(getChildByName("mv"));
        if (!ok) return;
        ok->setHandCursor(true);
        ok->addEventListener(rt::ev::click, row_.handler, [this](rt::Event&) { mvfunc(); });
    });
    if (row_.inputOff > 1 && row_.inputOff < totalFrames())
        addFrameScript(row_.inputOff, [this] { inputOff(); });
    if (int on = inputOnFrame(row_.inputOn, totalFrames()); on > 1 && on < totalFrames())
        addFrameScript(on, [this] { inputOn(); });
    // In a one-frame clip the last frame is also frame 1, which already has the script that wires
    // the OK button, so no end script is added.
    if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { runLastFrame(row_.last); });
}

bool TypedAnswerLock::mvfunc() {
    auto* field = child<rt::TextField>("inputText");
    // The text must equal the answer exactly, and every gate flag must be true; an empty gate list
    // passes. A closed gate gives the same message as a wrong answer.
    bool right = field && field->text() == row_.answer &&
                 std::all_of(row_.gates.begin(), row_.gates.end(),
                             [&](const std::string& g) { return flag(g); });
    if (!right) {
        if (auto* message = child<rt::TextField>("errorText")) message->setText(row_.failure);
        return false;
    }
    setFlag(row_.solvedFlag, false);
    if (auto* ok = dynamic_cast<rt::InteractiveObject*>(getChildByName("mv"))) {
        ok->removeEventListener(rt::ev::click, row_.handler);
        ok->setHandCursor(false);
    }
    if (totalFrames() > 1) gotoAndPlay(2);
    return true;
}

}  // namespace classbased
