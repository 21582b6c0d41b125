#pragma once
// The cells of one gear-mirror puzzle without the scene: which cells are mirrors and which
// gears, the highlighted gears, and the answers (the plain gears at the mirror images of the
// highlighted ones). The level manager builds its scene cells from this model.
#include <vector>

#include "games/Vidiruva_Riro/Q91_LevelSO.h"

namespace engine { class Rng; }

namespace Q91_VidiruvaRiro {

struct GridCell {
    int X = 0;
    int Y = 0;
    bool isMirror = false;
    bool vertical = false;      // a cell of the vertical mirror (the crossing cell included)
    bool crossing = false;      // the crossing cell of an L-shape level
    bool imageShown = true;     // mirror cells outside an L's corner show no image
    bool changable = true;      // gears: still reacts to taps
    bool highlighted = false;   // gears: shows the selected sprite
};

class MirrorGrid {
public:
    // Cell edge for the automatic layout: max(0.28, (10 - rowCount) / 10).
    static float autoCellSize(int rowCount);

    // Lays out rowCount x columnCount cells row by row with the given mirror column and row
    // (0 or outside the grid: no such mirror) and, for an L-shape level, hides the mirror
    // images outside the kept corner.
    void build(const Q91_LevelSO& level, int mirrorPosX, int mirrorPosY);
    // Highlights distinct gear cells drawn over all cells. More than the grid's gear cells
    // are capped (with a log line), so the draw always ends. Returns the number highlighted.
    int randomizeGears(int count, engine::Rng& rng);
    // Indices (into cells()) of the answers in the order they are found.
    std::vector<int> calculateCorrectGears() const;

    int getXofMirrorOnY(int y) const;
    int getYofMirrorOnX(int x) const;
    int mirrorOnX(const GridCell& g) const { return 2 * getXofMirrorOnY(g.Y) - g.X; }
    int mirrorOnY(const GridCell& g) const { return 2 * getYofMirrorOnX(g.X) - g.Y; }

    const std::vector<GridCell>& cells() const { return cells_; }
    std::vector<GridCell>& cells() { return cells_; }
    int gearCount() const;
    int mirrorPosX() const { return mx_; }
    int mirrorPosY() const { return my_; }

private:
    void findGear(int x, int y, std::vector<int>& answers) const;
    bool inSkippedQuadrant(const GridCell& c) const;
    bool strictlyInOppositeQuadrant(const GridCell& c) const;

    std::vector<GridCell> cells_;
    std::vector<int> mirrors_;  // indices of mirror cells in creation order
    int mx_ = 0;
    int my_ = 0;
    bool lshape_ = false;
    LshapePosition corner_ = LshapePosition::TopRight;
};

} // namespace Q91_VidiruvaRiro
