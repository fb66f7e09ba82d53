/*
 * Keeps a text field's state and edits its text. A setter returns early when nothing would differ;
 * otherwise it stores the value and calls changed(), which bumps version_ and invalidates the
 * object. Typing and backspace act on input fields only, and after changed() they also dispatch a
 * bubbling change event, which the setters do not. Typed UTF-8 is decoded character by character
 * and filtered by length, control range and restrict pattern before its bytes are appended.
 */
#include "rt/text_field.h"

#include <vector>

#include "rt/stage.h"

namespace rt {

namespace {

// Decodes UTF-8 into code points; malformed bytes are skipped.
std::vector<std::pair<char32_t, std::string>> decodeUtf8(const std::string& s) {
    std::vector<std::pair<char32_t, std::string>> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length; 0 stands for a stray
        // continuation byte or a byte that cannot start a character.
        int len = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        // The mask drops the length marker from the lead byte. For E2 82 AC the length is 3, so
        // 0xE2 & 0x0F gives 2, and the two following bytes shift in six bits each to make 0x20AC.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and out-of-range values are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Only one byte is skipped, so a valid character right behind a broken lead byte is
            // still found.
            ++i;
            continue;
        }
        out.emplace_back(cp, s.substr(i, len));
        i += len;
    }
    return out;
}

// Counts every byte that is not a continuation byte, without decoding: "a\xC3\xA9" is three bytes
// and counts as 2.
size_t countUtf8(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Restrict patterns: characters and ranges ("A-Za-z0-9 "); "^" switches to excluding what
// follows (a leading "^" allows everything else); "\" takes the next character literally.
bool allowedBy(const std::string& pattern, char32_t ch) {
    // Entries are applied in order and the last one that matches decides. With "A-Z^Q" the letter
    // Q is first allowed by the range, then refused after the "^".
    auto cps = decodeUtf8(pattern);
    if (cps.empty()) return true;
    bool allowed = cps.front().first == U'^';
    bool including = true;
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t lo = cps[i].first;
        if (lo == U'^') {
            including = !including;
            continue;
        }
        if (lo == U'\\' && i + 1 < cps.size()) lo = cps[++i].first;
        char32_t hi = lo;
        // A dash forms a range only with a character on both sides; at the very start or end of
        // the pattern it stands for itself.
        if (i + 2 < cps.size() && cps[i + 1].first == U'-') {
            hi = cps[i + 2].first;
            if (hi == U'\\' && i + 3 < cps.size()) {
                hi = cps[i + 3].first;
                ++i;
            }
            i += 2;
        }
        if (ch >= lo && ch <= hi) allowed = including;
    }
    return allowed;
}

}  // namespace

void TextField::changed() {
    ++version_;
    invalidate();
}

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
}

void TextField::appendText(const std::string& t) {
    if (t.empty()) return;
    text_ += t;
    changed();
}

void TextField::setType(Type t) {
    if (t == type_) return;
    type_ = t;
    changed();
}

void TextField::setBox(double w, double h) {
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    changed();
}

void TextField::setSize(double s) {
    if (s == size_) return;
    size_ = s;
    changed();
}

void TextField::setColor(uint32_t c) {
    if (c == color_) return;
    color_ = c;
    changed();
}

void TextField::setBold(bool b) {
    if (b == bold_) return;
    bold_ = b;
    changed();
}

void TextField::setAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    changed();
}

void TextField::setFont(std::string f) {
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}

void TextField::setWordWrap(bool w) {
    if (w == wordWrap_) return;
    wordWrap_ = w;
    changed();
}

void TextField::setBorder(bool b, uint32_t color, uint32_t background) {
    if (b == border_ && color == borderColor_ && background == background_) return;
    border_ = b;
    borderColor_ = color;
    background_ = background;
    changed();
}

void TextField::typeText(const std::string& utf8) {
    if (type_ != Type::Input) return;  // display text is not edited by typing
    size_t count = countUtf8(text_);
    bool typed = false;
    for (const auto& [cp, bytes] : decodeUtf8(utf8)) {
        // A maxChars_ of zero or less means no limit. The count covers the text already present,
        // so a long input is cut where the field fills up.
        if (maxChars_ > 0 && count >= static_cast<size_t>(maxChars_)) break;
        // Control characters (new lines, tabs) never enter a one-line answer box.
        if (cp < 0x20 || cp == 0x7F) continue;
        if (!restrict_.empty() && !allowedBy(restrict_, cp)) continue;
        text_ += bytes;
        ++count;
        typed = true;
    }
    // One call sends at most one change event, however many characters it added, and none if all
    // were refused.
    if (!typed) return;
    changed();
    Event e;
    e.type = ev::change;
    e.bubbles = true;
    dispatchBubbling(this, e);
}

void TextField::backspace() {
    if (type_ != Type::Input || text_.empty()) return;
    size_t end = text_.size();
    // Back over continuation bytes to the start of the last character.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
    // Everything from start on goes: for "a\xC3\xA9" start moves from 2 back to 1 and "a" remains.
    text_.erase(start);
    changed();
    Event e;
    e.type = ev::change;
    e.bubbles = true;
    dispatchBubbling(this, e);
}

}  // namespace rt
