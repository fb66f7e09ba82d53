/*
 * Edits text fields by typing and backspacing, first directly and at the end through the stage,
 * and compares the resulting text. Typed text has to pass the field's restrict pattern and its
 * character limit, and it is accepted by input fields alone. Text is UTF-8, but limits and
 * backspace work on whole characters. Edits by the user fire a change event, while setText from
 * code does not.
 */
#include "rt/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/testing/driver.h"

namespace {

// A maxChars of 0 sets no limit: the first typing case puts twelve characters into such a field.
std::shared_ptr<rt::TextField> inputField(std::string restrict = {}, int maxChars = 0) {
    auto f = rt::make<rt::TextField>(120, 24);
    f->setType(rt::TextField::Type::Input);
    f->setRestrict(std::move(restrict));
    f->setMaxChars(maxChars);
    return f;
}

// One row: before is set from code, typed goes through typeText, and after is the whole text
// expected, not just the part added.
struct TypingCase {
    const char* restrict;
    int maxChars;
    const char* before;
    const char* typed;
    const char* after;
};

TEST(TextField, TypedTextIsFilteredByRestrictAndMaxChars) {
    // The limit counts text already in the field: with "12" present and room for 4, typing "3456"
    // adds 3 and 4. In a pattern, a caret switches from allowing to excluding, so "A-Z^Q" takes Q
    // back out of the range and a leading caret starts from everything.
    const TypingCase cases[] = {
        {"", 0, "", "Hello, world", "Hello, world"},
        {"0-9", 0, "", "a1b2c3", "123"},
        {"A-Za-z", 0, "", "Ab1 cZ", "AbcZ"},
        {"A-Za-z ", 0, "", "Ab1 cZ", "Ab cZ"},
        {"0-9", 4, "12", "3456", "1234"},
        {"", 3, "", "hello", "hel"},
        {"", 3, "abc", "d", "abc"},
        {"", 3, "", "äöüß", "äöü"},  // characters, not bytes
        {"", 2, "", "😀✓x", "😀✓"},
        {"^0-9", 0, "", "a1b2", "ab"},    // everything but digits
        {"a\\-z", 0, "", "a-bz", "a-z"},  // an escaped dash is a dash
        {"A-Z^Q", 0, "", "QUIZ", "UIZ"},  // a range minus one letter
        {"", 0, "", "a\nb\tc", "abc"},    // control characters never enter a field
        {"", 0, "",
         "a\xFF\xC3"
         "b",
         "ab"},  // malformed UTF-8 is dropped
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(std::string(c.restrict) + " / " + c.typed);
        auto f = inputField(c.restrict, c.maxChars);
        f->setText(c.before);
        f->typeText(c.typed);
        EXPECT_EQ(f->text(), c.after);
    }
}

TEST(TextField, ChangeFiresOncePerEditThatChangesTheText) {
    auto f = inputField("0-9", 2);
    int changes = 0;
    f->addEventListener(rt::ev::change, "count", [&](rt::Event&) { ++changes; });
    // The letter is dropped and two digits go in, yet the call counts as one edit and fires one
    // event.
    f->typeText("1a2");
    EXPECT_EQ(changes, 1);
    f->typeText("3");  // full
    f->typeText("x");  // filtered out
    EXPECT_EQ(changes, 1);
    // The text goes from "12" to "1", a change by the user, so it fires like typing does.
    f->backspace();
    EXPECT_EQ(changes, 2);
    f->setText("99");  // code changes do not fire
    EXPECT_EQ(changes, 2);
}

TEST(TextField, BackspaceRemovesOneCharacterOfAnyLength) {
    auto f = inputField();
    f->setText("aé€😀");
    // The characters removed take 4, 3, 2 and 1 bytes in turn, so cutting a fixed number of bytes
    // would leave broken UTF-8. The last step presses backspace in an empty field, which must do
    // nothing.
    const std::vector<std::string> steps = {"aé€", "aé", "a", "", ""};
    for (const std::string& expected : steps) {
        f->backspace();
        EXPECT_EQ(f->text(), expected);
    }
}

TEST(TextField, DisplayTextIgnoresTyping) {
    // The type is left unset: a new field displays text and takes no input.
    auto f = rt::make<rt::TextField>();
    f->setText("0:0");
    f->typeText("5");
    f->backspace();
    EXPECT_EQ(f->text(), "0:0");
    EXPECT_FALSE(f->isInteractive());
}

TEST(TextField, EverySetterMarksTheFieldChanged) {
    auto f = rt::make<rt::TextField>();
    using Setter = void (*)(rt::TextField&);
    // The lambdas capture nothing, so they convert to plain function pointers. The setters run in
    // this order on one field, and the checks after the loop rely on that: "x" is set first and
    // "y" appended to it. Add new setters here.
    const Setter setters[] = {
        [](rt::TextField& t) { t.setText("x"); },
        [](rt::TextField& t) { t.appendText("y"); },
        [](rt::TextField& t) { t.setType(rt::TextField::Type::Input); },
        [](rt::TextField& t) { t.setBox(50, 10); },
        [](rt::TextField& t) { t.setSize(20); },
        [](rt::TextField& t) { t.setColor(0xFF0000); },
        [](rt::TextField& t) { t.setBold(true); },
        [](rt::TextField& t) { t.setAlign(rt::TextField::Align::Center); },
        [](rt::TextField& t) { t.setFont("DejaVu Serif"); },
        [](rt::TextField& t) { t.setWordWrap(true); },
        [](rt::TextField& t) { t.setBorder(true, 0x00FF00, 0x000000); },
    };
    for (size_t i = 0; i < std::size(setters); ++i) {
        SCOPED_TRACE(i);
        const unsigned long before = f->version();
        setters[i](*f);
        // The version has to grow, not grow by exactly one, so a setter may count more than one
        // step.
        EXPECT_GT(f->version(), before);
    }
    EXPECT_EQ(f->text(), "xy");
    EXPECT_EQ(f->align(), rt::TextField::Align::Center);
    EXPECT_EQ(f->backgroundColor(), 0x000000u);
}

TEST(TextField, TypingReachesTheClickedFieldThroughTheStage) {
    rt::testing::Driver d;
    auto f = inputField("0-9", 4);
    f->setName("answer");
    f->setPosition(100, 100);
    f->setBorder(true);
    d.show(f);
    // The click has to come before typing, since type names no field and the stage sends the text
    // to the one that was clicked.
    d.click("answer");
    // The letters are filtered out before the limit is counted, so they use up no room: 1, 2, 3
    // and 4 fit and the 5 is refused.
    d.type("12ab345");
    EXPECT_EQ(f->text(), "1234");
    d.backspace();
    EXPECT_EQ(f->text(), "123");
    // The keys: Backspace deletes, Enter and Escape leave the one-line answer as it is.
    for (auto [key, after] : {std::pair{rt::Key::Enter, "123"}, std::pair{rt::Key::Escape, "123"},
                              std::pair{rt::Key::Backspace, "12"}}) {
        // The keys act on the same field one after another, so each expected text builds on the
        // one before.
        d.stage().keyDown(key);
        EXPECT_EQ(f->text(), after);
    }
}

}  // namespace
