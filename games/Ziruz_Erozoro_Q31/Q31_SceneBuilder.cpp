/*
 * Creates every object of the game in one pass and hands the references to the controllers, which
 * then drive them. Positions come from one shared set of numbers, given in the game's space and
 * converted only where a parent is scaled or has its own centre. The order of creation matters,
 * because later siblings are drawn over earlier ones and the spots and slots are created in index
 * order. Items and aliens are not built here at first: the controllers receive factory functions
 * and call them with a parent when they need one.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_SceneBuilder.h"
#include "games/GameScenes.h"

#include <SDL_keycode.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Alien.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Art.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Food.h"
#include "games/Ziruz_Erozoro_Q31/Q31_LevelController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MakeButton.h"
#include "games/Ziruz_Erozoro_Q31/Q31_UIController.h"
#include "games/common/booth/BoothAliens.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

const Color kText = Color::rgba8(240, 244, 255);
const Color kScreenGreen = Color::rgba8(120, 255, 170);

// A layer that covers the game's space: its children anchored at its bottom-left corner
// are placed by points of the space.
RectTransform* layer(GameObject* parent, const std::string& name) {
    RectTransform* rt = UI::object(parent, name);
    // Stretching gives the layer the same bottom-left corner as the space, so a point means the
    // same thing in every layer and in the space itself.
    rt->stretchToParent();
    return rt;
}

// Anchors an element at its parent's bottom-left corner, centred on point p of the space.
template <class T>
T* at(T* element, Vec2 p) {
    // With both anchors on the parent's corner and the pivot in the middle, the anchored position
    // is simply the centre's coordinates. This holds only for a parent whose corner is the origin
    // of the space.
    RectTransform* rt = element->rectTransform();
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition(p);
    return element;
}
// The same placement for a bare transform that carries no UI component, such as a marker point or
// a container.
RectTransform* atPoint(RectTransform* rt, Vec2 p) {
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition(p);
    return rt;
}

Image* picture(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 p) {
    Image* i = UI::image(parent, name, Color::white(), std::move(sprite), size);
    // Scenery must not catch the pointer, or it would block the items and buttons that share its
    // area.
    i->raycastTarget = false;
    return at(i, p);
}

Text* caption(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, Vec2 p, Vec2 box) {
    Text* t = kit::label(parent, name, s, size, c, p, box);
    t->setBold(true);
    // The label has been placed by its own helper already; this second placement makes p count
    // from the parent's bottom-left corner like the other points.
    return at(t, p);
}

// An item: its picture takes the pointer; a cup's fill and a bread's bottom half are children.
Q31_Food* makeFood(GameObject* parent) {
    // Read at each call, so a change to the scene numbers reaches items made afterwards without a
    // rebuild of the scene.
    const auto& d = Q31_SceneBuilder::sceneData();
    Image* img = at(UI::image(parent, "Food", Color::white(), nullptr, d.itemSize), {0, 0});
    img->setPreserveAspect(true);
    auto* f = img->gameObject()->addComponent<Q31_Food>();
    f->image = img;
    Image* mask = UI::image(img->gameObject(), "DrinkMask", Color::white(), Q31_Art::cupFill(), {90, 120});
    mask->raycastTarget = false;
    // A vertical fill with amount 0 shows nothing, and raising the amount towards 1 reveals the
    // drink gradually. The mask also starts inactive, so an item that is not a cup carries it
    // unseen.
    mask->setType(ImageType::Filled);
    mask->setFillMethod(FillMethod::Vertical);
    mask->setFillOrigin(0);
    mask->setFillAmount(0);
    mask->gameObject()->setActive(false);
    f->drinkMask = mask;
    f->drinkMaskColors = {Q31_Art::drinkColor(0), Q31_Art::drinkColor(1)};
    Image* bottom = UI::image(img->gameObject(), "BreadBottom", Color::white(), nullptr, {120, 44});
    bottom->raycastTarget = false;
    // Hidden and without a sprite until it is needed, because the same template serves every kind
    // of item.
    bottom->gameObject()->setActive(false);
    f->breadBottom = bottom;
    return f;
}

// Builds a customer around a centred square root of alienSize: the body, the order dialog to its
// right and the patience bar above its head. Everything is placed relative to the root, so moving
// the root moves the whole customer.
Q31_Alien* makeAlien(GameObject* parent) {
    const auto& d = Q31_SceneBuilder::sceneData();
    const float size = d.alienSize;
    RectTransform* root = atPoint(UI::object(parent, "Alien", {size, size}), {0, 0});
    auto* a = root->gameObject()->addComponent<Q31_Alien>();
    // The booth's customers lean on the awning with their arms.
    const Vec2 bodySize{size * 0.95f, size * 0.95f * games::booth::kAlienSize.y / games::booth::kAlienSize.x};
    Image* body = UI::image(root->gameObject(), "Body", Color::white(), nullptr, bodySize);
    body->raycastTarget = false;
    body->setPreserveAspect(true);
    // Puts the lower edge of the body 40 below the lower edge of the root, whatever the body's
    // height: for a size of 180 that edge is at -90 - 40 = -130 from the root's centre.
    body->rectTransform()->setAnchoredPosition({0, bodySize.y / 2 - size / 2 - 40});
    a->alienSpriteRenderer = body;
    // Filled in type order, so the index of a sprite is the alien type.
    for (int i = 0; i < Q31_LevelController::numberOfAlienTypes; ++i) a->alienSprites.push_back(games::booth::alienLook(i));

    Image* dialog = UI::panel(root->gameObject(), "FoodDialog", Color::rgba8(250, 250, 255, 240), 36, {d.dialogWidth, 0});
    dialog->raycastTarget = false;
    RectTransform* drt = dialog->rectTransform();
    // The pivot is the top left corner, so the dialog grows downwards from a fixed point when its
    // height, 0 here, is raised, and the scale shrinks it towards that same corner. For a size of
    // 180 the corner sits at (95, 100) from the root's centre.
    drt->setPivot({0, 1});
    drt->setAnchoredPosition({size / 2 + 5, size / 2 + 10});
    drt->setLocalScale({d.dialogScale, d.dialogScale, 1});
    // The full dialog height is shared by seven equal rows: six for the burger and the last for
    // the drink.
    const float rowH = a->foodDialogSizeY / 7;
    for (int i = 0; i < 7; ++i) {
        Image* r = UI::image(dialog->gameObject(), i < 6 ? "Row" + std::to_string(i) : "DrinkIndicator", Color::white(), nullptr,
                             {d.dialogWidth - 12, rowH - 8});
        r->raycastTarget = false;
        r->setPreserveAspect(true);
        RectTransform* rrt = r->rectTransform();
        // Rows hang from the top edge of the dialog, so they keep their distance from it while the
        // height changes. Row 0 is centred half a row below the edge and row 6 six and a half rows
        // below.
        rrt->setAnchors({0.5f, 1}, {0.5f, 1});
        rrt->setAnchoredPosition({0, -(static_cast<float>(i) + 0.5f) * rowH});
        r->gameObject()->setActive(false);
        if (i == 6) a->drinkIndicator = r;
    }
    a->foodDialog = dialog;
    a->drinkIndicatorSprites = {Q31_Art::drinkIndicator(0), Q31_Art::drinkIndicator(1)};
    a->correctImage = kit::markSprite(true);

    RectTransform* timer = UI::object(root->gameObject(), "Timer", {160, 22});
    // The top of the body is at bodySize.y - size / 2 - 40, and the bar's centre lies 16 above
    // that. As the bar is 22 high, its lower edge clears the head by 5.
    timer->setAnchoredPosition({0, bodySize.y - size / 2 - 40 + 16});
    UI::panel(timer->gameObject(), "Patience", Color::rgba8(90, 220, 110), 10, {160, 22})->raycastTarget = false;
    Image* fill = UI::image(timer->gameObject(), "Used", Color::rgba8(236, 64, 64), nullptr, {160, 22});
    fill->raycastTarget = false;
    // The red fill lies over the green bar and starts at 0, so the bar is green at first and turns
    // red from one end as the amount rises.
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillOrigin(0);
    fill->setFillAmount(0);
    a->timerContainer = timer->gameObject();
    a->timerImage = fill;
    return a;
}

} // namespace

Q31_SceneBuilder::SceneData& Q31_SceneBuilder::sceneData() {
    // Created on the first call and shared from then on. The reference is mutable, so a caller
    // that changes the numbers before build() moves the whole layout.
    static SceneData d;
    return d;
}

void Q31_SceneBuilder::registerScene() {
    games::registerControllerVersion(Q31_MainController::kGameId, Q31_MainController::kLauncherAddress, build);
}

void Q31_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    kit::gameCamera({.background = Color::rgba8(14, 10, 40)});
    Canvas* canvas = kit::gameCanvas();
    RectTransform* space = UI::object(canvas->gameObject(), "Q31Space", {Q31_MainController::kSpaceWidth, Q31_MainController::kSpaceHeight});
    // Sets the pivot at the bottom-left corner and shifts it by half the size, to (-540, -960)
    // from the canvas centre. The space stays centred on the canvas while its local coordinates
    // start at its corner.
    space->setPivot({0, 0});
    space->setAnchoredPosition({-Q31_MainController::kSpaceWidth / 2, -Q31_MainController::kSpaceHeight / 2});
    GameObject* s = space->gameObject();

    // --- controllers ---------------------------------------------------------------------
    auto* mc = GameObject::create("MainController")->addComponent<Q31_MainController>();
    auto* lc = GameObject::create("LevelController")->addComponent<Q31_LevelController>();
    auto* ui = GameObject::create("UIController")->addComponent<Q31_UIController>();
    // The three controllers are linked in both directions here, and each uses these references to
    // reach the others.
    mc->space = space;
    mc->lc = lc;
    mc->uiController = ui;
    lc->mc = mc;
    lc->ui = ui;
    ui->mc = mc;
    ui->lc = lc;

    // --- sky, planets, booth ---------------------------------------------------------------
    Image* sky = UI::image(s, "Sky", Color::white(), Q31_Art::sky());
    sky->rectTransform()->stretchToParent();
    sky->raycastTarget = false;
    // The planets are children of a small point object, so their positions count from
    // planetsCentre and not from the corner of the space.
    RectTransform* planets = atPoint(UI::object(s, "Planets", {10, 10}), d.planetsCentre);
    for (int i = 0; i < 4; ++i) {
        const float size = 150.0f + 40.0f * static_cast<float>(i % 3);
        Image* p = UI::image(planets->gameObject(), "Planet" + std::to_string(i), Color::white(), Q31_Art::planet(i), {size, size});
        p->raycastTarget = false;
        // Parks the planet out of sight until its first flight: 540 - 2000 puts its centre at x =
        // -1460, far beyond the left edge even for the largest size, 230.
        p->rectTransform()->setAnchoredPosition({-2000, 0});
        ui->planets.emplace_back(p->rectTransform());
    }
    // Made before the wall and the awning so that these are drawn over the lower part of the
    // customers. Their order dialogs go into a separate layer made much later, which keeps the
    // kitchen from covering them.
    RectTransform* aliens = layer(s, "Aliens");
    lc->alienParent = aliens->gameObject();

    const float kitchenTop = 1300;
    // Centred at half its height, the wall fills y from 0 to 1300. The awning spans 1275 to 1365
    // and so hides the wall's upper edge.
    Image* wall = picture(s, "KitchenWall", Q31_Art::kitchenWall(), {1080, kitchenTop}, {540, kitchenTop / 2});
    (void)wall;
    picture(s, "Awning", Q31_Art::boothFront(), {1080, 90}, {540, kitchenTop + 20});
    for (size_t i = 0; i < d.windows.size(); ++i) picture(s, "Window" + std::to_string(i), Q31_Art::window(), {250, 150}, d.windows[i]);

    // --- kitchen pieces --------------------------------------------------------------------
    Image* monitor = picture(s, "Monitor", Q31_Art::monitor(), {270, 210}, d.monitor);
    GameObject* mon = monitor->gameObject();
    ui->levelText = kit::label(mon, "LevelText", "Level: 1", 44, kScreenGreen, {0, 56}, {240, 60});
    ui->levelText->setBold(true);
    Image* tick = UI::image(mon, "CorrectIcon", Color::white(), kit::markSprite(true), {54, 54});
    tick->raycastTarget = false;
    tick->rectTransform()->setAnchoredPosition({-84, -8});
    ui->correctOrderText = kit::label(mon, "CorrectOrderText", "0", 46, kScreenGreen, {-28, -8}, {70, 60});
    Image* cross = UI::image(mon, "WrongIcon", Color::white(), kit::markSprite(false), {54, 54});
    cross->raycastTarget = false;
    cross->rectTransform()->setAnchoredPosition({40, -8});
    ui->wrongOrderText = kit::label(mon, "WrongOrderText", "0", 46, Color::rgba8(255, 140, 140), {94, -8}, {70, 60});
    kit::label(mon, "Caption", "ORDERS", 28, Color::rgba8(150, 200, 170), {0, -66}, {240, 40});
    Image* loading = UI::panel(mon, "MonitorLoading", Color::rgba8(16, 40, 36), 12, {246, 186});
    loading->raycastTarget = false;
    // The cover starts fully transparent so that the first monitor update can fade it in from
    // nothing. It is the last child made on the monitor and therefore hides the figures when
    // opaque.
    loading->setColor(Color::rgba8(16, 40, 36, 0));
    kit::label(loading->gameObject(), "Dots", "...", 60, kScreenGreen, {0, 0}, {200, 80});
    loading->gameObject()->setActive(false);
    ui->monitorLoading = loading;

    Image* machine = picture(s, "DrinkMachine", Q31_Art::drinkMachine(), {220, 360}, d.drinkMachine);
    Image* light = UI::image(machine->gameObject(), "Light", Color::white(), SpriteFactory::circle(64), {34, 34});
    light->raycastTarget = false;
    light->rectTransform()->setAnchoredPosition({84, 158});
    mc->drinkMachineLight = light;
    // The stream is placed from the cup holder, 82 above its centre, and not from the machine, so
    // it follows the holder if that point is moved.
    Image* pour = picture(s, "Pour", Q31_Art::pour(), {20, 50}, {d.cupHolder.x, d.cupHolder.y + 82});
    mc->drinkFX = pour;

    Image* trash = picture(s, "Trash", Q31_Art::trash(false), {140, 170}, d.trash);
    mc->trashImage = trash;
    mc->trashOpened = Q31_Art::trash(true);
    mc->trashClosed = Q31_Art::trash(false);

    // Half a margin of 90 above the first making spot: 1090 + 45 = 1135.
    const float stackTop = d.makingTop.y + 45;
    Image* stack = UI::panel(s, "MiddleStack", Color::rgba8(24, 30, 46, 220), 40, {170, Q31_MainController::kStackOpenHeight});
    stack->raycastTarget = false;
    RectTransform* srt = stack->rectTransform();
    srt->setAnchors({0, 0}, {0, 0});
    // With the pivot on the top edge the background keeps its top in place when its height or
    // scale changes.
    srt->setPivot({0.5f, 1});
    srt->setAnchoredPosition({d.makingTop.x, stackTop});
    // The panel is 900 high in its own units but has to span six steps and the margin: (95 * 6 +
    // 90) / 900 = 0.733, which shows as 660. It then reaches from 1135 down to 475, 45 below the
    // last spot at 520.
    const float stackScale = (d.makingStep * 6 + 90) / Q31_MainController::kStackOpenHeight;
    srt->setLocalScale({1, stackScale, 1});
    mc->middleStackBackground = srt;
    // A mark under each making spot, on the stack (hidden with it).
    for (int i = 0; i < Q31_MainController::kMakingSpotCount; ++i) {
        // Offsets are divided by the parent's scale so that they come out right after scaling.
        // Mark 0 ends up 45 + 34 = 79 below the top, at 1056, which is 34 under spot 0 at 1090;
        // each further mark is 95 lower. The height of 8 is corrected in the same way.
        const float y = -(45 + d.makingStep * static_cast<float>(i) + 34) / stackScale;
        Image* mark = UI::panel(stack->gameObject(), "SpotMark" + std::to_string(i), Color::rgba8(80, 96, 130, 200), 6, {140, 8 / stackScale});
        mark->raycastTarget = false;
        mark->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
        mark->rectTransform()->setAnchoredPosition({0, y});
    }
    Image* plate = picture(s, "Plate", Q31_Art::plate(), {200, 80}, {d.plate.x, d.plate.y - 56});
    (void)plate;
    // The kitchen gets an empty object at the point itself, because the plate's picture is drawn
    // 56 lower and its centre is not that point.
    RectTransform* platePoint = atPoint(UI::object(s, "PlatePoint", {10, 10}), d.plate);
    mc->plate = platePoint->gameObject();

    // The make button: a burger in parts with "Make" across it.
    Button* make = at(UI::button(s, "MakeButton", "", {240, 180}, Color::rgba8(255, 255, 255, 0)), d.makeButton);
    GameObject* mk = make->gameObject();
    auto* makeScript = mk->addComponent<Q31_MakeButton>();
    Image* bottomBun = UI::image(mk, "BurgerBottom", Color::white(), Q31_Art::breadBottom(11), {200, 70});
    bottomBun->raycastTarget = false;
    // The buns rest at -60 and 60, the same heights at which the squeeze in Q31_MakeButton ends.
    // If they differed, the parts would jump when that sequence is rewound.
    bottomBun->rectTransform()->setAnchoredPosition({0, -60});
    Image* lines = UI::image(mk, "SideLines", Color::white(), Q31_Art::item(0), {210, 80});
    lines->raycastTarget = false;
    Image* topBun = UI::image(mk, "BurgerTop", Color::white(), Q31_Art::item(11), {210, 110});
    topBun->raycastTarget = false;
    topBun->rectTransform()->setAnchoredPosition({0, 60});
    Text* makeText = kit::label(mk, "MakeText", "Make", 56, Color::white(), {0, 0}, {220, 70});
    makeText->setBold(true);
    makeScript->mc = mc;
    makeScript->burgerTop = topBun->rectTransform();
    makeScript->burgerBottom = bottomBun->rectTransform();
    makeScript->sideLines = lines;
    makeScript->makeText = makeText;
    Ref<Q31_MakeButton> makeRef(makeScript);
    // The callback goes through a reference and does nothing if the script no longer exists.
    make->onClick.add(makeScript, [makeRef] { makeRef.with([](Q31_MakeButton& b) { b.OnClick(); }); });
    KeyBinding::bind(mk, {SDLK_m});
    mc->makeButton = mk;

    // --- spots and supply slots ------------------------------------------------------------
    RectTransform* spots = layer(s, "SpotsObject");
    // The order of creation follows the spot constants of the main controller: windows 0 to 2, cup
    // holder 3, trash 4, then the making spots from 5. A new spot in between would shift the later
    // indices.
    for (size_t i = 0; i < d.windows.size(); ++i) atPoint(UI::object(spots->gameObject(), "Window" + std::to_string(i), {10, 10}), d.windows[i]);
    atPoint(UI::object(spots->gameObject(), "CupHolder", {10, 10}), d.cupHolder);
    atPoint(UI::object(spots->gameObject(), "Trash", {10, 10}), d.trash);
    RectTransform* column = layer(spots->gameObject(), "MakingColumn");
    // Spot 0 is the top of the stack and each next one is a step lower: 1090, 995, 900 and so on
    // to 520.
    for (int i = 0; i < Q31_MainController::kMakingSpotCount; ++i)
        atPoint(UI::object(column->gameObject(), "MakingSpot" + std::to_string(i), {10, 10}),
                {d.makingTop.x, d.makingTop.y - d.makingStep * static_cast<float>(i)});
    mc->SpotsObject = spots->gameObject();

    RectTransform* slots = layer(s, "Buttons");
    for (int i = 0; i < Q31::kSupplyCount; ++i) {
        // The ingredients fill the upper row at even steps, so slot 2 is at 70 + 2 * 117.5 = 305.
        // The remaining slots take their x from lowerRowX by their index after the ingredients, so
        // that table needs an entry for each of them.
        const Vec2 p = i < Q31::kIngredientCount ? Vec2{d.ingredientRowX0 + d.ingredientStep * static_cast<float>(i), d.ingredientRowY}
                                                 : Vec2{d.lowerRowX[static_cast<size_t>(i - Q31::kIngredientCount)], d.lowerRowY};
        picture(slots->gameObject(), "Slot" + std::to_string(i), Q31_Art::slot(), {112, 124}, p);
    }
    mc->Buttons = slots->gameObject();
    caption(s, "SupplyCaption", "Drag to the column, the cup holder or a window  -  tap a bread", 30,
            Color::rgba8(200, 210, 230), {540, 100}, {1040, 50});

    // --- items and their sprites -----------------------------------------------------------
    for (int i = 0; i < Q31::kSupplyCount; ++i) mc->foodSprites.push_back(Q31_Art::item(i));
    // Sized by the highest burger id so that an id can index it directly. The entries below the
    // first burger stay empty.
    mc->readyBurgerSprites.resize(Q31::kFirstBurger + Q31::kBurgerCount);
    for (const Q31::Recipe& r : Q31::kRecipes)
        mc->readyBurgerSprites[static_cast<size_t>(r.burgerId)] = Q31_Art::readyBurger(r.text, r.burgerId);
    mc->breadBottoms.resize(Q31::kSupplyCount);
    // The table is as long as the supply list although only the breads get a sprite, which lets a
    // bread's id be used without an offset.
    for (int b = Q31::kFirstBread; b < Q31::kSupplyCount; ++b) mc->breadBottoms[static_cast<size_t>(b)] = Q31_Art::breadBottom(b);
    // The item layers come after the kitchen pieces and before the dialog layer, so items are
    // drawn over the counter but under the orders.
    mc->foodParent = layer(s, "FoodLayer")->gameObject();
    mc->ingredientParent = layer(s, "IngredientLayer")->gameObject();
    // Neither factory captures anything, so both can be called long after build() has returned.
    mc->FoodInstance = [](GameObject* parent) { return makeFood(parent); };
    lc->alienFoodDialogParent = layer(s, "DialogLayer")->gameObject();
    lc->AlienInstance = [](GameObject* parent) { return makeAlien(parent); };

    // --- start panel -----------------------------------------------------------------------
    RectTransform* panelContainer = layer(s, "StartPanelContainer");
    // The panel covers the whole space and is itself the button, so a press anywhere on it starts
    // the game.
    Button* panel = UI::button(panelContainer->gameObject(), "StartPanel", "", {1080, 1920}, Color::rgba8(20, 14, 50, 235));
    panel->rectTransform()->stretchToParent();
    ui->startPanelContainer = panelContainer->gameObject();
    ui->startPanel = panel;
    ui->startPanelImage = panel->gameObject()->getComponent<Image>();
    KeyBinding::bind(panel->gameObject(), {SDLK_SPACE});
    GameObject* pg = panel->gameObject();

    // The decorations share one parent so that the start animation can enlarge them together and
    // then hide them with one call.
    GameObject* decor = UI::object(pg, "PanelObjects", {1080, 1920})->gameObject();
    ui->panelObjectContainer = decor;
    Image* ringImg = UI::image(decor, "Ring", Color::white(), Q31_Art::ring(), {520, 520});
    ringImg->raycastTarget = false;
    ringImg->rectTransform()->setAnchoredPosition({0, 40});
    ui->ring = ringImg->rectTransform();
    Image* burger = UI::image(decor, "Burger", Color::white(), Q31_Art::readyBurger(Q31::kRecipes[24].text, 15), {300, 300});
    burger->raycastTarget = false;
    burger->rectTransform()->setAnchoredPosition({0, 40});
    Image* signLight = UI::image(decor, "SignLight", Color::white(), Q31_Art::sign(), {760, 200});
    signLight->raycastTarget = false;
    signLight->rectTransform()->setAnchoredPosition({0, 470});
    ui->signLightImage = signLight;
    Image* signText = UI::image(decor, "SignText", Color::white(),
                                kit::paintedSprite("Q31_SignText", 700, 150, [](Painter& p, float w, float h) {
                                    // Painted in white so that the image's colour, which the start
                                    // panel animates, decides how the letters look.
                                    p.text("SPACE BURGERS", {w / 2, h / 2}, 64, Color::white());
                                }),
                                {700, 150});
    signText->raycastTarget = false;
    signText->rectTransform()->setAnchoredPosition({0, 470});
    ui->signTextImage = signText;
    const Vec2 decoPoints[] = {{-380, 200}, {380, 220}, {-330, -300}, {340, -280}, {-120, -460}, {160, -470}};
    for (size_t i = 0; i < std::size(decoPoints); ++i) {
        // The index chooses the kind: 0 and 1 are stars, 2 and 3 planets, 4 and 5 aliens. The same
        // index is also passed on as the planet or alien look.
        SpritePtr sp = i < 2 ? Q31_Art::star() : i < 4 ? Q31_Art::planet(static_cast<int>(i)) : games::booth::alienLook(static_cast<int>(i));
        const float size = i < 2 ? 90.0f : 170.0f;
        Image* o = UI::image(decor, "Decoration" + std::to_string(i), i < 2 ? Color::rgba8(255, 230, 120) : Color::white(), sp, {size, size});
        o->raycastTarget = false;
        o->setPreserveAspect(true);
        o->rectTransform()->setAnchoredPosition(decoPoints[i]);
        ui->panelObjects.emplace_back(o->rectTransform());
    }

    for (bool top : {true, false}) {
        Image* half = UI::image(pg, top ? "PanelBurgerTop" : "PanelBurgerBottom", Color::white(), Q31_Art::coverHalf(top), {1080, 960});
        half->raycastTarget = false;
        // Each half turns on its inner edge: the top half on its lower edge and the bottom half on
        // its upper one. At y = 0 they meet in the middle and, at 960 each, cover the full 1920;
        // equal and opposite offsets open them.
        half->rectTransform()->setPivot({0.5f, top ? 0.0f : 1.0f});
        half->rectTransform()->setAnchoredPosition({0, top ? Q31_UIController::kCoverOpenY : -Q31_UIController::kCoverOpenY});
        (top ? ui->panelBurgerTop : ui->panelBurgerBottom) = half->rectTransform();
    }
    // Made after the cover halves so that the prompt stays visible over them.
    RectTransform* touch = UI::object(pg, "TouchToContinue", {900, 120});
    touch->setAnchoredPosition({0, -720});
    UI::panel(touch->gameObject(), "Back", Color::rgba8(0, 0, 0, 150), 40, {760, 110})->raycastTarget = false;
    kit::label(touch->gameObject(), "Text", "Touch to continue", 64, Color::white(), {0, 0}, {900, 110})->setBold(true);
    ui->touchToContinueContainer = touch->gameObject();
}

void games::scenes::Ziruz_Erozoro_Q31() { Q31_SceneBuilder::registerScene(); }
