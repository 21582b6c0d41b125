/*
 * Builds the tutorial controller and its pop-up in code, object by object. The controller receives
 * buildPopUp as its prefab function, so a pop-up comes from calling it with a parent. buildPopUp
 * puts the component on the canvas root and stores references to the parts in its fields as it
 * creates them. Panel, hand and arrow all hang from the sliding layer, so moving that layer moves
 * them together.
 */
#include "core/framework/tutorial/TutorialTemplates.h"

#include <memory>

#include "core/framework/tutorial/TutorialController.h"
#include "core/framework/tutorial/TutorialPopUpComponent.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Tutorial {

namespace {

const Color kInk = Color::rgba8(30, 32, 40);
const Color kAccent = Color::rgba8(90, 110, 255);
const Color kHand = Color::rgba8(255, 170, 60);

std::shared_ptr<const AnimationClip> pulseClip() {
    // Built once, at the first call, and shared by later pop-ups; const, because a change would
    // show in all of them.
    static std::shared_ptr<const AnimationClip> clip = [] {
        auto c = std::make_shared<AnimationClip>("HandPulse", 1.0f);
        // The empty path means the animated object itself, so its children scale along. The first
        // and last keys are equal, so the loop joins without a jump: a 150-unit ring reaches 180
        // at 0.5 s and is back at 150 at 1 s.
        c->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}},
                                          CurveInterpolation::Smooth));
        c->setLoop(true);
        return c;
    }();
    return clip;
}

} // namespace

TutorialController* TutorialTemplates::buildController(GameObject* parent) {
    auto* controller = GameObject::create("TutorialController", parent)->addComponent<TutorialController>();
    controller->TutorialPopUpComponentPrefab = &TutorialTemplates::buildPopUp;
    return controller;
}

TutorialPopUpComponent* TutorialTemplates::buildPopUp(GameObject* parent) {
    Canvas* canvas = UI::canvas("TutorialPopUp", kPopUpSortingOrder, RenderMode::ScreenSpaceOverlay, nullptr, parent);
    GameObject* root = canvas->gameObject();
    auto* popUp = root->addComponent<TutorialPopUpComponent>();

    RectTransform* slide = UI::object(root, "Slide");
    slide->stretchToParent();
    popUp->popUpComponent = slide;

    Image* panelBg = UI::panel(slide->gameObject(), "Panel", Color::white(), 40, {900, 330});
    RectTransform* panel = panelBg->rectTransform();
    popUp->_panelRectTr = panel;
    popUp->panelBg = panelBg;

    // The text's box hangs from the panel's top edge and clips the text to itself; the
    // buttons sit on the bottom edge, so that the card can grow with its text between them.
    RectTransform* box = UI::object(panel->gameObject(), "DescriptionBox");
    // Anchored across the panel's top edge, the box is 900 - 80 = 820 wide and covers 30 to 200
    // below that edge. The buttons reach 75 + 50 = 125 above the bottom, which is 205 below the
    // top of a 330-high panel, so 5 units stay free.
    UI::place(box, {0, 1}, {1, 1}, {0, -30}, {-80, 170}, {0.5f, 1});
    box->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    Text* text = UI::text(box->gameObject(), "Description", "", 44, kInk, TextAnchor::MiddleCenter);
    text->rectTransform()->stretchToParent();
    popUp->tmDescription = text;

    Button* cont = UI::button(panel->gameObject(), "ContinueButton", "Continue", {330, 100}, kAccent);
    UI::place(cont->rectTransform(), {0.5f, 0}, {0.5f, 0}, {200, 75}, {330, 100});
    popUp->continueButton = cont;
    popUp->continueButtonBgImage = cont->getComponent<Image>();
    popUp->tmContinueButton = cont->gameObject()->getComponentInChildren<Text>(true);
    Button* skip = UI::button(panel->gameObject(), "SkipButton", "Skip", {330, 100}, Color::rgba8(190, 192, 205));
    UI::place(skip->rectTransform(), {0.5f, 0}, {0.5f, 0}, {-200, 75}, {330, 100});
    popUp->skipButton = skip;
    popUp->skipButtonImage = skip->getComponent<Image>();
    popUp->tmSkipButton = skip->gameObject()->getComponentInChildren<Text>(true);

    // The hand: its own ring, two inner rings, a full circle and the hand itself; pulsing.
    Image* hand = UI::image(slide->gameObject(), "HandIndicator", kHand, SpriteFactory::ring(128, 8), {150, 150});
    // The indicator must not take touches, or it would block the control it points at.
    hand->raycastTarget = false;
    hand->rectTransform()->setAnchoredPosition({0, -400});
    popUp->handIndicator = hand->rectTransform();
    // Parts are children of the hand, so they follow its position and its pulse.
    auto ring = [&](const char* name, SpritePtr sprite, float size) {
        Image* i = UI::image(hand->gameObject(), name, kHand, std::move(sprite), {size, size});
        i->raycastTarget = false;
        return i;
    };
    popUp->innerCircle = ring("InnerCircle", SpriteFactory::ring(96, 6), 110);
    popUp->innerCircle2 = ring("InnerCircle2", SpriteFactory::ring(64, 6), 75);
    popUp->innerFullCircle = ring("InnerFullCircle", SpriteFactory::circle(32), 36);
    Image* handImage = ring("HandImage", SpriteFactory::icon("arrow", 96, Color::white()), 90);
    handImage->setColor(Color::rgba8(40, 40, 48));
    handImage->rectTransform()->setAnchoredPosition({40, -60});
    popUp->handImage = handImage;
    auto* pulse = hand->gameObject()->addComponent<Animation>(pulseClip());
    pulse->playAutomatically = false;
    popUp->indicatorLegacyAnimation = pulse;

    Image* arrow = UI::image(slide->gameObject(), "ArrowIndicator", kAccent, SpriteFactory::polygon(96, 3), {100, 100});
    arrow->raycastTarget = false;
    arrow->rectTransform()->setLocalEulerAngles(popUp->defaultArrowRotation);
    arrow->gameObject()->setActive(false);
    popUp->ArrowRectTr = arrow->rectTransform();
    popUp->arrowRectImage = arrow;

    // hasIndicator_ already starts false, but the hand object was created active, so the setter is
    // called to update the view. It must run after handIndicator is stored, since a missing
    // element is skipped.
    popUp->setHasIndicator(false);
    return popUp;
}

} // namespace Tutorial
