#pragma once
// Plays Lumbrane through the driver's pointer input only: the rooms' arrows and doors, the
// close-ups, the item views, the locks' wheels and the tile board's swaps.
#include <string>
#include <utility>
#include <vector>

#include "classbased_player.h"

namespace lumbrane_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "LUMBRANE_SNAPSHOTS") {}

    // The hall (main1) leads left to the garden (main4) and through its door to the study
    // (main2), which leads on to the kitchen (main3); the garden's star door opens onto the
    // workshop (main5).
    void walkTo(int n) override {
        const std::string want = "main" + std::to_string(n);
        for (int guard = 0; guard < 4 && label() != want; ++guard) {
            const std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            switch (here[4] - '0') {
                case 1:
                    click(n == 4 || n == 5 ? "main4" : "door.main2");
                    break;
                case 2:
                    click(n == 3 ? "main3" : "main1");
                    break;
                case 3:
                    click("main2");
                    break;
                case 4:
                    click(n == 5 ? "starDoor.main5" : "main1");
                    break;
                default:
                    click("main4");
            }
        }
        ASSERT_EQ(label(), want);
    }

    // The hall's door holds the first-key lock's spot, the garden's star door its own.
    std::string zoomSpot(int n) override {
        if (n == 5) return "door.zoom5";
        if (n == 19) return "starDoor.zoom19";
        return "zoom" + std::to_string(n);
    }

    // The locks' wheels are N1, N2, ...
    std::string wheelName() const override { return "N"; }

    // Swaps two neighbouring tiles of the board: select one, click the other, let the board's
    // pause pass.
    void swapTiles(const std::string& board, int a, int b) {
        d_.click("gameMc." + board + ".a" + std::to_string(a));
        d_.click("gameMc." + board + ".a" + std::to_string(b));
        d_.advance(40);
    }

    // Brings the 4 x 4 board from `start` to `goal` by swaps of neighbours: each place in turn,
    // row by row, gets its picture from the nearest later tile, moved along its row and then up
    // its column, so places already right are never touched.
    static std::vector<std::pair<int, int>> swapsFor(std::vector<int> start,
                                                     const std::vector<int>& goal) {
        std::vector<std::pair<int, int>> swaps;
        auto swapAt = [&](int a, int b) {
            std::swap(start[a], start[b]);
            swaps.push_back({a + 1, b + 1});
        };
        for (int i = 0; i < 16; ++i) {
            if (start[i] == goal[i]) continue;
            int j = i + 1;
            while (j < 16 && start[j] != goal[i]) ++j;
            if (j == 16) break;
            int col = j % 4, row = j / 4;
            while (col > i % 4) swapAt(row * 4 + col, row * 4 + col - 1), --col;
            while (col < i % 4) swapAt(row * 4 + col, row * 4 + col + 1), ++col;
            while (row > i / 4) swapAt(row * 4 + col, (row - 1) * 4 + col), --row;
        }
        return swaps;
    }
};

}  // namespace lumbrane_test
