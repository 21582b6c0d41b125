/*
 * Times a falling shape from the moment it is activated and reports a tap to the controller, which
 * judges it and calls back SetFeedbackSprite for the mark and sound. Shapes are reused, so
 * SetShape resets the picture, the button and the mark before each activation.
 */
#include "shell/onboarding/fittest/Fit_Shape.h"

#include "shell/onboarding/fittest/Fit_MainController.h"

using namespace engine;

void Fit_Shape::awake() {
    if (bound_) return;
    Button* b = button.get();
    if (!b) return;
    // Set only once a button is found, so a later call can still bind and a second one adds no
    // duplicate listener.
    bound_ = true;
    Ref<Fit_Shape> self(this);
    b->onClick.add(this, [self] { self.with([](Fit_Shape& s) { s.OnShapeClicked(); }); });
}

void Fit_Shape::onEnable() {
    if (isDialogShape) return;
    reactionTime = 0;
    startRoutine(TapTimer());
}

void Fit_Shape::SetShape(int32_t index, SpritePtr sprite, bool dialogShape) {
    shapeIndex = index;
    if (Button* b = button.get()) {
        if (auto* img = dynamic_cast<Image*>(b->targetGraphic.get())) img->setSprite(std::move(sprite));
        b->setInteractable(!dialogShape);
    }
    isDialogShape = dialogShape;
    if (Image* f = feedbackImage.get()) f->gameObject()->setActive(false);
}

Routine Fit_Shape::TapTimer() {
    // Stops when the shape is deactivated (the routine goes with its object's activity).
    while (true) {
        // The step is added before the wait, so even an instant tap counts as one step.
        reactionTime += kTapTimerStep;
        auto step = seconds(kTapTimerStep);
        co_await step;
    }
}

void Fit_Shape::OnShapeClicked() {
    // Blocks a second tap on the same fall; SetShape enables the button again at the next spawn.
    if (Button* b = button.get()) b->setInteractable(false);
    if (Fit_MainController* m = mc.get()) {
        m->CheckAnswer(this);
        m->AddReactionTimes(reactionTime);
    }
}

void Fit_Shape::SetFeedbackSprite(bool isCorrect) {
    Image* f = feedbackImage.get();
    if (!f || f->gameObject()->activeSelf()) return;
    const size_t i = isCorrect ? 0 : 1;
    f->setSprite(feedbackSprites[i]);
    f->gameObject()->setActive(true);
    if (AudioSource* a = audioSource.get(); a && feedbackSounds[i]) a->playOneShot(feedbackSounds[i]);
}

void Fit_Shape::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(button, remap);
    remapRef(mc, remap);
    remapRef(feedbackImage, remap);
    remapRef(audioSource, remap);
    // A copied true would make the clone's awake skip binding its own button.
    bound_ = false;
}
