/*
 * Shows one percentile as a number, a filling bar and a label that counts up while it slides
 * along. The number is written at once; the other parts run together over kSeconds. Running tweens
 * are killed before new ones begin, so a repeated SetBar() doesn't leave two of them pulling at
 * the same target.
 */
#include "shell/lab/PercentileBarController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "shell/lab/LabFormat.h"

void PercentileBarController::SetBar(const std::string& gameName, const std::string& shortDescription, double percentileData,
                                     engine::Color color) {
    if (engine::Text* t = percentileBarGameTitle.get()) t->setText(gameName);
    if (engine::Text* t = percentileBarGameShortDescription.get()) t->setText(shortDescription);
    // 75 becomes 0.75, which serves as both the label's anchor and the fill amount.
    const float f = static_cast<float>(percentileData / 100);
    if (engine::Text* label = percentileBarText.get()) {
        engine::RectTransform* rt = label->rectTransform();
        engine::Tweens::kill(rt);
        engine::tweenAnchorMin(rt, {f, 1}, kSeconds);
        engine::tweenAnchorMax(rt, {f, 1}, kSeconds);
        // Only the anchors are tweened, so this fixed offset keeps the label 15 units above its
        // moving anchor.
        rt->setAnchoredPosition(kLabelOffset);
        engine::Tweens::kill(label);
        engine::Ref<engine::Text> counter(label);
        engine::Tweens::counter(label, 0, static_cast<int>(percentileData), kSeconds, [counter](int v) {
            if (engine::Text* t = counter.get()) t->setText(std::to_string(v));
        });
    }
    if (engine::Text* t = percentileText.get()) t->setText(LabFormat::rounded(percentileData));
    if (engine::Image* fill = percentileBarFill.get()) {
        engine::Tweens::kill(fill);
        engine::tweenFillAmount(fill, f, kSeconds);
        fill->setColor(color);
    }
}
