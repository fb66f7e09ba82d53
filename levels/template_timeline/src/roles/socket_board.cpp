/*
 * Shows a board of sockets that is complete once all of them are filled. Each socket has two
 * flags: _hit moves its picture to the end, and _hitted counts towards completion. The board only
 * reads them; when every _hitted flag is set, frame 1 jumps to the end, where the reward is
 * offered.
 */
#include "timeline/socket_board.h"

namespace timeline {

Socket::Socket(int frames, const Animation& draw) : rt::Clip(frames) {
    placeAnimation(*this, frames, draw);
    addLabel(frames, "end");
    addFrameScript(1, [this] { stop(); });
    addFrameScript(frames, [this] { stop(); });
}

SocketBoard::SocketBoard(SocketBoardRow row) : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    // Sockets are placed on every frame, so the finished board still has them.
    for (const auto& socket : row_.sockets)
        place({.name = socket.name,
               .from = 1,
               .to = row_.finalFrame,
               .x = socket.x,
               .y = socket.y,
               .make = [draw = socket.draw, frames = row_.socketFrames] {
                   return rt::make<Socket>(frames, draw);
               }});
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        // One missing _hitted flag turns this false: with two of three set, the board stays on
        // frame 1. With no sockets it stays true and the board goes to its end.
        bool all = true;
        for (const auto& socket : row_.sockets) {
            if (flag(socket.name + "_hit"))
                if (auto* child = this->child<rt::Clip>(socket.name)) child->gotoAndStop("end");
            all = flag(socket.name + "_hitted") && all;
        }
        if (all) gotoAndStop("end");
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        offerReward(*this, row_.reward);
    });
}

RoleFacts facts(const SocketBoardRow& row) {
    RoleFacts f;
    for (const auto& socket : row.sockets) {
        f.generated.push_back(socket.name + "_hit");
        f.generated.push_back(socket.name + "_hitted");
        f.children.push_back(socket.name);
        f.items.push_back(socket.name);
    }
    f.add(row.reward);
    return f;
}

}  // namespace timeline
