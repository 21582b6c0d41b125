#pragma once
// A workout card (the Workouts tab's lists and the Home view's suggested workout): the
// workout's picture, name, short description, the small icons of its games in a strip that
// scrolls sideways, how often it should be repeated and, once it has been played, when that
// was, with a status picture that turns once the repeat interval has passed. Tapping it
// opens the workout's landing view.
#include <array>
#include <string>
#include <vector>

#include "core/models/WorkoutModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class WorkoutSelectorController : public engine::Component {
public:
    QV_CLONABLE(WorkoutSelectorController)

    // The card's time since its last play, in whole units (each the floor of the span).
    struct Span {
        int64_t days = 0, hours = 0, minutes = 0;
        static Span ofMilliseconds(int64_t ms);
    };

    WorkoutModel workoutModel;
    engine::Ref<engine::Image> workoutImage;
    engine::Ref<engine::Text> workoutName, workoutShortDescription, repeatIntervalText;
    engine::Ref<engine::Button> workoutSelectorButton;
    std::vector<std::string> includedGames;
    // Icon template: a frame whose first child is the image that gets the small icon.
    engine::Ref<engine::GameObject> WorkoutGameIconPrefab;
    engine::Ref<engine::RectTransform> workoutGameIconContentParent;
    engine::Ref<engine::ScrollRect> workoutGameIconScrollViewParent;
    std::vector<engine::Ref<engine::GameObject>> createdIncludedGameIcons;
    engine::Ref<engine::GameObject> lastPlayedPanel;  // shown once a date is known
    engine::Ref<engine::Text> lastPlayedText;
    engine::Ref<engine::Image> lastPlayedIcon;
    // 0: played within the repeat interval; 1: the interval has passed.
    std::array<engine::SpritePtr, 2> lastPlayedStatusIcons;

    // Fills the card from a catalogue workout.
    void loadModel(const WorkoutModel& model);
    // Tapping the card opens the landing view of its workout.
    void registerWorkoutSelectButtonEvent(const WorkoutModel& model);
    // Shows the last-played panel for the time since the last play.
    void isWorkoutCompletedHandler(Span span);

    // "Last played: Yesterday", "... 3 Days ago", "... 5 Hours ago", "... 10 Minutes ago".
    static std::string lastPlayedTextOf(Span span);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool selectButtonRegistered_ = false;
};
