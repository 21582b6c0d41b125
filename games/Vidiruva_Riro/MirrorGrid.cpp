/*
 * Models a puzzle of gears reflected in one or two mirror lines. build lays the cells out row by
 * row and records the mirror cells, randomizeGears then picks the highlighted gears, and
 * calculateCorrectGears reflects those to find the answers. Cells are referred to by their index
 * in cells_, so the indices hold only until the next build. The mirror lookups search the recorded
 * cells rather than reading the mirror position, and therefore depend on that row-by-row order.
 */
#include "games/Vidiruva_Riro/MirrorGrid.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Q91_VidiruvaRiro {

float MirrorGrid::autoCellSize(int rowCount) {
    // Six rows give 0.4, while eight would give 0.2 and are held at 0.28.
    return std::max(0.28f, static_cast<float>(10 - rowCount) / 10.0f);
}

void MirrorGrid::build(const Q91_LevelSO& level, int mirrorPosX, int mirrorPosY) {
    cells_.clear();
    mirrors_.clear();
    mx_ = mirrorPosX;
    my_ = mirrorPosY;
    lshape_ = level.Lshape;
    corner_ = level.LshapePosition;
    const int rows = std::max(0, level.rowCount);
    const int cols = std::max(0, level.columnCount);
    cells_.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            GridCell c;
            c.X = x;
            c.Y = y;
            // The column is tested first, so the cell where both mirrors meet belongs to the
            // vertical one. Position 0 means no mirror, hence the tests against 0.
            if (x != 0 && x == mx_) {
                c.isMirror = true;
                c.vertical = true;
                c.crossing = lshape_ && y == my_;
            } else if (y != 0 && y == my_) {
                c.isMirror = true;
            }
            if (c.isMirror) mirrors_.push_back(static_cast<int>(cells_.size()));
            cells_.push_back(c);
        }
    }
    if (!lshape_) return;
    // Y grows downwards here. With the mirrors at (3, 3) and TopRight, (3, 1) and (5, 3) keep
    // their image, while (3, 5) and (1, 3) lose it but remain mirrors for the lookups.
    for (int i : mirrors_) {
        GridCell& c = cells_[static_cast<size_t>(i)];
        bool kept = false;
        switch (corner_) {
        case LshapePosition::TopRight: kept = c.X >= mx_ && c.Y <= my_; break;
        case LshapePosition::TopLeft: kept = c.X <= mx_ && c.Y <= my_; break;
        case LshapePosition::BottomRight: kept = c.X >= mx_ && c.Y >= my_; break;
        case LshapePosition::BottomLeft: kept = c.X <= mx_ && c.Y >= my_; break;
        }
        c.imageShown = kept || c.crossing;
    }
}

int MirrorGrid::gearCount() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(),
                                          [](const GridCell& c) { return !c.isMirror; }));
}

int MirrorGrid::randomizeGears(int count, engine::Rng& rng) {
    int available = 0;
    for (const auto& c : cells_)
        if (!c.isMirror && c.changable) ++available;
    // Without this cap the loop below would never end once the free gears ran out.
    if (count > available) {
        engine::Log::warning("Vidiruva_Riro: " + std::to_string(count) +
                             " highlighted gears asked for, the grid has " +
                             std::to_string(available) + "; using " + std::to_string(available));
        count = available;
    }
    const int n = static_cast<int>(cells_.size());
    int done = 0;
    while (done < count) {
        // Mirrors and gears already taken are drawn again, which gives each free gear the same
        // chance.
        GridCell& c = cells_[static_cast<size_t>(rng.range(0, n))];
        if (c.isMirror || !c.changable) continue;
        c.changable = false;
        c.highlighted = true;
        ++done;
    }
    return done;
}

int MirrorGrid::getXofMirrorOnY(int y) const {
    // The first mirror cell in the row is the vertical mirror, except in the horizontal mirror's
    // own row, where no gear lies. With that mirror at 3, a gear at X 1 reflects to 2 * 3 - 1 = 5.
    for (int i : mirrors_)
        if (cells_[static_cast<size_t>(i)].Y == y) return cells_[static_cast<size_t>(i)].X;
    return -1;
}

int MirrorGrid::getYofMirrorOnX(int x) const {
    for (int i : mirrors_)
        if (cells_[static_cast<size_t>(i)].X == x) return cells_[static_cast<size_t>(i)].Y;
    return -1;
}

bool MirrorGrid::inSkippedQuadrant(const GridCell& c) const {
    switch (corner_) {
    case LshapePosition::TopRight: return c.X <= mx_ && c.Y >= my_;
    case LshapePosition::TopLeft: return c.X >= mx_ && c.Y >= my_;
    case LshapePosition::BottomRight: return c.X <= mx_ && c.Y <= my_;
    case LshapePosition::BottomLeft: return c.X >= mx_ && c.Y <= my_;
    }
    return false;
}

bool MirrorGrid::strictlyInOppositeQuadrant(const GridCell& c) const {
    switch (corner_) {
    case LshapePosition::TopRight: return c.X < mx_ && c.Y > my_;
    case LshapePosition::TopLeft: return c.X > mx_ && c.Y > my_;
    case LshapePosition::BottomRight: return c.X < mx_ && c.Y < my_;
    case LshapePosition::BottomLeft: return c.X > mx_ && c.Y < my_;
    }
    return false;
}

void MirrorGrid::findGear(int x, int y, std::vector<int>& answers) const {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const GridCell& c = cells_[static_cast<size_t>(i)];
        if (c.isMirror) continue;
        auto at = std::find(answers.begin(), answers.end(), i);
        // A position outside the grid matches no cell, a highlighted gear is no answer, and a cell
        // reached from two gears is listed once.
        if (c.X == x && c.Y == y && !c.highlighted && at == answers.end()) {
            answers.push_back(i);
            // push_back may move the elements, so the iterator is taken anew before the erase
            // below can use it.
            at = answers.end() - 1;
        }
        if (lshape_ && at != answers.end() && strictlyInOppositeQuadrant(c)) answers.erase(at);
    }
}

std::vector<int> MirrorGrid::calculateCorrectGears() const {
    std::vector<int> answers;
    for (const auto& g : cells_) {
        // Gears that no longer react to taps are the ones reflected, so this has to run before a
        // tap clears changable on another gear.
        if (g.isMirror || g.changable) continue;
        if (mx_ != 0 && my_ == 0) {
            findGear(mirrorOnX(g), g.Y, answers);
        } else if (mx_ == 0 && my_ != 0) {
            findGear(g.X, mirrorOnY(g), answers);
        } else {
            if (inSkippedQuadrant(g)) continue;
            // With an L at (3, 3) and TopRight, gear (1, 1) reflects to (5, 1), (1, 5) and (5, 5),
            // and findGear drops (1, 5) because it lies opposite the corner.
            findGear(mirrorOnX(g), g.Y, answers);
            findGear(g.X, mirrorOnY(g), answers);
            findGear(mirrorOnX(g), mirrorOnY(g), answers);
        }
    }
    return answers;
}

} // namespace Q91_VidiruvaRiro
