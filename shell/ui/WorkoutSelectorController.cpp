/*
 * Fills a workout card from a model and keeps a copy of that model for later calls. loadModel must
 * come before isWorkoutCompletedHandler, which compares the time since the last play with the
 * stored repeat interval; the tap listener opens the stored workout. The UI and preset managers
 * are looked up at each use, and what depends on a missing one is skipped.
 */
#include "shell/ui/WorkoutSelectorController.h"

#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UIBehaviour.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

WorkoutSelectorController::Span WorkoutSelectorController::Span::ofMilliseconds(int64_t ms) {
    // A time ahead of now (clocks that disagree) counts as just now.
    if (ms < 0) ms = 0;
    // Each field is the whole span in its unit, not a remainder: 90,000,000 ms gives 1 day, 25
    // hours and 1500 minutes.
    return {ms / 86'400'000, ms / 3'600'000, ms / 60'000};
}

// The largest unit that is not zero wins, so a span of zero reads "0 Minutes ago". Yesterday means
// from 24 to under 48 hours ago, not the calendar day.
std::string WorkoutSelectorController::lastPlayedTextOf(Span span) {
    if (span.days == 1) return "Last played: Yesterday";
    if (span.days != 0) return "Last played: " + std::to_string(span.days) + " Days ago";
    if (span.hours != 0) return "Last played: " + std::to_string(span.hours) + " Hours ago";
    return "Last played: " + std::to_string(span.minutes) + " Minutes ago";
}

void WorkoutSelectorController::loadModel(const WorkoutModel& model) {
    workoutModel = model;
    includedGames = model.includedGames;
    if (Text* t = workoutName.get()) t->setText(model.name);
    if (Text* t = workoutShortDescription.get()) t->setText(model.shortDescription);
    if (Text* t = repeatIntervalText.get()) t->setText(std::to_string(model.recommendedRepeatInterval) + " Days");

    // A card can be loaded again, so the icons of the previous load go first; otherwise the strip
    // would show both sets.
    for (auto& icon : createdIncludedGameIcons)
        if (GameObject* go = icon.get()) {
            go->setActive(false);  // out of the strip at once; gone at the frame's end
            GameObject::destroy(go);
        }
    createdIncludedGameIcons.clear();
    QUIManager* ui = QManagers::QUIM.get();
    QGamePresetManager* presets = QManagers::QGPM.get();
    GameObject* templ = WorkoutGameIconPrefab.get();
    RectTransform* parent = workoutGameIconContentParent.get();
    if (templ && parent) {
        for (const std::string& id : model.includedGames) {
            GameObject* icon = GameObject::instantiate(*templ, parent->gameObject());
            icon->setName("GameIcon_" + id);
            icon->setActive(true);
            createdIncludedGameIcons.emplace_back(icon);
            Image* image = icon->transform()->childCount() > 0 ? icon->transform()->child(0)->gameObject()->getComponent<Image>() : nullptr;
            auto game = presets ? presets->getModelById(id) : std::nullopt;
            if (ui && game) ui->SetSmallIconAddressable(*game, image);
        }
    }

    const auto& pictures = ui ? ui->WorkoutSelectorImageList : std::vector<SpritePtr>{};
    if (pictures.empty()) {
        Log::info("There is no suitable image from inspector list for workout selector images");
        return;
    }
    // The workout id is the index into the picture list; an id outside it leaves the previous
    // picture in place.
    const size_t i = static_cast<size_t>(model.workoutID);
    if (model.workoutID < 0 || i >= pictures.size()) {
        Log::error("No workout picture for the workout id " + std::to_string(model.workoutID));
        return;
    }
    if (Image* img = workoutImage.get()) img->setSprite(pictures[i]);
}

void WorkoutSelectorController::registerWorkoutSelectButtonEvent(const WorkoutModel&) {
    Button* b = workoutSelectorButton.get();
    // One listener per card: the Home card is registered again for each suggestion.
    if (!b || selectButtonRegistered_) return;
    selectButtonRegistered_ = true;
    // The listener reads workoutModel at the tap, so a card loaded again opens its latest workout
    // without a second listener.
    Ref<WorkoutSelectorController> self(this);
    b->onClick.add(this, [self] {
        WorkoutSelectorController* card = self.get();
        QUIManager* ui = QManagers::QUIM.get();
        if (card && ui) ui->activateWorkoutLandingViewModel(card->workoutModel);
    });
}

void WorkoutSelectorController::isWorkoutCompletedHandler(Span span) {
    if (GameObject* panel = lastPlayedPanel.get()) panel->setActive(true);
    if (Text* t = lastPlayedText.get()) t->setText(lastPlayedTextOf(span));
    // With an interval of 3 days, a span of 3 days already counts as passed; one of 2 days does
    // not.
    const bool overdue = span.days >= workoutModel.recommendedRepeatInterval;
    if (Image* icon = lastPlayedIcon.get()) icon->setSprite(lastPlayedStatusIcons[overdue ? 1 : 0]);
}

void WorkoutSelectorController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(workoutImage, remap);
    remapRef(workoutName, remap);
    remapRef(workoutShortDescription, remap);
    remapRef(repeatIntervalText, remap);
    remapRef(workoutSelectorButton, remap);
    remapRef(WorkoutGameIconPrefab, remap);
    remapRef(workoutGameIconContentParent, remap);
    remapRef(workoutGameIconScrollViewParent, remap);
    remapRef(lastPlayedPanel, remap);
    remapRef(lastPlayedText, remap);
    remapRef(lastPlayedIcon, remap);
    // The clone starts with no icons and no listener of its own, so its first loadModel destroys
    // none of the source's icons and it can be registered itself.
    createdIncludedGameIcons.clear();
    selectButtonRegistered_ = false;
}
