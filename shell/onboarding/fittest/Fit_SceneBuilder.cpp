/*
 * Builds the object tree of the scene and fills the controller's references to it. The controller
 * is created first and each part is stored in it as soon as it is made; its start then uses them
 * to fill the pool and open the first level. Dialogs and pop-up are built once, left inactive, and
 * later switched on and off by the controller. Falling shapes are not built here, just the
 * template they are cloned from.
 */
#include "shell/onboarding/fittest/Fit_SceneBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UI.h"
#include "shell/onboarding/QOnboardingLayout.h"
#include "shell/onboarding/fittest/FitTestArt.h"
#include "shell/onboarding/fittest/Fit_MainController.h"
#include "shell/onboarding/fittest/Fit_ParallaxBgController.h"
#include "shell/onboarding/fittest/Fit_Shape.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;
using OL = QOnboardingLayout;

namespace {

// A card of the fit test's dialogs: a heading and a line under it.
Image* messageCard(GameObject* parent, const std::string& name, const std::string& heading, const std::string& line, Vec2 size) {
    // Both text boxes follow from the card's size: a card of 940 by 420 gets a heading 860 wide
    // and a line box of 840 by 250. The line is aligned to the top of its box, which leaves the
    // lower part free for the tick of the completed card.
    Image* c = card(parent, name, size);
    Text* h = fittedLabel(c->gameObject(), "Heading", heading, 52, 36, P::ink, TextAnchor::MiddleCenter, {size.x - 80, 90});
    atTop(h->rectTransform(), 50, {size.x - 80, 90});
    h->setBold(true);
    Text* l = fittedLabel(c->gameObject(), "Line", line, 38, 26, P::muted, TextAnchor::UpperCenter, {size.x - 100, size.y - 170});
    atTop(l->rectTransform(), 150, {size.x - 100, size.y - 170});
    l->setWrap(true);
    return c;
}

Fit_Shape* makeTemplate(GameObject* templates) {
    // The first shape is a placeholder; SetShape gives a clone its real sprite.
    Image* body = UI::image(templates, "FitShape", Color::white(), FitTestArt::shapeSprites().front(), {OL::fitShapeSize, OL::fitShapeSize});
    body->setPreserveAspect(true);
    auto* b = body->gameObject()->addComponent<Button>();
    // SetShape changes the picture through this reference and expects an Image behind it.
    b->targetGraphic = Ref<Graphic>(body);
    // Shapes are made non-interactable after a tap and in the dialog; without a transition their
    // colours stay as they are.
    b->transition = Transition::None;
    Image* feedback = UI::image(body->gameObject(), "Feedback", Color::white(), FitTestArt::feedbackSprites()[0],
                                {OL::fitFeedbackSize, OL::fitFeedbackSize});
    // The mark lies over the shape and must not take the taps meant for the button beneath.
    feedback->raycastTarget = false;
    feedback->gameObject()->setActive(false);
    auto* audio = body->gameObject()->addComponent<AudioSource>();
    auto* shape = body->gameObject()->addComponent<Fit_Shape>();
    // These references point into the template itself. Fit_Shape::remapAfterClone turns them to
    // the clone's own parts, so a new reference added here needs a line there as well.
    shape->button = b;
    shape->feedbackImage = feedback;
    shape->feedbackSprites = FitTestArt::feedbackSprites();
    shape->feedbackSounds = FitTestArt::feedbackSounds();
    shape->audioSource = audio;
    return shape;
}

} // namespace

void Fit_SceneBuilder::registerScene() { SceneManager::registerAddress(kAddress, build); }

void Fit_SceneBuilder::build(Scene&) {
    Canvas* canvas = UI::canvas("FitTestCanvas", kCanvasOrder);
    GameObject* root = canvas->gameObject();
    // The controller's start reads the template, the containers and the end point, so build has to
    // set them all before start runs.
    auto* mc = GameObject::create("Fit_MainController")->addComponent<Fit_MainController>();
    mc->shapeSprites = FitTestArt::shapeSprites();

    // The background: two tiles, one above the other, moving down.
    RectTransform* bgRoot = UI::object(root, "Background");
    bgRoot->stretchToParent();
    auto* bg = bgRoot->gameObject()->addComponent<Fit_ParallaxBgController>();
    for (int i = 0; i < 2; ++i) {
        Image* tile = UI::image(bgRoot->gameObject(), "Tile" + std::to_string(i), Color::white(), FitTestArt::backgroundTile(),
                                {1080, OL::fitTileHeight});
        tile->raycastTarget = false;
        // Tile 0 starts at 0 and tile 1 one height above it. The list must run from bottom to top,
        // because the controller puts a tile that has left on top of the next one in the list.
        tile->rectTransform()->setAnchoredPosition({0, i * OL::fitTileHeight});
        bg->parallaxImagesList.emplace_back(tile->transform());
    }
    mc->bgController = bg;

    // Templates wait here, inactive.
    RectTransform* templates = UI::object(root, "Templates");
    // Switched off before the template goes in, so the template itself is not shown and cannot be
    // tapped.
    templates->gameObject()->setActive(false);
    mc->fitShapePrefab = makeTemplate(templates->gameObject());

    // The falling shapes, their start points across the top and the end point below.
    RectTransform* shapes = UI::object(root, "ShapeContainer");
    shapes->stretchToParent();
    mc->shapeContainer = shapes->gameObject();
    // The start points are children of the shape container because spawnShape copies their local
    // position to a shape, which is right only under the same parent.
    for (size_t i = 0; i < std::size(OL::fitSpawnXs); ++i) {
        RectTransform* at = UI::object(shapes->gameObject(), "SpawnPoint" + std::to_string(i), {10, 10});
        at->setAnchoredPosition({OL::fitSpawnXs[i], OL::fitSpawnY});
        mc->spawnPositions.emplace_back(at);
    }
    RectTransform* end = UI::object(shapes->gameObject(), "EndPoint", {10, 10});
    end->setAnchoredPosition({0, OL::fitEndY});
    mc->endPointTransform = end;

    // The remember dialog: a band that fills in, the instruction and the target shapes.
    RectTransform* dialog = UI::object(root, "DialogContainer");
    dialog->stretchToParent();
    Image* band = UI::image(dialog->gameObject(), "DialogBG", Color::rgba8(246, 247, 252), nullptr, OL::fitDialogSize);
    // The fill amount that the dialog sequence moves from 0 to 1 and back shows only on an image
    // of the Filled type.
    band->setType(ImageType::Filled);
    band->setFillMethod(FillMethod::Horizontal);
    band->setFillOrigin(0);
    mc->dialogBG = band;
    // Left empty: ShowShapesToRemember sets the text for one or for several targets.
    Text* instruction = fittedLabel(dialog->gameObject(), "DialogText", "", 50, 34, P::ink, TextAnchor::MiddleCenter, {940, 170});
    instruction->rectTransform()->setAnchoredPosition({0, 230});
    instruction->setBold(true);
    instruction->setWrap(true);
    mc->dialogText = instruction;
    // The width is divided by the scale set below, so the scaled row is again as wide as the band.
    // With a band of 900 and a scale of 0.5, for instance, the row is 1800 wide and shows as 900.
    RectTransform* targets = UI::object(dialog->gameObject(), "DialogShapeContainer", {OL::fitDialogSize.x / OL::fitDialogShapesScale, OL::fitShapeSize});
    targets->setAnchoredPosition({0, -90});
    targets->setLocalScale({OL::fitDialogShapesScale, OL::fitDialogShapesScale, 1});
    auto* row = targets->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    // The row places the shapes but leaves their size alone. Their size on screen comes from the
    // row's scale times the 0.5 that the controller gives each clone.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    mc->dialogShapeContainer = targets->gameObject();
    // Starts hidden, so the level clock and the target clones do not depend on a dialog that is
    // already open.
    dialog->gameObject()->setActive(false);
    mc->dialogContainer = dialog->gameObject();

    // The inactivity pop-up, near the top.
    Image* afk = messageCard(root, "AFKPopupPanel", "Are you still there?", "Tap the shapes you were asked to remember.", OL::fitPopUpSize);
    afk->rectTransform()->setAnchoredPosition({0, OL::fitPopUpY});
    // The card lets taps through to the shapes behind it, and tapping a shape is what makes
    // CheckAnswer close it.
    afk->raycastTarget = false;
    afk->gameObject()->setActive(false);
    mc->AFKPopupPanel = afk->gameObject();

    // After the last level.
    Image* dim = UI::image(root, "GameCompletedDialog", P::fade);
    dim->rectTransform()->stretchToParent();
    Image* done = messageCard(dim->gameObject(), "Card", "Fit test complete", "Well done! Your results are being prepared.",
                              {940, 420});
    Image* tick = UI::image(done->gameObject(), "Tick", Color::white(), FitTestArt::feedbackSprites()[0], {110, 110});
    atBottom(tick->rectTransform(), 40, {110, 110});
    tick->raycastTarget = false;
    // The card and the tick are children of the dimmed layer, so this one switch shows or hides
    // the lot.
    dim->gameObject()->setActive(false);
    mc->gameCompletedDialog = dim->gameObject();
}
