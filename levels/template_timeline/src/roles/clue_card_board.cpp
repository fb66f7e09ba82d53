/*
 * Runs a two-frame board of cards: frame 1 shows the parts placed so far, and frame 2, entered
 * once all are placed, lets each card be clicked and turned. A click stores the card's _seen flag.
 * Its _apply flag is set only when frame 2 runs again and finds _seen, so it follows on a later
 * visit and not on the click itself. Card flags are numbered by position in the row, so reordering
 * parts changes which stored flags belong to which card.
 */
#include "timeline/clue_card_board.h"

namespace timeline {

// At least three frames, so that the stops on the first, the last but one and the last frame fall
// on different frames; a count of 1 becomes 3, with stops on 1, 2 and 3.
ClueCard::ClueCard(int frames, const Animation& draw) : rt::Clip(std::max(3, frames)) {
    placeAnimation(*this, totalFrames(), draw);
    addLabel(totalFrames(), "end");
    addFrameScript(1, [this] { stop(); });
    // A turn played from frame 2 halts here, one frame short of "end", which the board uses for
    // cards seen on an earlier visit.
    addFrameScript(totalFrames() - 1, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { stop(); });
}

ClueCardBoard::ClueCardBoard(ClueCardRow row) : RoleClip(2), row_(std::move(row)) {
    placeAnimation(*this, 2, row_.draw);
    for (size_t i = 0; i < row_.parts.size(); ++i) {
        const BoardPart& part = row_.parts[i];
        // Parts beyond the end of the cards list get an empty Animation, so the two lists may
        // differ in length.
        Animation draw = i < row_.cards.size() ? row_.cards[i] : Animation{};
        place({.name = part.name,
               .from = 1,
               .to = 2,
               .x = part.x,
               .y = part.y,
               .make = [part, draw, frames = row_.cardFrames] {
                   auto card = rt::make<ClueCard>(frames, draw);
                   card->setName(part.name);
                   card->setScale(part.scale);
                   return card;
               }});
    }
    addFrameScript(1, [this] {
        stop();
        bool all = true;
        for (const auto& part : row_.parts) {
            bool placed = flag(partFlag(row_.letter, part.name));
            if (auto* child = getChildByName(part.name)) child->setVisible(placed);
            all = all && placed;
        }
        if (all) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        for (size_t i = 0; i < row_.parts.size(); ++i) {
            auto* card = child<rt::Clip>(row_.parts[i].name);
            if (!card) continue;
            card->setVisible(true);
            if (flag(cardFlag(i, "_seen"))) {
                card->gotoAndStop("end");
                setFlag(cardFlag(i, "_apply"), true);
                continue;
            }
            card->setHandCursor(true);
            card->addEventListener(rt::ev::click, "fun_" + row_.parts[i].name,
                                   bindSelf(&ClueCardBoard::turnCard));
        }
    });
}

// Numbers start at 1: index 0 with prefix "p" and suffix "_seen" gives "p1_seen".
std::string ClueCardBoard::cardFlag(size_t index, const char* suffix) const {
    return row_.cluePrefix + std::to_string(index + 1) + suffix;
}

void ClueCardBoard::turnCard(rt::Event& e) {
    auto* card = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (!card) return;
    for (size_t i = 0; i < row_.parts.size(); ++i) {
        if (row_.parts[i].name != card->name()) continue;
        card->gotoAndPlay(2);
        setFlag(cardFlag(i, "_seen"), true);
    }
}

RoleFacts facts(const ClueCardRow& row) {
    RoleFacts f;
    for (size_t i = 0; i < row.parts.size(); ++i) {
        // Has to build the same names as ClueCardBoard::cardFlag.
        const std::string n = row.cluePrefix + std::to_string(i + 1);
        f.generated.push_back(partFlag(row.letter, row.parts[i].name));
        f.generated.push_back(n + "_seen");
        f.generated.push_back(n + "_apply");
        f.children.push_back(row.parts[i].name);
        f.items.push_back(row.parts[i].name);
    }
    return f;
}

}  // namespace timeline
