/*
 * Holds the data, label handling and mesh helpers that the concrete charts share. A redraw marks
 * the geometry dirty and lays out the labels at once, while the subclass supplies layoutLabels and
 * draws through addArc, addLine and addFan. Label objects are kept between redraws: beginLabels
 * resets the count, placeLabel raises it and finishLabels hides the rest.
 */
#include "engine/charts/Chart.h"

#include <cmath>

namespace engine {

Chart::Chart() {
    raycastTarget = false;
    dataColors = {Color::rgba8(90, 110, 255), Color::rgba8(255, 99, 132), Color::rgba8(255, 193, 7), Color::rgba8(38, 198, 160),
                  Color::rgba8(156, 39, 176), Color::rgba8(255, 138, 101)};
}

// Members are listed by hand, so a new one must be added here to survive a copy. The label
// references are copied as they are, and remapAfterClone then passes them through the cloner's
// mapping.
Chart::Chart(const Chart& o)
    : Graphic(o), series(o.series), categories(o.categories), mainTitle(o.mainTitle), xAxisMax(o.xAxisMax), yAxisMax(o.yAxisMax),
      autoYAxis(o.autoYAxis), dataColors(o.dataColors), gridColor(o.gridColor), labelColor(o.labelColor),
      labelFontSize(o.labelFontSize), titleFontSize(o.titleFontSize), labels_(o.labels_) {}

// Negative indices fall back to series 0. Growing the vector can move its elements, so a reference
// returned earlier may not outlive a later call.
ChartSeries& Chart::seriesAt(int s) {
    if (s < 0) s = 0;
    if (series.size() <= static_cast<size_t>(s)) series.resize(static_cast<size_t>(s) + 1);
    return series[static_cast<size_t>(s)];
}

void Chart::setSeriesPoint(int s, int i, ChartPoint p) {
    auto& d = seriesAt(s).data;
    if (i < 0) return;
    if (d.size() <= static_cast<size_t>(i)) d.resize(static_cast<size_t>(i) + 1);
    d[static_cast<size_t>(i)] = p;
}

void Chart::addPoint(int s, ChartPoint p) { seriesAt(s).data.push_back(p); }

void Chart::setCategoryLabel(int i, const std::string& label) {
    if (i < 0) return;
    if (categories.size() <= static_cast<size_t>(i)) categories.resize(static_cast<size_t>(i) + 1);
    categories[static_cast<size_t>(i)] = label;
}

Color Chart::colorAt(int i) const {
    if (dataColors.empty()) return Color::white();
    // Wraps round the palette: with six colours, index 7 gives colour 1.
    return dataColors[static_cast<size_t>(i) % dataColors.size()];
}

void Chart::redraw() {
    setVerticesDirty();
    if (RectTransform* rt = rectTransform()) {
        beginLabels();
        layoutLabels(rt->rect());
        finishLabels();
    }
}

void Chart::placeLabel(size_t index, const std::string& s, Vec2 at, int size, TextAnchor a) {
    while (labels_.size() <= index) labels_.emplace_back();
    Text* t = labels_[index].get();
    if (!t) {
        RectTransform* rt = RectTransform::create("Label", gameObject());
        t = rt->gameObject()->addComponent<Text>();
        labels_[index] = Ref<Text>(t);
    }
    // An earlier finishLabels may have hidden this label.
    t->gameObject()->setActive(true);
    t->setPlainText(s);
    t->setFontSize(size);
    t->setColor(labelColor);
    t->setAlignment(a);
    t->setWrap(false);
    RectTransform* rt = t->rectTransform();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect r = rectTransform()->rect();
    // Local (pivot-relative) point to an anchored position from the rect's centre.
    rt->setSizeDelta({400, static_cast<float>(size) * 1.6f});
    rt->setAnchoredPosition(at - r.center());
    usedLabels_ = std::max(usedLabels_, index + 1);
}

void Chart::finishLabels() {
    for (size_t i = usedLabels_; i < labels_.size(); ++i)
        if (Text* t = labels_[i].get()) t->gameObject()->setActive(false);
}

void Chart::addArc(UIMesh& m, Vec2 c, float r0, float r1, float a0, float a1, Color col) {
    if (a1 < a0) std::swap(a0, a1);
    // One step per 4 degrees at most, so 270 degrees take 68 steps; at least two are used for tiny
    // arcs.
    int steps = std::max(2, static_cast<int>(std::ceil((a1 - a0) / 4.0f)));
    std::vector<UIVertex> v;
    std::vector<uint32_t> idx;
    for (int i = 0; i <= steps; ++i) {
        float a = (a0 + (a1 - a0) * i / steps) * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        v.push_back({c + d * r0, {}, col});
        v.push_back({c + d * r1, {}, col});
        if (i > 0) {
            // Vertices come in inner and outer pairs. For i = 1, b is 2 and the quad between pairs
            // 0 and 1 is 0, 1, 3 and 0, 3, 2.
            uint32_t b = static_cast<uint32_t>(2 * i);
            idx.insert(idx.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    m.addTriangles(nullptr, v, idx);
}

void Chart::addLine(UIMesh& m, Vec2 a, Vec2 b, float w, Color col) {
    Vec2 d = (b - a).normalized();
    // Half the width at right angles to the line: from (0,0) to (10,0) with width 2, n is (0,1)
    // and the corners lie at y = -1 and 1.
    Vec2 n{-d.y * w * 0.5f, d.x * w * 0.5f};
    std::vector<UIVertex> v{{a - n, {}, col}, {a + n, {}, col}, {b + n, {}, col}, {b - n, {}, col}};
    m.addTriangles(nullptr, v, {0, 1, 2, 0, 2, 3});
}

void Chart::addFan(UIMesh& m, Vec2 c, const std::vector<Vec2>& ring, Color col) {
    if (ring.size() < 2) return;
    std::vector<UIVertex> v{{c, {}, col}};
    std::vector<uint32_t> idx;
    for (auto& p : ring) v.push_back({p, {}, col});
    // The last ring point is not joined to the first, so a closed shape must repeat its first
    // point.
    for (uint32_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0u, i, i + 1});
    m.addTriangles(nullptr, v, idx);
}

} // namespace engine
