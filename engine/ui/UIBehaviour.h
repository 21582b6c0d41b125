#pragma once
// Base of the UI components: access to the object's rect transform.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIBehaviour : public Component {
public:
    UIBehaviour() { ++generation_; }
    UIBehaviour(const UIBehaviour& o) : Component(o) { ++generation_; }
    ~UIBehaviour() override { ++generation_; }
    RectTransform* rectTransform() const { return gameObject() ? RectTransform::of(gameObject()) : nullptr; }
    // Bumped whenever a UI component is made or destroyed (rect transforms cache their parts by it).
    static unsigned generation() { return generation_; }

private:
    static inline unsigned generation_ = 1;
};

// After a template copy: a reference into the template now points at the matching copy.
template <class T>
void remapRef(Ref<T>& r, const std::function<Object*(Object*)>& remap) {
    if (T* p = r.get()) r = Ref<T>(dynamic_cast<T*>(remap(p)));
}

// What a layout asks of an element: minimum, preferred and flexible sizes (-1 = no opinion).
// The element with the highest priority on an object answers each question.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Something that sets the sizes and positions of rect transforms (layout groups, fitters).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
};

// A controller that sizes its own rectangle (content fitters); runs before the groups.
class ILayoutSelfController : public ILayoutController {};

} // namespace engine
