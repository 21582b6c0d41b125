/*
 * Builds one page that shows the UI toolkit at work: a header, tabs, a scrolling grid of cards and
 * a panel of controls. One function creates everything from top to bottom, starting with the
 * camera and the canvas. Afterwards the page lives through callbacks: Pulse changes the header
 * ring on every update, and listeners on the slider and the button rewrite their labels. Those
 * listeners outlast the function, so they capture Refs and shared state instead of references to
 * locals.
 */
#include "app/ToolkitDemo.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UI.h"

namespace quorvel::app {
namespace {

using namespace engine;

const Color kInk = Color::rgba8(30, 32, 44);
const Color kAccent = Color::rgba8(90, 110, 255);
const Color kCard = Color::white();
const Color kPage = Color::rgba8(242, 244, 250);

// Takes its argument by value so it can be edited in place: "Mini_Golf" becomes "Mini Golf".
std::string title(std::string id) {
    for (char& c : id)
        if (c == '_') c = ' ';
    return id;
}

// A radial progress ring that fills and empties (image fill amount).
class Pulse : public Component {
public:
    // Set by the builder right after the component is added; update does nothing while it is
    // empty.
    Ref<Image> ring;
    void update() override {
        // Maps the sine's -1 to 1 onto the fill range 0 to 1. At 1.5 radians per second a full
        // cycle takes about 4.2 s.
        if (Image* r = ring.get()) r->setFillAmount(0.5f + 0.5f * std::sin(static_cast<float>(Time::time) * 1.5f));
    }
};

// The id does three jobs: it names the object, selects the generated cover and, with its
// underscores replaced, becomes the title.
void gameCard(GameObject* parent, const std::string& id) {
    Image* card = UI::panel(parent, id, kCard, 28);
    Image* cover = UI::image(card->gameObject(), "Cover", Color::white(), ProceduralArt::cover(id, 320, 200));
    // The anchors stretch across the card, so the width of -24 is relative and leaves 12 on either
    // side: 286 in a 310 wide cell. Cover and title take 202 and 82 of the 290 height, so they do
    // not overlap.
    UI::place(cover->rectTransform(), {0, 1}, {1, 1}, {0, -12}, {-24, 190}, {0.5f, 1});
    // Lets a press fall through to the card's panel, which is the button's target graphic.
    cover->raycastTarget = false;
    Text* t = UI::text(card->gameObject(), "Title", title(id), 30, kInk, TextAnchor::MiddleCenter);
    UI::place(t->rectTransform(), {0, 0}, {1, 0}, {0, 12}, {-20, 70}, {0.5f, 0});
    // Longer titles shrink from 30 down to 18 to fit the fixed box.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 18;
    t->resizeTextMaxSize = 30;
    card->gameObject()->addComponent<Button>()->targetGraphic = Ref<Graphic>(card);
}

} // namespace

void buildToolkitDemo() {
    GameObject* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    auto* cam = camGo->addComponent<Camera>();
    // Moved back along z so that the camera is not in the z = 0 plane.
    cam->transform()->setPosition({0, 0, -10});
    cam->backgroundColor = kPage;

    Canvas* canvas = UI::canvas("Demo Canvas");
    GameObject* root = canvas->gameObject();
    Image* bg = UI::image(root, "Background", kPage);
    bg->rectTransform()->stretchToParent();
    // The background fills the whole canvas and would otherwise count as a pointer hit everywhere
    // on it.
    bg->raycastTarget = false;

    // Header with a title, a rich-text subtitle and an icon row.
    Image* header = UI::image(root, "Header", kAccent);
    UI::place(header->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, 260}, {0.5f, 1});
    Text* h = UI::text(header->gameObject(), "Title", "Quorvel", 84, Color::white(), TextAnchor::MiddleLeft, {700, 110});
    UI::place(h->rectTransform(), {0, 1}, {0, 1}, {50, -40}, {700, 110}, {0, 1});
    h->setBold(true);
    Text* sub = UI::text(header->gameObject(), "Subtitle", "UI toolkit <b>demo</b> - <color=#FFD54F>rich</color> <i>text</i>, <u>layouts</u>",
                         36, Color(1, 1, 1, 0.9f), TextAnchor::MiddleLeft, {900, 60});
    UI::place(sub->rectTransform(), {0, 1}, {0, 1}, {50, -160}, {950, 60}, {0, 1});
    Image* ring = UI::image(header->gameObject(), "Ring", Color::white(), SpriteFactory::ring(160, 18), {150, 150});
    UI::place(ring->rectTransform(), {1, 1}, {1, 1}, {-50, -50}, {150, 150}, {1, 1});
    // The fill amount that Pulse drives shows only on an image of the filled type.
    ring->setType(ImageType::Filled);
    ring->setFillMethod(FillMethod::Radial360);
    ring->setFillOrigin(2);
    ring->gameObject()->addComponent<Pulse>()->ring = Ref<Image>(ring);

    // Tabs: a toggle group.
    RectTransform* tabs = UI::object(root, "Tabs", {1000, 100});
    // Offsets are measured down from the canvas top. The header ends at 260 and this row covers
    // 290 to 390, which leaves 30 before the scroll view at 420. A change to one height means
    // moving what lies below it.
    UI::place(tabs, {0.5f, 1}, {0.5f, 1}, {0, -290}, {1000, 100}, {0.5f, 1});
    auto* tabRow = tabs->gameObject()->addComponent<HorizontalLayoutGroup>();
    tabRow->spacing = 20;
    // The group sizes the tabs itself. Four at 230 with three gaps of 20 need 980 of the 1000
    // available.
    tabRow->childControlWidth = tabRow->childControlHeight = true;
    auto* group = tabs->gameObject()->addComponent<ToggleGroup>();
    const char* names[] = {"Home", "Games", "Workouts", "Lab"};
    // Index 1, "Games", starts selected, and the shared group ties the four toggles together.
    for (int i = 0; i < 4; ++i) UI::toggle(tabs->gameObject(), names[i], names[i], i == 1, group, {230, 100});

    // A scroll view of game cards in a grid.
    RectTransform* content = nullptr;
    // The call hands back the content object through its last argument. The grid and the size
    // fitter belong on that object, which scrolls, and not on the view itself.
    ScrollRect* sv = UI::scrollView(root, "Games", {1000, 900}, false, true, &content);
    UI::place(sv->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -420}, {1000, 900}, {0.5f, 1});
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    grid->cellSize = {310, 290};
    grid->spacing = {25, 25};
    grid->constraint = GridConstraint::FixedColumnCount;
    // Three columns fit the view: 3 * 310 plus two gaps of 25 plus padding of 5 on both sides is
    // 990 of 1000. Wider cells or a fourth column would need a new width.
    grid->constraintCount = 3;
    grid->padding = {5, 5, 10, 10};
    // Makes the content as tall as its rows, which gives the view something to scroll. 18 cards in
    // 6 rows need 6 * 290 + 5 * 25 + 20 = 1885, against a view height of 900.
    content->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    const std::vector<std::string> games = {"Riroz_Avava", "Zevud_Eziroz", "Zoda_Zu_Dodi", "Rurudi_Zurezudazo", "Ziruz_Erozoro",
                                            "Dudoder_Ader", "Vadu_Vorudar", "Math", "Doz_Aza", "Lets_Hire", "Rhythm_Of_Forest",
                                            "A_Way_To_Home", "Garbage_Hunt", "Mini_Golf", "Table_Tennis", "Icy_Road", "Cashier",
                                            "Penguins"};
    for (auto& g : games) gameCard(content->gameObject(), g);

    // Controls: slider, input field, dropdown and a button that counts its clicks.
    Image* panel = UI::panel(root, "Controls", kCard, 36);
    UI::place(panel->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {1000, 560}, {0.5f, 0});
    Slider* slider = UI::slider(panel->gameObject(), "Volume", {600, 60}, 0, 100, 40);
    UI::place(slider->rectTransform(), {0, 1}, {0, 1}, {40, -50}, {600, 60}, {0, 1});
    // Written by hand to match the slider's starting value of 40, since the listener below is
    // attached later and reacts to changes.
    Text* value = UI::text(panel->gameObject(), "Value", "40", 40, kInk, TextAnchor::MiddleLeft, {200, 60});
    UI::place(value->rectTransform(), {0, 1}, {0, 1}, {680, -50}, {200, 60}, {0, 1});
    slider->setWholeNumbers(true);
    Ref<Text> valueRef(value);
    // The slider gives a float, but whole numbers are switched on above, so the cast to int drops
    // no fraction.
    slider->onValueChanged.add(value, [valueRef](float v) { valueRef.with([v](Text& t) { t.setText(std::to_string(static_cast<int>(v))); }); });
    InputField* name = UI::inputField(panel->gameObject(), "Name", "Your name", {560, 100});
    UI::place(name->rectTransform(), {0, 1}, {0, 1}, {40, -150}, {560, 100}, {0, 1});
    Dropdown* lang = UI::dropdown(panel->gameObject(), "Language", {"English", "Turkish"}, {340, 100}, "Language");
    UI::place(lang->rectTransform(), {1, 1}, {1, 1}, {-40, -150}, {340, 100}, {1, 1});
    Button* play = UI::button(panel->gameObject(), "Play", "Play", {420, 120});
    UI::place(play->rectTransform(), {0, 0}, {0, 0}, {40, 40}, {420, 120}, {0, 0});
    Text* count = UI::text(panel->gameObject(), "Clicks", "Clicked 0 times", 36, kInk, TextAnchor::MiddleLeft, {480, 120});
    UI::place(count->rectTransform(), {0, 0}, {0, 0}, {500, 40}, {480, 120}, {0, 0});
    Ref<Text> countRef(count);
    // The count must outlive this function, and copies of the callback must share it. A plain int
    // captured by value would be read-only in the lambda, and one captured by reference would
    // dangle.
    auto clicks = std::make_shared<int>(0);
    play->onClick.add(play, [countRef, clicks] {
        ++*clicks;
        countRef.with([&](Text& t) { t.setText("Clicked " + std::to_string(*clicks) + " times"); });
    });
    // Badges from keys.
    RectTransform* badges = UI::object(panel->gameObject(), "Badges", {900, 120});
    // Sits between the play button, whose top is at 160, and the name field, whose bottom is at
    // 560 - 250 = 310: the row covers 190 to 310, so it has no room to grow upwards.
    UI::place(badges, {0.5f, 0}, {0.5f, 0}, {0, 190}, {920, 120}, {0.5f, 0});
    auto* row = badges->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->spacing = 16;
    // The badges keep their own 115 by 115 size, and without forced expansion they stay packed
    // together. Seven of them with six gaps of 16 take 901 of the 920 width.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = false;
    // The same key names the object and selects the generated picture.
    for (const char* b : {"FirstGame", "Streak7", "Memory", "Attention", "Perception", "Coordination", "ProblemSolving"})
        UI::image(badges->gameObject(), b, Color::white(), ProceduralArt::badge(b, 120), {115, 115});
}

} // namespace quorvel::app
