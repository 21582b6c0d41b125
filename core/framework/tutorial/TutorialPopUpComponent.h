#pragma once
// The on-screen card of one tutorial item: a panel with the item's text, continue and skip
// buttons, a pointing-hand indicator with circles around it and an arrow indicator. Filled by
// its controller with the item and the game's options; it reports back when a button is
// pressed or when its hiding timer has run out. Its handlers and timer do nothing once their
// controller (or, for the indicator fade, the pop-up) is gone.
#include <functional>
#include <string>

#include "core/catalogue/TutorialItemViewModel.h"
#include "core/framework/BaseGameObject.h"
#include "core/framework/tutorial/TutorialItemConfig.h"
#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tutorial {

class TutorialController;

class TutorialPopUpComponent : public BaseGameObject {
public:
    engine::Ref<TutorialController> tutorialController;
    engine::Ref<engine::RectTransform> _panelRectTr;
    engine::Ref<engine::RectTransform> popUpComponent;  // the part that slides out
    engine::Event<int> OnReadyForNextTutorialItem;
    engine::Ref<engine::Text> tmDescription;
    engine::Ref<engine::Button> skipButton, continueButton;
    engine::Ref<engine::RectTransform> handIndicator;
    engine::Ref<engine::Image> innerCircle, innerCircle2, innerFullCircle, handImage;
    TutorialItemConfig Configuration;
    engine::Vec3 arrowIndicatorPosition{};
    bool _hasCustomRotation = false;
    // The panel's anchored positions: the centre of the card at its template height (the top
    // edge at TOP stays below an in-game top bar of up to 170 units).
    engine::Vec2 PositionTop{0, 620}, PositionCenter{0, 0}, PositionBottom{0, -650};
    engine::Ref<engine::Animation> indicatorLegacyAnimation, arrowIndicatorLegacyAnimation;
    engine::Ref<engine::Image> panelBg;
    engine::Ref<engine::Image> continueButtonBgImage, skipButtonImage;
    engine::Ref<engine::Text> tmContinueButton, tmSkipButton;
    engine::Ref<engine::RectTransform> ArrowRectTr;
    engine::Ref<engine::Image> arrowRectImage;
    engine::Vec3 defaultArrowRotation{0, 0, 90};
    // The controller's handler on OnReadyForNextTutorialItem (0: none).
    engine::EventHandle readyHandle = 0;

    // The card grows with its text, keeping the edge nearest its screen edge (the top edge at
    // TOP, the bottom edge at BOTTOM, both at CENTER), up to kMaxPanelHeight; past that the
    // text gets smaller, down to kMinDescriptionFontSize, and whatever still does not fit is
    // clipped by the text's box: nothing draws outside the card. The text's box is the child
    // of the panel that holds the description label (the template anchors it to the panel's
    // top and the buttons to its bottom).
    static constexpr float kMaxPanelHeight = 720;
    static constexpr int kMinDescriptionFontSize = 22;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.3f;

    void awake() override;
    void start() override;

    void loadViewModel(const Model::TutorialItemViewModel* item);
    void initOptions(const TutorialItemConfig& config);

    // Button handlers.
    void OnSkipTutorial();
    void OnContinuePlay();

    void ShakeComponent();
    void GiveFeedBack(bool isActionDone, const std::function<void()>& action);
    engine::Sequence hideIndicator();
    engine::Tween hideIndicatorParentTween();
    engine::Tween fadeObject(engine::Image* img);
    void SetComponentPosition(engine::Vec2 targetVector);
    void setIndicatorPosition(engine::Vec2 targetVector);
    engine::Tween setAnchoredPositionTween(engine::Vec2 targetPosition, engine::RectTransform* rectTr);
    void setHidingTimeIfConfigured(float hidingTime);
    void setArrowIndicatorPosition(engine::Vec3 indicatorPosition);
    void setArrowIndicatorPosition(engine::Vec3 indicatorPosition, float duration, const std::function<void()>& action);
    void setArrowIndicatorColor(engine::Color color);
    void setArrowIndicatorColor(engine::Color color, engine::Color startColor, float duration,
                                const std::function<void()>& action, int loop);
    void playIndicatorAnimation();
    void stopIndicatorAnimation();
    void playArrowIndicatorAnimation();
    void stopArrowIndicatorAnimation();
    void setPanelSize(engine::Vec2 dimension);
    void ActivateDoneItem() {}

    // Properties (the setters also update the view; a missing element is skipped).
    int currentActionID() const { return currentActionID_; }
    void setCurrentActionID(int v) { currentActionID_ = v; }
    const std::string& Description() const { return description_; }
    void setDescription(const std::string& s);
    bool IsCompleted() const { return isCompleted_; }
    void setIsCompleted(bool v);
    bool HasContinueButton() const { return hasContinueButton_; }
    void setHasContinueButton(bool v);
    bool HasSkipButton() const { return hasSkipButton_; }
    void setHasSkipButton(bool v);
    bool HasIndicator() const { return hasIndicator_; }
    void setHasIndicator(bool v);
    bool HasArrowIndicator() const { return hasArrowIndicator_; }
    void setHasArrowIndicator(bool v);
    float HidingTime() const { return hidingTime_; }
    // Starts the hiding timer with the value, whatever it is.
    void setHidingTime(float seconds);
    engine::Color PanelColor() const { return panelColor_; }
    void setPanelColor(engine::Color c);
    float PanelHeight() const { return panelHeight_; }
    void setPanelHeight(float h);
    float PanelWidth() const { return panelWidth_; }
    void setPanelWidth(float w);
    engine::Color DescriptionTextColor() const { return descriptionTextColor_; }
    void setDescriptionTextColor(engine::Color c);
    void setContinueButtonColor(engine::Color c);
    void setSkipButtonColor(engine::Color c);
    void setContinueButtonTextColor(engine::Color c);
    void setSkipButtonTextColor(engine::Color c);
    void setContinueButtonText(const std::string& s);
    void setSkipButtonText(const std::string& s);
    void setArrowColor(engine::Color c);
    engine::Vec3 ArrowIndicatorRotation() const { return arrowIndicatorRotation_; }
    void setArrowIndicatorRotation(engine::Vec3 e);

    // Whether the hiding timer has been started (tests).
    int hidingTimersStarted() const { return timersStarted_; }

private:
    void setHidingAction(float delay);
    // Sizes the card to its text (see kMaxPanelHeight).
    void fitPanelToDescription();

    int currentActionID_ = 0;
    std::string description_;
    bool isCompleted_ = false;
    bool hasContinueButton_ = false, hasSkipButton_ = false, hasIndicator_ = false, hasArrowIndicator_ = false;
    float hidingTime_ = 0;
    engine::Color panelColor_ = engine::Color::white();
    float panelHeight_ = 0, panelWidth_ = 0;
    engine::Color descriptionTextColor_ = engine::Color::black();
    engine::Vec3 arrowIndicatorRotation_{0, 0, 90};
    int timersStarted_ = 0;
    // The card's least height (the template's, or the last one set), the height of what the
    // panel holds besides the text's box, and the description's font size; read at the first fit.
    float basePanelHeight_ = -1, chrome_ = 0;
    int baseFontSize_ = 0;
    engine::TextAnchor baseAlignment_ = engine::TextAnchor::MiddleCenter;
};

} // namespace Tutorial
