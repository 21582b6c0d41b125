#pragma once
// Builders for the common widgets, with the app's default look (rounded panels, DejaVu text).
// Sizes are reference units (1080 x 1920 canvas); every builder returns the widget's main
// component, whose rectTransform() places it.
//
//   Canvas* c = UI::canvas("Main");                       // overlay, scaler 1080 x 1920
//   Image* bg = UI::image(c->gameObject(), "Bg", Color::white());
//   bg->rectTransform()->stretchToParent();
//   Button* b = UI::button(c->gameObject(), "Play", "Play", {400, 120});
//   b->onClick.add(owner, [] { ... });
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PagedCarousel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class UI {
public:
    // A root canvas with a scaler (1080 x 1920, matching width and height evenly).
    static Canvas* canvas(const std::string& name = "Canvas", int sortingOrder = 0, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                          Camera* camera = nullptr, GameObject* parent = nullptr);
    // An empty UI object of a size, centred in its parent.
    static RectTransform* object(GameObject* parent, const std::string& name, Vec2 size = {100, 100});
    static Image* image(GameObject* parent, const std::string& name, Color c = Color::white(), SpritePtr sprite = nullptr,
                        Vec2 size = {100, 100});
    // A rounded, nine-sliced panel.
    static Image* panel(GameObject* parent, const std::string& name, Color c, float radius = 32, Vec2 size = {100, 100});
    static Text* text(GameObject* parent, const std::string& name, const std::string& s, int fontSize = 40,
                      Color c = Color::rgba8(30, 32, 40), TextAnchor align = TextAnchor::MiddleCenter, Vec2 size = {400, 80});
    static Button* button(GameObject* parent, const std::string& name, const std::string& label, Vec2 size = {400, 120},
                          Color bg = Color::rgba8(90, 110, 255), Color fg = Color::white(), int fontSize = 44);
    static Toggle* toggle(GameObject* parent, const std::string& name, const std::string& label, bool on = false,
                          ToggleGroup* group = nullptr, Vec2 size = {400, 80});
    static Slider* slider(GameObject* parent, const std::string& name, Vec2 size = {600, 60}, float min = 0, float max = 1,
                          float value = 0);
    // A scroll view (viewport with a rect mask) whose content is returned in *content.
    static ScrollRect* scrollView(GameObject* parent, const std::string& name, Vec2 size, bool horizontal, bool vertical,
                                  RectTransform** content = nullptr);
    static InputField* inputField(GameObject* parent, const std::string& name, const std::string& placeholder,
                                  Vec2 size = {700, 110}, ContentType type = ContentType::Standard);
    static Dropdown* dropdown(GameObject* parent, const std::string& name, const std::vector<std::string>& options,
                              Vec2 size = {600, 110}, const std::string& placeholder = "Select");
    // A paged carousel with page dots below it; pages are added with addPage / addPageObject.
    static PagedCarousel* carousel(GameObject* parent, const std::string& name, Vec2 size);
    static Joystick* joystick(GameObject* parent, const std::string& name, float diameter = 300);

    // Sets anchors, pivot, anchored position and size in one go.
    static void place(RectTransform* rt, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
};

} // namespace engine
