/*
 * Asks for a typed answer on frame 1 and checks it when OK is clicked. The right text, with all
 * gate flags set, plays on from frame 2 and sets the solved flag; otherwise the failure text
 * appears in the result field. The field, button and result exist on frame 1 alone and are found
 * by fixed names, which the constructor, the handlers and facts() have to share. Once solved,
 * later visits go straight to the end.
 */
#include "timeline/typed_answer_lock.h"

#include <artkit/timeline_controls.h>
#include <rt/text_field.h>

namespace timeline {

TypedAnswerLock::TypedAnswerLock(TypedAnswerLockRow row)
    : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    // The factories below keep this pointer and do not copy the row, so row_ has to stay in place
    // for as long as one of them can run.
    const TypedAnswerLockRow* r = &row_;
    place({.name = "boxone", .from = 1, .to = 1, .x = r->field.x, .y = r->field.y, .make = [r] {
               auto t = rt::make<rt::TextField>(r->field.width, r->field.height);
               t->setType(rt::TextField::Type::Input);
               // Text size follows the box: a height of 40 gives 24.
               t->setSize(r->field.height * 0.6);
               t->setBold(true);
               t->setColor(0x1A1A1A);
               t->setAlign(rt::TextField::Align::Center);
               t->setBorder(true, 0x333333, 0xFFFFFF);
               // Zero or less leaves the field's own limit untouched.
               if (r->maxChars > 0) t->setMaxChars(r->maxChars);
               t->setRestrict(r->allowed);
               return t;
           }});
    place({.name = "ok_btn", .from = 1, .to = 1, .x = r->ok.x, .y = r->ok.y, .make = [r] {
               auto b = rt::make<rt::Clip>(1);
               artkit::timeline::textButton(b->graphics(), r->ok.width, r->ok.height, "OK",
                                            0x2E7D32);
               return b;
           }});
    place(
        {.name = "resultbox", .from = 1, .to = 1, .x = r->result.x, .y = r->result.y, .make = [r] {
             auto t = rt::make<rt::TextField>(r->result.width, r->result.height);
             t->setSize(r->result.height * 0.6);
             t->setBold(true);
             t->setColor(0xD03A2A);
             t->setAlign(rt::TextField::Align::Center);
             return t;
         }});
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        if (flag(row_.solved)) {
            gotoAndStop("end");
            return;
        }
        auto* ok = child<rt::Clip>("ok_btn");
        if (!ok) return;
        ok->setHandCursor(true);
        ok->addEventListener(rt::ev::click, "fun_ok", bindSelf(&TypedAnswerLock::fun_ok));
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        // Runs on each arrival at the final frame, whether played to or jumped to, so the reveals
        // flag is set again on later visits.
        if (!row_.reveals.empty()) setFlag(row_.reveals, true);
    });
}

void TypedAnswerLock::fun_ok(rt::Event&) {
    auto* field = child<rt::TextField>("boxone");
    // The text is compared as typed, with no trimming or change of case here; a missing field
    // counts as a wrong answer.
    bool right = field && field->text() == row_.answer;
    // An unset gate gives the same failure text as a wrong answer.
    for (const auto& g : row_.gates) right = right && flag(g);
    if (!right) {
        if (auto* message = child<rt::TextField>("resultbox")) message->setText(row_.failure);
        return;
    }
    auto keep = shared_from_this();  // the form leaves with frame 1
    gotoAndPlay(2);
    setFlag(row_.solved, true);
}

RoleFacts facts(const TypedAnswerLockRow& row) {
    RoleFacts f{.flags = row.gates, .children = {"boxone", "ok_btn", "resultbox"}};
    f.flags.push_back(row.solved);
    if (!row.reveals.empty()) f.flags.push_back(row.reveals);
    return f;
}

}  // namespace timeline
