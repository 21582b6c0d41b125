// Cost of laying out and drawing a screen of 300 UI elements (about the shell's games view:
// cards with a cover, a title, an icon, two tag chips and a play button in a scrolling grid)
// with the software renderer at 540 x 960.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

int buildGamesView() {
    GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgba8(242, 244, 250);
    Canvas* c = UI::canvas("Games");
    int elements = 0;
    auto count = [&](auto* p) {
        ++elements;
        return p;
    };
    Image* header = count(UI::image(c->gameObject(), "Header", Color::rgba8(90, 110, 255)));
    UI::place(header->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, 220}, {0.5f, 1});
    count(UI::text(header->gameObject(), "Title", "Games", 72, Color::white()));
    RectTransform* content = nullptr;
    ScrollRect* sv = count(UI::scrollView(c->gameObject(), "List", {1040, 1600}, false, true, &content));
    UI::place(sv->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 20}, {1040, 1660}, {0.5f, 0});
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    grid->cellSize = {500, 330};
    grid->spacing = {20, 20};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    content->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; elements < 300; ++i) {
        std::string id = "Game_" + std::to_string(i);
        Image* card = count(UI::panel(content->gameObject(), id, Color::white(), 28));
        Image* cover = count(UI::image(card->gameObject(), "Cover", Color::white(), ProceduralArt::cover(id, 240, 150)));
        UI::place(cover->rectTransform(), {0, 1}, {1, 1}, {0, -10}, {-20, 170}, {0.5f, 1});
        Image* icon = count(UI::image(card->gameObject(), "Icon", Color::white(), ProceduralArt::icon(id, 64), {70, 70}));
        UI::place(icon->rectTransform(), {0, 0}, {0, 0}, {15, 70}, {70, 70}, {0, 0});
        Text* t = count(UI::text(card->gameObject(), "Title", "Game " + std::to_string(i), 34, Color::rgba8(30, 32, 44), TextAnchor::MiddleLeft));
        UI::place(t->rectTransform(), {0, 0}, {1, 0}, {50, 105}, {-120, 50}, {0.5f, 0.5f});
        RectTransform* chips = UI::object(card->gameObject(), "Chips", {300, 44});
        UI::place(chips, {0, 0}, {0, 0}, {100, 15}, {300, 44}, {0, 0});
        auto* row = chips->gameObject()->addComponent<HorizontalLayoutGroup>();
        row->spacing = 10;
        row->childControlWidth = true;
        row->childForceExpandWidth = false;
        for (const char* tag : {"Memory", "Focus"}) {
            Image* chip = count(UI::panel(chips->gameObject(), tag, Color::rgba8(225, 230, 250), 20));
            chip->gameObject()->addComponent<LayoutElement>()->preferredWidthValue = 140;
            Text* tt = count(UI::text(chip->gameObject(), "T", tag, 24, Color::rgba8(70, 80, 120)));
            tt->rectTransform()->stretchToParent();
            tt->setWrap(false);
        }
        count(UI::button(card->gameObject(), "Play", "", {90, 90}))->rectTransform()->setAnchoredPosition({180, -100});
    }
    return elements;
}

void setup(HeadlessRuntime& rt) {
    (void)rt;
    buildGamesView();
    rt.step(3);  // settle layout and glyph caches
}

// A whole steady frame of the engine (input, updates, layout check, draw list, software
// rasterisation into the frame image): layout is clean.
void BM_GamesViewFrame(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    setup(rt);
    RenderPipeline::setRasterizeEveryFrame(true);
    for (auto _ : state) rt.step(1);
    state.counters["commands"] = static_cast<double>(RenderPipeline::stats().commands);
    // QUORVEL_BENCH_SHOT=file.png saves the benchmarked screen.
    if (const char* f = std::getenv("QUORVEL_BENCH_SHOT"))
        if (const Texture* t = RenderPipeline::lastFrame()) t->savePng(f);
}
BENCHMARK(BM_GamesViewFrame)->Unit(benchmark::kMillisecond);

// Every frame re-lays out the whole screen (as after a resize or a content change) and draws it.
void BM_GamesViewRelayoutAndDraw(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    setup(rt);
    DrawList list;
    Texture target(540, 960);
    for (auto _ : state) {
        RectTransform::markLayoutDirty();
        RenderPipeline::buildFrame(list);
        SoftwareRasterizer::render(list, target);
    }
}
BENCHMARK(BM_GamesViewRelayoutAndDraw)->Unit(benchmark::kMillisecond);

// Only the rasterisation of the frame's draw list.
void BM_GamesViewRasterOnly(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    setup(rt);
    DrawList list;
    RenderPipeline::buildFrame(list);
    Texture target(540, 960);
    for (auto _ : state) SoftwareRasterizer::render(list, target);
}
BENCHMARK(BM_GamesViewRasterOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
