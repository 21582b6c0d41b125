/*
 * Declares a slider whose setters all pass through the private set, which keeps the value within
 * its limits and the visuals in step. Changing a limit or the whole-number mode may alter the
 * value silently, while setValue and setNormalizedValue raise the event if it changes.
 */
#pragma once
// A value between minValue and maxValue (whole numbers optional) set by dragging along the
// slider's rectangle; the fill rect's anchors and the handle follow the value.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Each name gives the way the value grows from minValue to maxValue.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    QV_CLONABLE(Slider)

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Setting the value again pulls it inside the new limit: a value of 0.2 becomes 0.5 when the
    // minimum rises to 0.5.
    void setMinValue(float v) { min_ = v; set(value_, false); }
    void setMaxValue(float v) { max_ = v; set(value_, false); }
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w) { whole_ = w; set(value_, false); }
    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(lerpf(min_, max_, t)); }

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    // Turns the drag threshold off so that the handle follows small movements at once.
    void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void onEnable() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        // The base call is needed to remap targetGraphic as well.
        Selectable::remapAfterClone(remap);
        remapRef(fillRect, remap);
        remapRef(handleRect, remap);
    }

private:
    void set(float v, bool notify);
    void updateVisuals();
    void updateFromPointer(const PointerEventData& e);
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

} // namespace engine
