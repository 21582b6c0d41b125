#pragma once
// What a tween animates: reads its start value when the tween starts and writes the value
// for an eased progress. Tweens::to and the other helpers make the usual ones; a module
// with an unusual property can write its own and hand it to Tweens::custom.
namespace engine {

class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // The tween starts (after its delay, or when its sequence reaches it): read the start
    // value; with relative on, the given end value is an offset from that start.
    virtual void start(bool relative) = 0;
    // Writes the value at eased progress t (0 = start, 1 = end; some eases overshoot).
    virtual void apply(float t) = 0;
    // from(): the current value becomes the end and the given value the start, written at
    // once. Plugins that cannot do this ignore it.
    virtual void makeFrom(bool /*relative*/) {}
    // Incremental loops: moves start and end on by one change.
    virtual void addLoopIncrement() {}
    // Size of the change, for speed-based tweens (units, degrees, ...).
    virtual float distance() const { return 0; }
    // Rounds written values to whole numbers.
    virtual void setSnapping(bool on) { snapping_ = on; }

protected:
    bool snapping_ = false;
};

} // namespace engine
