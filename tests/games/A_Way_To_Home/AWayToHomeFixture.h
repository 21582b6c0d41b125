#pragma once
// The game loaded through the harness, and helpers that read the grid and draw paths on it
// with scripted pointer input at tile centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "games/A_Way_To_Home/AWayToHomeScene.h"
#include "games/A_Way_To_Home/GameManager.h"
#include "games/A_Way_To_Home/GridController.h"
#include "games/A_Way_To_Home/LevelBehaviour.h"
#include "tests/support/GameHarness.h"

namespace awth_test {

using namespace engine;
using namespace Quorvel_awaytohome;

class AWayToHomeFixture : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        AWayToHomeScene::registerScene();
        Random::seed(47);
    }

    GameManager* startPlay(int32_t savedLevel) {
        setSavedLevel(GameManager::kGameId, savedLevel);
        if (!loadGame(GameManager::kGameId)) return nullptr;
        return GameManager::Instance.get();
    }

    static GridController* grid() {
        GameManager* m = GameManager::Instance.get();
        LevelBehaviour* level = m ? m->currentLevel() : nullptr;
        return level ? level->_gridController.get() : nullptr;
    }

    // Steps until the current level's grid takes drawing (memorise time over).
    bool waitForDrawing(int maxFrames = 1200) {
        return rt->stepUntil([] {
            GridController* g = grid();
            return g && g->Interactable() && !g->_finished && !g->_foxMoving;
        }, maxFrames);
    }

    static Vec2 screenOf(const GridTile* tile) {
        return screenPointOfWorld(*GameManager::MainCamera(), tile->transform()->position());
    }

    // Press on the first tile, move through the others' centres, release on the last.
    void drawPath(const std::vector<GridTile*>& path) {
        if (path.empty()) return;
        press(screenOf(path.front()));
        for (size_t i = 1; i < path.size(); ++i) moveTo(screenOf(path[i]));
        release(screenOf(path.back()));
    }

    static std::vector<GridTile*> tiles(const GridController& g) {
        std::vector<GridTile*> v;
        for (const auto& t : g._tiles) v.push_back(t.get());
        return v;
    }

    // The fox's tile, the hidden route and the cubs' tile.
    static std::vector<GridTile*> freePath(const GridController& g) {
        std::vector<GridTile*> path{g._fox->CurrentTile.get()};
        for (int i : g._route) path.push_back(g._tiles[i].get());
        path.push_back(g._destination.get());
        return path;
    }

    // A path of neighbours from `from` to `to` over tiles the filter allows, avoiding `used`.
    static std::vector<int> bfs(const GridController& g, int from, int to, const std::vector<int>& used,
                                const std::function<bool(int)>& allowed) {
        const int n = static_cast<int>(g._tiles.size());
        std::map<int, int> previous{{from, -1}};
        std::deque<int> open{from};
        while (!open.empty()) {
            const int at = open.front();
            open.pop_front();
            if (at == to) break;
            for (int next = 0; next < n; ++next) {
                if (previous.count(next) || !g.CheckAdjacency(g._tiles[at].get(), g._tiles[next].get())) continue;
                if (std::find(used.begin(), used.end(), next) != used.end()) continue;
                if (next != to && !allowed(next)) continue;
                previous[next] = at;
                open.push_back(next);
            }
        }
        if (!previous.count(to)) return {};
        std::vector<int> path;
        for (int at = to; at >= 0; at = previous[at]) path.push_back(at);
        std::reverse(path.begin(), path.end());
        return path;
    }

    // A path from the fox over free tiles into the obstacle, then on to the cubs; empty
    // when the obstacle cannot be reached that way.
    static std::vector<GridTile*> pathInto(const GridController& g, const GridTile* obstacle) {
        const int fox = g.indexOf(g._fox->CurrentTile.get()), hit = g.indexOf(obstacle), dest = g.indexOf(g._destination.get());
        auto freeTile = [&](int i) { return !g._tiles[i]->HasObstacle() && i != dest; };
        std::vector<int> first = bfs(g, fox, hit, {dest}, freeTile);
        if (first.empty()) return {};
        std::vector<int> used(first.begin(), first.end() - 1);
        std::vector<int> second = bfs(g, hit, dest, used, [](int) { return true; });
        if (second.empty()) return {};
        std::vector<GridTile*> path;
        for (int i : first) path.push_back(g._tiles[i].get());
        for (size_t k = 1; k < second.size(); ++k) path.push_back(g._tiles[second[k]].get());
        return path;
    }
};

} // namespace awth_test
