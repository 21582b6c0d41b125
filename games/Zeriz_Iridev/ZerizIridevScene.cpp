/*
 * Builds the whole bakery scene in code and registers that builder under the game's id. The build
 * step creates the manager, camera, sounds and canvas, then fills the canvas back to front,
 * because siblings built later are drawn over earlier ones. Each helper makes one branch of
 * objects, stores the pieces that change during play in a component's fields, and returns that
 * component. Once every branch exists, the level component receives them all, the answer buttons
 * are tied to it, and the final connect call joins manager, level, interface and audio. Cakes,
 * candles, rain, feedback marks and animators start switched off and wait for those components.
 */
#include "games/Zeriz_Iridev/ZerizIridevScene.h"

#include <SDL2/SDL_keycode.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/Zeriz_Iridev/AnimationHandler.h"
#include "games/Zeriz_Iridev/AudioController.h"
#include "games/Zeriz_Iridev/Cake.h"
#include "games/Zeriz_Iridev/CakeData.h"
#include "games/Zeriz_Iridev/CartController.h"
#include "games/Zeriz_Iridev/CutoutMask.h"
#include "games/Zeriz_Iridev/EnvironmentController.h"
#include "games/Zeriz_Iridev/GameManager.h"
#include "games/Zeriz_Iridev/LevelBehaviour.h"
#include "games/Zeriz_Iridev/QuestionData.h"
#include "games/Zeriz_Iridev/QuestionPanel.h"
#include "games/Zeriz_Iridev/UIController.h"
#include "games/Zeriz_Iridev/ZerizIridevArt.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZerizIridev {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = ZerizIridevArt;
using games::scene::picture;

namespace {

// --- the scene's numbers --------------------------------------------------------------------
// Interface reference units (1080 x 1920, origin in the middle). The game panel holds the
// street, the cart and the shop front; zoomed to 1.7 during play, its window fills the
// screen's width above the statement card. The shell's top bar covers y > 790.
struct SceneData {
    static constexpr Vec2 kWindowCentre{0, 150};
    static constexpr Vec2 kWindowSize{620, 700};
    // Larger than the window by 20 on each side and 10 at the top and bottom, so the picture's
    // edges stay behind the wall.
    static constexpr Vec2 kStreetSize{660, 720};
    // In the street's own units (its middle at the window's middle).
    static constexpr float kWalkerY = -245;
    // Centred at -245 and 190 tall, a walker has its feet at -340, just above the window's lower
    // edge at -350 in the same units.
    static constexpr Vec2 kWalkerSize{80, 190};
    // The far lane sits higher than the near one: car bottoms are at -128 - 50 = -178 and -165 -
    // 50 = -215, and the walkers' feet are lower still. Keep this order in step with the drawing
    // order in buildStreet, or nearer things will pass behind farther ones.
    static constexpr float kCarY = -165, kCar2Y = -128;
    static constexpr Vec2 kCarSize{240, 100};
    static constexpr Vec2 kNeon{150, 40};
    static constexpr Vec2 kNeonSize{200, 75};
    // The cart, in the game panel's units.
    static constexpr Vec2 kCartPosition{0, -70};
    static constexpr float kCartStartX = 1400;  // the cart's _xOffset
    static constexpr float kCartScale = 0.8f;
    static constexpr Vec2 kCartSize{340, 170};
    static constexpr Vec2 kCakeSeat{-20, 65};  // the cake's bottom on the counter
    static constexpr float kCakeScale = 1.1f;
    static constexpr Vec2 kCoverSize{310, 300};
    // The wheels differ in size, so their centres differ in height to meet nearly the same ground:
    // -80 - 46 = -126 for the big one and -92 - 31 = -123 for the small one. Changing a diameter
    // means moving its centre too.
    static constexpr Vec2 kBigWheel{-95, -80};
    static constexpr Vec2 kSmallWheel{115, -92};
    static constexpr int kBigWheelSize = 92, kSmallWheelSize = 62;
    static constexpr Vec2 kPriceTag{120, 10};
    // The shop front.
    static constexpr Vec2 kWallSize{1800, 2800};
    // The door is 400 tall, so its foot is at -200 - 200 = -400, level with the kerb. Its right
    // edge, -445 + 85 = -360, just clears the window frame, which ends at -350.
    static constexpr Vec2 kDoor{-445, -200};
    static constexpr Vec2 kDoorSize{170, 400};
    // The awning is 150 high and spans 490 to 640, which covers the frame's top edge at 540. The
    // 120 high sign at 700 starts at 640, directly on top of it.
    static constexpr float kAwningY = 565;
    static constexpr float kSignY = 700;
    // The interface.
    static constexpr Vec2 kFeedback{0, 560};
    static constexpr float kFeedbackSize = 260;
    static constexpr Vec2 kQuestionArea{0, -650};
    // Centred in the question area at -650, the card spans -930 to -370, which leaves 30 units to
    // the bottom of the 1920 high reference screen.
    static constexpr Vec2 kCardSize{1010, 560};
    static constexpr Vec2 kButtonSize{440, 190};
    // With buttons 440 wide, the inner edges lie at 250 - 220 = 30 from the card's middle, so a
    // gap of 60 separates the two. The outer edges at 470 stay inside the card's 505.
    static constexpr float kButtonX = 250, kButtonY = -150;
    static constexpr Vec2 kIntroTitle{0, -560};
};

const Color kNight = Color::rgba8(24, 20, 48);
const Color kInk = Color::rgba8(50, 36, 48);
// The two answer colours paint both the button face and the digits on its white count badge, so a
// change here keeps the pair matched.
const Color kTrueGreen = Color::rgba8(60, 170, 90);
const Color kFalseRed = Color::rgba8(214, 64, 74);
const Color kAccent = Color::rgba8(226, 64, 100);

// One row per cake template. Heights are measured from the middle of the 240 unit body, so a top
// of 60 is 180 above the plate edge. The candle rows are placed from top, and the topping has its
// own position, so both need adjusting when a cake's picture changes height.
struct CakeSpec {
    CakeType type;
    int32_t level;
    bool scaleWithAnimation;
    float top;         // the top surface, in the body's units (middle origin)
    float candleSpan;  // how wide the row of candles stands
    Vec2 topping;
};

// Levels from which each template may be picked; templates from level 6 on carry candles.
const CakeSpec kCakes[] = {
    {CakeType::Donut, 0, false, 10, 120, {36, 52}},    {CakeType::Cupcake, 0, false, 50, 90, {0, 78}},
    {CakeType::Single, 5, true, -10, 150, {0, -6}},    {CakeType::Heart, 8, true, 20, 130, {0, 14}},
    {CakeType::Sliced, 11, true, -8, 110, {0, -4}},    {CakeType::Double, 11, true, 38, 100, {0, 36}},
    {CakeType::Triple, 12, true, 60, 64, {0, 58}},
};

// Both anchors are the parent's middle, so position is always an offset from there, while pivot
// picks which point of the new object lands on it. With a pivot of {0.5, 0}, for example, the
// bottom edge goes to that position.
RectTransform* uiObject(GameObject* parent, const std::string& name, Vec2 size, Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = UI::object(parent, name, size);
    UI::place(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, pivot);
    return rt;
}

// Pictures made here ignore the pointer, so a decoration lying over a button, such as its mark or
// count badge, does not take the press meant for the button.
Image* image(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 position = {}) {
    Image* i = picture(parent, name, std::move(sprite), size, position);
    i->raycastTarget = false;
    return i;
}

// Labels ignore the pointer for the same reason as pictures.
Text* text(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, Vec2 position, Vec2 box) {
    Text* t = games::scene::label(parent, name, s, size, c, position, box);
    t->raycastTarget = false;
    return t;
}

// --- data ----------------------------------------------------------------------------------

Cake* buildCake(GameObject* templates, const CakeSpec& spec) {
    // The root is 240 high, which buildCart relies on when it sets the cake's seat on the counter.
    RectTransform* root = uiObject(templates, "Cake_" + std::string(enumName(spec.type)), {240, 240});
    auto* cake = root->gameObject()->addComponent<Cake>();
    cake->_level = spec.level;
    cake->_cakeType = spec.type;
    cake->_scaleWithAnimation = spec.scaleWithAnimation;
    image(root->gameObject(), "Shadow", SpriteFactory::circle(64, Color{0, 0, 0, 0.3f}), {210, 26}, {0, -110});
    // The body stands on the bottom edge, so that it squashes towards the plate.
    GameObject* body = uiObject(root->gameObject(), "Body", {240, 240}, {0, -120}, {0.5f, 0})->gameObject();
    image(body, "Sponge", Art::cakeBody(spec.type), {240, 240});
    cake->_cream = image(body, "Cream", Art::cakeCream(spec.type), {240, 240});
    // The holder is 46 above the cake's top and a candle is 88 tall, so a candle without lift has
    // its foot 2 above the surface. For the donut (top 10) the holder is at 56 and the foot at 12.
    GameObject* candles = uiObject(body, "Candles", {240, 100}, {0, spec.top + 46})->gameObject();
    for (int i = 0; i < 6; ++i) {
        // Spreads six candles evenly from one end of the span to the other: a span of 120 gives
        // -60, -36, -12, 12, 36 and 60. The divisor 5 is the number of gaps, so it must change
        // together with the candle count.
        const float x = -spec.candleSpan / 2 + spec.candleSpan * static_cast<float>(i) / 5;
        // Bends the row into a shallow arch by lowering the two end candles and raising the middle
        // two. The tests use fixed indexes and fit exactly six candles.
        const float lift = (i == 0 || i == 5) ? -6.0f : (i == 1 || i == 4) ? 0.0f : 5.0f;
        cake->_candles.emplace_back(image(candles, "Candle" + std::to_string(i), Art::candle(CandleColor::Red), {26, 88}, {x, lift}));
    }
    GameObject* numbered = uiObject(body, "NumberCandles", {240, 100}, {0, spec.top + 62})->gameObject();
    // The digits are 56 wide and stand at -30 and 30, which leaves 4 units between them. Index 0
    // is the left digit. Both show 0 as a starting picture.
    for (int i = 0; i < 2; ++i)
        cake->_numberCandles.emplace_back(image(numbered, "Digit" + std::to_string(i), Art::digit(0), {56, 102}, {i == 0 ? -30.0f : 30.0f, 0}));
    cake->_topping = image(body, "Topping", Art::topping(ToppingType::Cherry), {80, 56}, spec.topping);
    cake->_candlesParent = candles;
    cake->_numberedCandlesParent = numbered;
    // A template starts bare, with both kinds of candles and the topping hidden. Whatever dresses
    // a cake has to switch on the parts it wants as well as set their pictures.
    candles->setActive(false);
    numbered->setActive(false);
    cake->_topping->gameObject()->setActive(false);
    return cake;
}

// Collects the cake templates and the lookup lists for colours and pictures. The templates are
// real objects that live under the canvas, while the returned data only refers to them.
std::shared_ptr<CakeData> buildCakeData(GameObject* canvasRoot) {
    auto data = std::make_shared<CakeData>();
    GameObject* templates = UI::object(canvasRoot, "CakeTemplates", {240, 240})->gameObject();
    // Switching off the shared parent hides every template at once. The cake roots themselves are
    // not switched off.
    templates->setActive(false);
    for (const CakeSpec& spec : kCakes) data->CakePrefabs.emplace_back(buildCake(templates, spec));
    // These loops push entries in ascending enum value, so the value itself is the index into the
    // list. The digit list works the same way: entry 7 is the picture of 7. Keep the order and
    // leave no gaps.
    for (int f = 0; f < kCakeFlavors; ++f) data->Colors.push_back(Art::flavorColor(static_cast<CakeFlavor>(f)));
    for (int t = 0; t < kToppingTypes; ++t) data->Toppings.push_back(Art::topping(static_cast<ToppingType>(t)));
    for (int c = 0; c < kCandleColors; ++c) data->Candles.push_back(Art::candle(static_cast<CandleColor>(c)));
    for (int d = 0; d < 10; ++d) data->Numbered_Candles.push_back(Art::digit(d));
    // Validation comes last because the lists are complete only at this point.
    data->Validate();
    return data;
}

std::shared_ptr<QuestionData> buildQuestionData() {
    auto data = std::make_shared<QuestionData>();
    // The words carry no key, so position alone links them to a type. Both cake lists follow the
    // order of the rows in kCakes, from donut to triple cake; adding a cake means extending all
    // three at the same place.
    data->CakeNames = {"donut", "cupcake", "cake", "heart cake", "sliced cake", "double cake", "triple cake"};
    data->CakeTypeTexts = {"a donut",         "a cupcake",          "a single-layer cake", "a heart shape",
                           "a slice of cake", "a two-layer cake", "a three-layer cake"};
    data->FlavorTexts = {"chocolate", "white chocolate", "strawberry", "banana", "cherry", "blueberry"};
    data->ToppingTexts = {"blueberries", "cherries", "strawberries", "kiwi", "lemon"};
    data->CandleColorTexts = {"red", "yellow", "blue"};
    // The # marks where the number goes in the phrase, so a price of 12 reads "a price of 12".
    data->PriceText = "a price of #";
    data->CandleCountText = "# candle(s)";
    data->CandleNumberText = "a number # candle";
    data->Validate();
    return data;
}

// --- sounds ----------------------------------------------------------------------------------

AudioController* buildAudio() {
    // One object carries a general source and the controller, with separate sources for music and
    // rain so that each loop has its own volume. The short sounds are found by their position in
    // the list; the intro's events pass such indexes, so inserting a key in the middle would shift
    // every sound after it.
    GameObject* go = GameObject::create("Audio");
    go->addComponent<AudioSource>();
    auto* audio = go->addComponent<AudioController>();
    audio->_backgroundMusic = lb::LevelSceneKit::audioSource(go, "Music", "Zeriz_Music", 0.8f, false);
    audio->_backgroundRain = lb::LevelSceneKit::audioSource(go, "Rain", "Zeriz_Rain", 0.4f, false);
    audio->_introMusic = AudioClip::forKey("Zeriz_IntroMusic");
    audio->_rain = AudioClip::forKey("Zeriz_Rain");
    // In AudioType order.
    for (const char* key : {"Zeriz_Cart_Roll", "Zeriz_Cover_Whoosh", "Zeriz_Heels_Tap", "Zeriz_TrueAnswer_Correct",
                            "Zeriz_FalseAnswer_Wrong", "Zeriz_Car_Pass", "Zeriz_Door_Bell"})
        audio->_sounds.push_back(AudioClip::forKey(key));
    return audio;
}

// --- the street ------------------------------------------------------------------------------

EnvironmentController* buildStreet(GameObject* gamePanel) {
    // The street is centred on the window, so its children use offsets from the window's middle.
    // Nothing clips them here: the shop wall, drawn later, hides whatever lies outside the
    // opening.
    GameObject* street = uiObject(gamePanel, "Street", SceneData::kStreetSize, SceneData::kWindowCentre)->gameObject();
    auto* env = street->addComponent<EnvironmentController>();
    image(street, "Backdrop", Art::street(), SceneData::kStreetSize);

    Image* neon = image(street, "Neon", Art::neon(), SceneData::kNeonSize, SceneData::kNeon);
    auto flicker = std::make_shared<AnimationClip>("Flicker", 2.4f);
    // Full brightness holds for 1.6 s, then come two quick dips, to 0.35 and to 0.5. The first and
    // last keys are both 1, so the loop restarts without a jump. The empty path targets the
    // animated object itself.
    flicker->value("", AnimationCurve<float>({{0, 1}, {1.6f, 1}, {1.7f, 0.35f}, {1.8f, 1}, {2.0f, 0.5f}, {2.1f, 1}, {2.4f, 1}}),
                   [](GameObject& g, float a) {
                       if (auto* i = g.getComponent<Image>()) i->setColor(Color{1, 1, 1, a});
                   });
    flicker->setLoop(true);
    auto neonStates = std::make_shared<AnimatorController>();
    neonStates->addState("Flicker", flicker);
    auto* neonAnimator = neon->gameObject()->addComponent<Animator>(neonStates);
    // The sign glows steadily until this animator is enabled through the environment's _neon
    // field.
    neonAnimator->setEnabled(false);
    env->_neon = neonAnimator;

    for (int i = 0; i < Art::kCarLooks; ++i) env->_carSprites.push_back(Art::car(i));
    // The far lane first (behind), then the near lane, then the pavement.
    env->_car2 = image(street, "Car2", Art::car(1), SceneData::kCarSize, {300, SceneData::kCar2Y});
    env->_car2->transform()->setLocalScale({-1, 1, 1});  // it drives to the left
    // Parked out of sight: its right edge is at -750 + 120 = -630, well beyond the window's left
    // edge at -310.
    env->_car = image(street, "Car", Art::car(0), SceneData::kCarSize, {-750, SceneData::kCarY});
    // The walkers wait on opposite sides. At 680 with a half width of 40 they come no closer than
    // 640 to the middle, so neither shows in the window at first.
    env->_woman1 = image(street, "Woman1", Art::walker(0), SceneData::kWalkerSize, {-680, SceneData::kWalkerY})->gameObject();
    env->_woman2 = image(street, "Woman2", Art::walker(1), SceneData::kWalkerSize, {680, SceneData::kWalkerY})->gameObject();
    // Mirrored because this walker enters from the right.
    env->_woman2->transform()->setLocalScale({-1, 1, 1});
    return env;
}

// --- the cart --------------------------------------------------------------------------------

CartController* buildCart(GameObject* gamePanel) {
    // Off to the side until the round rolls it in.
    RectTransform* rt = uiObject(gamePanel, "Cart", SceneData::kCartSize, {SceneData::kCartStartX, SceneData::kCartPosition.y});
    // The scale applies to everything on the cart, so all offsets below are in unscaled cart
    // units. At its start the cart's left edge is 1400 - 170 x 0.8 = 1264, far beyond the screen's
    // half width of 540.
    rt->setLocalScale({SceneData::kCartScale, SceneData::kCartScale, 1});
    GameObject* go = rt->gameObject();
    auto* cart = go->addComponent<CartController>();
    // The controller gets the same distance as the starting position above; the two must stay
    // equal, since the resting x is 0.
    cart->_xOffset = SceneData::kCartStartX;
    image(go, "Body", Art::cartBody(), SceneData::kCartSize);
    // The wheel picture is painted for the same diameter it is shown at, so it is not stretched.
    Image* big = image(go, "WheelBig", Art::wheel(SceneData::kBigWheelSize),
                       {float(SceneData::kBigWheelSize), float(SceneData::kBigWheelSize)}, SceneData::kBigWheel);
    Image* small = image(go, "WheelSmall", Art::wheel(SceneData::kSmallWheelSize),
                         {float(SceneData::kSmallWheelSize), float(SceneData::kSmallWheelSize)}, SceneData::kSmallWheel);
    cart->_wheelBig = big->transform();
    cart->_wheelSmall = small->transform();

    // The cake's seat: the cake's middle stands half its height above the counter.
    RectTransform* seat = uiObject(go, "CakeParent", {240, 240}, {SceneData::kCakeSeat.x, SceneData::kCakeSeat.y + 120 * SceneData::kCakeScale});
    // The seat's height works out as 65 + 120 x 1.1 = 197. Scaled, its lower half is 132, so the
    // bottom edge falls back on 65, the counter. Because the formula uses kCakeScale, a new scale
    // keeps the cake on the counter.
    seat->setLocalScale({SceneData::kCakeScale, SceneData::kCakeScale, 1});
    cart->_cakeParent = seat;
    // The cover turns about its rim's middle, on the counter.
    GameObject* coverHolder = uiObject(go, "CoverHolder", {1, 1}, SceneData::kCakeSeat)->gameObject();
    // This object is the turning point, and the dome is a child shifted up by 300 / 2 - 6 = 144,
    // which puts its lower edge 6 below that point. Rotating the cover therefore swings the dome
    // about its rim instead of its middle. It is built after the seat so that it is drawn over the
    // cake.
    RectTransform* cover = uiObject(coverHolder, "Cover", {1, 1});
    image(cover->gameObject(), "Dome", Art::cover(), SceneData::kCoverSize, {0, SceneData::kCoverSize.y / 2 - 6});
    cart->_cover = cover;

    GameObject* tag = image(go, "PriceTag", Art::priceTag(), {150, 90}, SceneData::kPriceTag)->gameObject();
    cart->_priceTag = tag;
    // The tag stays hidden and its text empty until a price is set for the round.
    tag->setActive(false);
    Text* price = text(tag, "PriceText", "", 46, kInk, {10, 0}, {120, 70});
    price->setBold(true);
    cart->_priceText = price;
    return cart;
}

// --- the shop front ----------------------------------------------------------------------------

Image* buildShopFront(GameObject* gamePanel) {
    // The masking object has the window's exact size and place, and the wall must be its child for
    // the mask to act on it. Cart, street and rain are siblings built earlier, so they are seen
    // through the opening.
    RectTransform* window = uiObject(gamePanel, "ShopWindow", SceneData::kWindowSize, SceneData::kWindowCentre);
    auto* mask = window->gameObject()->addComponent<Mask>();
    // The mask's rectangle only shapes the opening; drawing it would cover the street.
    mask->showMaskGraphic = false;
    // The wall, drawn outside the window only; the frame and the rest of the front sit on it.
    RectTransform* wallRt = uiObject(window->gameObject(), "Wall", SceneData::kWallSize, {-SceneData::kWindowCentre.x, -SceneData::kWindowCentre.y});
    auto* wall = wallRt->gameObject()->addComponent<CutoutMask>();
    wall->setSprite(Art::wall());
    wall->raycastTarget = false;
    // Inverting the mask keeps the wall outside the rectangle and removes it inside. Without this
    // the wall would fill the window and leave the surroundings bare.
    mask->inverse = true;
    // The wall's offset of -150 cancels the window's 150, so its middle is the game panel's middle
    // and the pieces below can use plain panel units.
    GameObject* w = wallRt->gameObject();
    // The pavement's top edge is -680 + 280 = -400. The door and the planter (-345 - 55) end at
    // the same height, so they stand on it; move them together.
    image(w, "Pavement", SpriteFactory::white(), {SceneData::kWallSize.x, 560}, {0, -680})->setColor(Color::rgba8(120, 112, 124));
    image(w, "Kerb", SpriteFactory::white(), {SceneData::kWallSize.x, 16}, {0, -400})->setColor(Color::rgba8(150, 140, 150));
    image(w, "Frame", Art::windowFrame(), {SceneData::kWindowSize.x + 80, SceneData::kWindowSize.y + 80}, SceneData::kWindowCentre);
    image(w, "Awning", Art::awning(), {760, 150}, {0, SceneData::kAwningY});
    image(w, "Door", Art::door(), SceneData::kDoorSize, SceneData::kDoor);
    Image* board = UI::panel(w, "Sign", Color::rgba8(60, 34, 52), 30, {660, 120});
    // Panels do not go through the image helper, so the pointer has to be switched off by hand.
    board->raycastTarget = false;
    board->rectTransform()->setAnchoredPosition({0, SceneData::kSignY});
    Text* sign = text(board->gameObject(), "SignText", "ZERIZ IRIDEV BAKERY", 50, Color::rgba8(255, 220, 150), {0, 0}, {640, 100});
    sign->setBold(true);
    image(w, "Planter", SpriteFactory::roundedRect(16), {160, 110}, {440, -345})->setColor(Color::rgba8(90, 120, 70));
    return wall;
}

// --- the interface ---------------------------------------------------------------------------

Button* answerButton(GameObject* card, bool truthful, Text** count) {
    // Builds one of the two answer buttons. The count label is handed back through the last
    // parameter, which is written without a check and so must not be null.
    const char* label = truthful ? "TRUE" : "FALSE";
    Button* b = UI::button(card, truthful ? "TrueButton" : "FalseButton", label, SceneData::kButtonSize,
                           truthful ? kTrueGreen : kFalseRed, Color::white(), 64);
    b->rectTransform()->setAnchoredPosition({truthful ? -SceneData::kButtonX : SceneData::kButtonX, SceneData::kButtonY});
    image(b->gameObject(), "Mark", Art::buttonFace(truthful), {70, 70}, {-SceneData::kButtonSize.x / 2 + 58, 0});
    // The badge overhangs the button's top right corner: its centre is at {196, 77} and its radius
    // is 38, so it sticks out 14 to the right and 20 above.
    Image* badge = image(b->gameObject(), "CountBadge", SpriteFactory::circle(64), {76, 76},
                         {SceneData::kButtonSize.x / 2 - 24, SceneData::kButtonSize.y / 2 - 18});
    badge->setColor(Color::white());
    *count = text(badge->gameObject(), "Count", "0", 40, truthful ? kTrueGreen : kFalseRed, {0, 0}, {76, 60});
    (*count)->setBold(true);
    return b;
}

QuestionPanel* buildQuestionPanel(GameObject* root) {
    GameObject* area = uiObject(root, "QuestionArea", {1080, 600}, SceneData::kQuestionArea)->gameObject();
    auto* panel = area->addComponent<QuestionPanel>();
    Image* card = UI::panel(area, "Panel", Color::rgba8(252, 246, 236, 245), 40, SceneData::kCardSize);
    // The component sits on the surrounding area and refers to the card as a child, so hiding the
    // card leaves the component's own object active.
    panel->_questionPanel = card->gameObject();
    Text* prompt = text(card->gameObject(), "Prompt", "True or false?", 36, Color::rgba8(150, 110, 120), {0, 225}, {900, 50});
    prompt->setBold(true);
    Text* q = text(card->gameObject(), "QuestionText", "", 52, kInk, {0, 95}, {930, 220});
    q->setSupportRichText(true);
    // Long statements shrink to fit the 930 x 220 box, down to size 34 at the least, while short
    // ones keep the full 52.
    q->resizeTextForBestFit = true;
    q->resizeTextMinSize = 34;
    q->resizeTextMaxSize = 52;
    panel->_questionText = q;
    Text* trueCount = nullptr;
    Text* falseCount = nullptr;
    panel->_trueButton = answerButton(card->gameObject(), true, &trueCount);
    panel->_falseButton = answerButton(card->gameObject(), false, &falseCount);
    panel->_trueScoreText = trueCount;
    panel->_falseScoreText = falseCount;
    KeyBinding::bind(panel->_trueButton->gameObject(), {SDLK_RIGHT, SDLK_t});
    KeyBinding::bind(panel->_falseButton->gameObject(), {SDLK_LEFT, SDLK_f});
    return panel;
}

// The 7.5 s intro on the canvas: the shop front comes out of the dark, the title fades in and
// out, and the door, a passer-by's heels and the cart are heard.
Animator* buildIntro(GameObject* root) {
    RectTransform* intro = UI::object(root, "Intro");
    intro->stretchToParent();
    // The handler must sit on the same object as the animator below, because the clip's sound
    // events look for it on the object they receive.
    intro->gameObject()->addComponent<AnimationHandler>();
    Image* shade = image(intro->gameObject(), "Shade", SpriteFactory::white(), {1080, 1920});
    shade->rectTransform()->stretchToParent();
    // Starts fully opaque, so the screen is dark from the first frame, even before the animator
    // runs.
    shade->setColor(Color{0.05f, 0.04f, 0.1f, 1});
    GameObject* title = uiObject(intro->gameObject(), "Title", {1000, 330}, SceneData::kIntroTitle)->gameObject();
    Image* plate = UI::panel(title, "Plate", Color{0.12f, 0.08f, 0.2f, 0.85f}, 40, {1000, 330});
    plate->raycastTarget = false;
    Text* name = text(title, "Name", "Zeriz Iridev", 104, Color::white(), {0, 60}, {960, 140});
    name->setBold(true);
    text(title, "Hint", "Remember each cake: true or false?", 46, Color::rgba8(255, 210, 160), {0, -70}, {960, 80});
    // A group fades the plate and both lines of text with one value. It starts at 0 because the
    // title is not due until 1.4 s.
    auto* group = title->addComponent<CanvasGroup>();
    group->alpha = 0;

    // The length comes from the manager, but the key times below are fixed seconds. A length under
    // 7.3 would cut off the title's fade-out.
    auto clip = std::make_shared<AnimationClip>("Intro", static_cast<float>(GameManager::kIntroSeconds));
    clip->value("Shade", AnimationCurve<float>({{0, 1}, {1.5f, 0}}), [](GameObject& g, float a) {
        if (auto* i = g.getComponent<Image>()) i->setColor(Color{0.05f, 0.04f, 0.1f, a});
    });
    clip->value("Title", AnimationCurve<float>({{0, 0}, {1.4f, 0}, {2.4f, 1}, {6.4f, 1}, {7.3f, 0}}), [](GameObject& g, float a) {
        if (auto* cg = g.getComponent<CanvasGroup>()) cg->alpha = a;
    });
    // Makes an event callback that remembers a sound's index and finds the handler when the event
    // fires. If there is no handler, the event does nothing.
    auto play = [](int audio) {
        return [audio](GameObject& g) {
            if (auto* h = g.getComponent<AnimationHandler>()) h->Play(audio);
        };
    };
    clip->event(1.0f, play(static_cast<int>(AudioType::Door)), "Door");
    clip->event(2.6f, play(static_cast<int>(AudioType::Heels)), "Heels");
    clip->event(5.2f, play(static_cast<int>(AudioType::Cart)), "Cart");
    auto states = std::make_shared<AnimatorController>();
    states->addState("Intro", clip);
    auto* animator = intro->gameObject()->addComponent<Animator>(states);
    // Held back so that the intro runs only when the level component, which receives this
    // animator, starts it.
    animator->setEnabled(false);
    return animator;
}

void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    games::scene::gameCamera({.background = kNight}, "ZerizCamera");
    AudioController* audio = buildAudio();

    Canvas* canvas = games::scene::gameCanvas("ZerizCanvas");
    GameObject* root = canvas->gameObject();
    // The templates go under the canvas before the visible branches are added.
    manager->_cakeData = buildCakeData(root);
    manager->_questionData = buildQuestionData();

    // Everything that zooms shares this panel. The feedback marks, question card and intro hang
    // from the root instead, so they keep their size during the zoom.
    GameObject* gamePanel = uiObject(root, "GamePanel", {1080, 1920})->gameObject();
    EnvironmentController* env = buildStreet(gamePanel);
    CartController* cart = buildCart(gamePanel);
    // Built between the cart and the shop front, so rain falls over street and cart but behind the
    // wall. It has the street's size and place, and the environment gets it switched off.
    Image* rain = image(gamePanel, "Rain", Art::rain(), SceneData::kStreetSize, SceneData::kWindowCentre);
    rain->gameObject()->setActive(false);
    env->_rain = rain->gameObject();
    Image* wall = buildShopFront(gamePanel);

    Image* feedbackTrue = image(root, "FeedbackTrue", games::scene::markSprite(true, 256),
                                {SceneData::kFeedbackSize, SceneData::kFeedbackSize}, SceneData::kFeedback);
    Image* feedbackFalse = image(root, "FeedbackFalse", games::scene::markSprite(false, 256),
                                 {SceneData::kFeedbackSize, SceneData::kFeedbackSize}, SceneData::kFeedback);
    feedbackTrue->gameObject()->setActive(false);
    feedbackFalse->gameObject()->setActive(false);
    QuestionPanel* questions = buildQuestionPanel(root);
    Animator* intro = buildIntro(root);
    // Added after the intro, so the closing panel is drawn over everything else on the canvas.
    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, "Time's up!", "The bakery closes for the night", kAccent);

    auto* ui = root->addComponent<UIController>();
    // The interface and the level share this one end panel, so a change made by either is seen by
    // both.
    ui->_endGamePanel = end.panel;
    auto* level = root->addComponent<LevelBehaviour>();
    level->_levelTimer = 60;
    level->_canvasAnimator = intro;
    level->_gamePanel = gamePanel;
    level->_endPanel = end.panel;
    level->_cart = cart;
    level->_environment = env;
    level->_questionPanel = questions;
    level->_background = wall;
    level->_feedbackTrue = feedbackTrue;
    level->_feedbackFalse = feedbackFalse;

    // The click callbacks reach the level through this reference instead of a raw pointer. Both
    // buttons call the same method and differ only in the answer they pass.
    Ref<LevelBehaviour> l(level);
    questions->_trueButton->onClick.add(level, [l] { l.with([](LevelBehaviour& b) { b.AnswerQuestion(true); }); });
    questions->_falseButton->onClick.add(level, [l] { l.with([](LevelBehaviour& b) { b.AnswerQuestion(false); }); });

    // Comes last because the components it joins must already have their fields set. The intro
    // parts are empty, since this scene plays its own animated intro instead of the shared intro
    // panel.
    lb::LevelSceneKit::connect(manager, level, ui, audio, lb::IntroPanelParts{});
}

} // namespace

// Only records the builder under the game's id; no scene object is created until that address is
// loaded.
void ZerizIridevScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_ZerizIridev

// Lets code outside the namespace register this game without knowing its scene class.
void games::scenes::Zeriz_Iridev() { Quorvel_ZerizIridev::ZerizIridevScene::registerScene(); }
