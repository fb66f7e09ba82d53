#pragma once
// Display or input text laid out with pango.
#include <cstdint>
#include <string>

#include "rt/container.h"

namespace rt {

class TextField : public InteractiveObject {
public:
    enum class Type { Dynamic, Input };
    enum class Align { Left, Center, Right };

    TextField() = default;
    TextField(double width, double height) : width_(width), height_(height) {}

    const std::string& text() const { return text_; }
    void setText(std::string t);
    void appendText(const std::string& t);

    Type type() const { return type_; }
    void setType(Type t);
    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }
    void setBox(double w, double h);

    // Format
    double size() const { return size_; }
    void setSize(double s);
    uint32_t color() const { return color_; }
    void setColor(uint32_t c);
    bool bold() const { return bold_; }
    void setBold(bool b);
    Align align() const { return align_; }
    void setAlign(Align a);
    const std::string& font() const { return font_; }
    void setFont(std::string f);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    bool border() const { return border_; }
    void setBorder(bool b, uint32_t color = 0x000000, uint32_t background = 0xFFFFFF);
    uint32_t borderColor() const { return borderColor_; }
    uint32_t backgroundColor() const { return background_; }

    // Input
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n; }
    // Characters allowed in typed input ("0-9", "A-Za-z "); empty allows everything.
    const std::string& restrict() const { return restrict_; }
    void setRestrict(std::string r) { restrict_ = std::move(r); }
    // Typed text (UTF-8) for the focused field: filtered by restrict and maxChars; fires change.
    void typeText(const std::string& utf8);
    void backspace();

    // Where the laid-out text stands in the field's space (inside the inner margin): past the
    // box when the text does not fit, and then cut off. Empty for empty text.
    Rect textExtent() const;

    Rect contentBounds() const override { return {0, 0, width_, height_}; }
    bool hitContent(Point local) const override { return contentBounds().contains(local.x, local.y); }
    // Display text is never a target (it yields its clip); an input field takes the click.
    bool isInteractive() const override { return type_ == Type::Input; }
    unsigned long version() const { return version_; }

private:
    void changed();
    std::string text_;
    Type type_ = Type::Dynamic;
    double width_ = 100, height_ = 20;
    double size_ = 14;
    uint32_t color_ = 0x000000;
    bool bold_ = false;
    Align align_ = Align::Left;
    std::string font_ = "DejaVu Sans";
    bool wordWrap_ = false;
    bool border_ = false;
    uint32_t borderColor_ = 0, background_ = 0xFFFFFF;
    int maxChars_ = 0;
    std::string restrict_;
    unsigned long version_ = 0;
};

}  // namespace rt
