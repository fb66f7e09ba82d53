// InnerViews: the switch into an item view on a press, and the three kinds of close.
#include <algorithm>
#include <set>

#include <rt/trace.h>

#include "timeline/level_timeline.h"

namespace timeline {

namespace {
bool isAssembly(const InnerView& v) {
    return std::holds_alternative<AssemblyClose>(v.close);
}
const std::string& letterOf(const InnerView& v) {
    static const std::string kP = "p";
    auto* a = std::get_if<AssemblyClose>(&v.close);
    return a ? a->letter : kP;
}
}  // namespace

const InnerView* LevelTimeline::viewAt(int frame) const {
    for (const auto& v : rules_.innerViews)
        if (frameOf(v.label) == frame) return &v;
    return nullptr;
}

void LevelTimeline::switchToView(const InnerView& view, BoardItem& pressed) {
    // A view reached again through views opened from it would return into itself for ever:
    // close the views in between (as their close buttons would) and keep its own way back.
    std::vector<const InnerView*> between;
    bool cycle = false;
    std::set<const InnerView*> seen;
    for (const InnerView* w = viewAt(currentFrame()); w && seen.insert(w).second;
         w = viewAt(returnFrame(w->returnField))) {
        if (w == &view) {
            cycle = true;
            break;
        }
        between.push_back(w);
    }
    if (cycle) {
        for (const InnerView* w : between) restoreOnUnwind(*w);
    } else {
        setReturnFrame(view.returnField, currentFrame());
    }

    if (isAssembly(view)) {
        // Placed parts are set aside, the pressed one too when it is the way back in.
        for (const auto& part : view.items) {
            if (!flag(partFlag(letterOf(view), part))) continue;
            if (auto* item = boardItem(part)) item->setVisible(false);
        }
        gotoAndStop(view.label);
    } else {
        gotoAndStop(view.label);
        pressed.setVisible(false);
    }
}

// What closing a view gives back to the board, without its go-to.
void LevelTimeline::restoreOnUnwind(const InnerView& view) {
    if (auto* a = std::get_if<AssemblyClose>(&view.close)) {
        if (a->result.empty() || !flag(a->result)) {
            for (const auto& part : view.items) {
                if (!flag(partFlag(a->letter, part))) continue;
                if (auto* item = boardItem(part)) item->setVisible(true);
                break;
            }
        }
        return;
    }
    if (auto* c = std::get_if<ConsumeOnClose>(&view.close); c && flag(c->contentTaken)) return;
    if (!view.items.empty())
        if (auto* item = boardItem(view.items.front())) item->setVisible(true);
}

void LevelTimeline::closeView(const InnerView& view) {
    if (auto* a = std::get_if<AssemblyClose>(&view.close)) {
        assemblyClose(view, *a);
        return;
    }
    if (auto* c = std::get_if<ConsumeOnClose>(&view.close); c && flag(c->contentTaken)) {
        gotoAndStop(returnFrame(view.returnField));
        return;
    }
    if (!view.items.empty())
        if (auto* item = boardItem(view.items.front())) item->setVisible(true);
    gotoAndStop(returnFrame(view.returnField));
}

void LevelTimeline::assemblyClose(const InnerView& view, const AssemblyClose& close) {
    if (!close.lock.empty() && flag(close.lock)) return;
    if (close.result.empty() || !flag(close.result)) {
        // WayBackPart: the lowest-numbered placed part stays on the board to reopen the view.
        for (const auto& part : view.items) {
            std::string number = part.size() > 1 ? part.substr(1) : part;
            rt::trace(number);
            if (flag(partFlag(close.letter, part))) {
                rt::trace("find pos is :" + number);
                if (auto* item = boardItem(part)) item->setVisible(true);
                break;
            }
        }
    }
    gotoAndStop(returnFrame(view.returnField));
}

}  // namespace timeline
