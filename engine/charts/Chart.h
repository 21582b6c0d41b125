#pragma once
// Base of the charts drawn as UI graphics: series of points, category labels, a main title,
// axis maxima and a colour palette; redraw() rebuilds the geometry and the labels (child
// text objects) from the data.
#include <string>
#include <vector>

#include "engine/charts/ChartSeries.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

class Chart : public Graphic {
public:
    Chart();
    Chart(const Chart& o);

    std::vector<ChartSeries> series;
    std::vector<std::string> categories;
    std::string mainTitle;
    float xAxisMax = 0, yAxisMax = 0;
    bool autoYAxis = true;  // line charts: fit the y range to the data
    std::vector<Color> dataColors;
    Color gridColor = Color(0.85f, 0.87f, 0.92f, 1);
    Color labelColor = Color::rgba8(70, 74, 90);
    int labelFontSize = 28;
    int titleFontSize = 36;

    // Sets point i of series s (series and points are added as needed).
    void setSeriesPoint(int s, int i, ChartPoint p);
    void addPoint(int s, ChartPoint p);
    void setCategoryLabel(int i, const std::string& label);
    void setMainTitle(const std::string& t) { mainTitle = t; }
    void setXAxisMax(float v) { xAxisMax = v; }
    void setYAxisMax(float v) { yAxisMax = v; }
    ChartSeries& seriesAt(int s);
    // Colour of series (or slice) i from the palette, cycling.
    Color colorAt(int i) const;
    void redraw();
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        for (auto& l : labels_) remapRef(l, remap);
    }
    // The label objects made by the last redraw (category labels, then the title).
    const std::vector<Ref<Text>>& labels() const { return labels_; }

protected:
    // Label text at a local point (centre), made or reused as a child.
    void placeLabel(size_t index, const std::string& s, Vec2 at, int size, TextAnchor a = TextAnchor::MiddleCenter);
    virtual void layoutLabels(const Rect& r) = 0;
    static void addArc(UIMesh& m, Vec2 c, float r0, float r1, float fromDeg, float toDeg, Color col);
    static void addLine(UIMesh& m, Vec2 a, Vec2 b, float width, Color col);
    static void addFan(UIMesh& m, Vec2 c, const std::vector<Vec2>& ring, Color col);

private:
    std::vector<Ref<Text>> labels_;
    size_t usedLabels_ = 0;

public:
    void finishLabels();
    void beginLabels() { usedLabels_ = 0; }
};

} // namespace engine
