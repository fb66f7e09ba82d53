#pragma once
// What a clue shows a player: the text drawn in a subtree, read from its text fields and the text
// runs of its drawings, so a test can hold the clue on screen against the answer its lock takes.
#include <string>
#include <vector>

#include "rt/clip.h"
#include "rt/container.h"
#include "rt/shape.h"
#include "rt/text_field.h"

namespace level_test {

// The visible text runs and text fields under `root`, in drawing order.
inline void collectText(const rt::DisplayObject& root, std::vector<std::string>& out) {
    if (!root.visible()) return;
    auto runs = [&](const rt::Graphics& g) {
        for (const auto& cmd : g.commands())
            if (auto* t = std::get_if<rt::TextCmd>(&cmd)) out.push_back(t->text);
    };
    if (auto* clip = dynamic_cast<const rt::Clip*>(&root)) runs(clip->graphics());
    if (auto* shape = dynamic_cast<const rt::Shape*>(&root)) runs(shape->graphics());
    if (auto* field = dynamic_cast<const rt::TextField*>(&root)) out.push_back(field->text());
    if (root.isContainer())
        for (const auto& c : static_cast<const rt::Container&>(root).children())
            collectText(*c, out);
}

inline std::vector<std::string> drawnText(const rt::DisplayObject& root) {
    std::vector<std::string> out;
    collectText(root, out);
    return out;
}

// All of it as one line without spaces: code boxes draw a character a run, plaques "5 6 3 4".
inline std::string drawnLine(const rt::DisplayObject& root) {
    std::string line;
    for (const auto& run : drawnText(root))
        for (char c : run)
            if (c != ' ') line += c;
    return line;
}

// The subtree shows `answer` somewhere in its text, spaces aside on both sides.
inline bool showsAnswer(const rt::DisplayObject& root, const std::string& answer) {
    std::string bare;
    for (char c : answer)
        if (c != ' ') bare += c;
    return drawnLine(root).find(bare) != std::string::npos;
}

// The words appear in this order among the runs, each a run of its own.
inline bool inOrder(const std::vector<std::string>& runs, const std::vector<std::string>& words) {
    size_t next = 0;
    for (const auto& run : runs)
        if (next < words.size() && run == words[next]) ++next;
    return next == words.size();
}

}  // namespace level_test
