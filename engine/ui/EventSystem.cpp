/*
 * Runs the per-frame dispatch from raw touches to handler calls. process() keeps one
 * PointerEventData per finger, aims it with raycastAll(), then passes it through press(), drag()
 * and release(), which choose target objects and send events through ExecuteEvents. Mouse hover
 * and keyboard submit follow after the touches. All state sits in one static State, which the
 * shutdown hook resets; install() has to run before any dispatch happens, and addRaycaster() calls
 * it too.
 */
#include "engine/ui/EventSystem.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool EventSystem::enabled = true;
int EventSystem::pixelDragThreshold = 10;

namespace {

struct State {
    bool installed = false;
    // Keyed by finger id, with 0 for the mouse. While dispatch is enabled, an entry is made when a
    // touch is first seen and erased once it ends.
    std::map<int, std::unique_ptr<PointerEventData>> pointers;
    // Not owned, and sorted by falling priority. A raycaster must be removed before it is
    // destroyed, since these are plain pointers.
    std::vector<WorldRaycaster*> raycasters;
    Ref<GameObject> selected;
    Ref<GameObject> hover;  // mouse hover while no button is held
    std::vector<int> fingers, lastFingers;  // fingers held in this and the last frame's input
    // Starts off-screen, so the first real cursor position counts as a move.
    Vec2 lastMouse{-1, -1};
};
State& st() {
    static State s;
    return s;
}

// True when go is the object itself or one of its ancestors.
bool inChain(GameObject* go, GameObject* of) {
    for (GameObject* g = of; g; g = g->parent())
        if (g == go) return true;
    return false;
}

// Exit for objects left, enter for objects entered (hierarchies under the old and new targets).
void handleEnterExit(PointerEventData& e, GameObject* newEnter) {
    GameObject* old = e.pointerEnter.get();
    if (old == newEnter) return;
    // Collected as Refs before any handler runs, because a handler may destroy objects or change
    // the hierarchy. Moving from panel/a to panel/b exits a and enters b; panel is in both chains
    // and gets neither event.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* g = old; g; g = g->parent())
        if (!newEnter || !inChain(g, newEnter)) exits.emplace_back(g);
    for (GameObject* g = newEnter; g; g = g->parent())
        if (!old || !inChain(g, old)) enters.emplace_back(g);
    for (auto& r : exits)
        ExecuteEvents::execute<IPointerExitHandler>(r.get(), [&](IPointerExitHandler& h) { h.onPointerExit(e); });
    // Set between the two loops: exit handlers still see the old target in pointerEnter, enter
    // handlers the new one.
    e.pointerEnter = Ref<GameObject>(newEnter);
    // Enters run from the outermost object inwards, the reverse of the exits.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::execute<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.onPointerEnter(e); });
}

GameObject* selectHandlerOf(GameObject* go) { return ExecuteEvents::getEventHandler<ISelectHandler>(go); }

// Starts a press on the object under the pointer. The fields are reset before any handler runs,
// since handlers receive this same data and may change it.
void press(PointerEventData& e) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    // Pressing elsewhere drops the keyboard focus.
    if (GameObject* sel = st().selected.get()) {
        // Compares the select handler found upwards from the hit, so pressing a label inside the
        // selected object keeps the selection.
        if (selectHandlerOf(over) != sel) EventSystem::setSelectedGameObject(nullptr);
    }
    handleEnterExit(e, over);
    GameObject* pressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.onPointerDown(e); });
    // An object that handles clicks but not pointer-down still becomes the pressed object;
    // otherwise release() could not click it.
    if (!pressed) pressed = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    double now = Time::unscaledTime;
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < 0.3) ++e.clickCount;
    else e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = Ref<GameObject>(pressed);
    e.rawPointerPress = Ref<GameObject>(over);
    e.lastPress = Ref<GameObject>(pressed);
    // Looked up separately from the pressed object: a button inside a scroll view can take the
    // press while the view becomes the drag target.
    GameObject* drag = ExecuteEvents::getEventHandler<IDragHandler>(over);
    e.pointerDrag = Ref<GameObject>(drag);
    if (drag) ExecuteEvents::execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
}

void drag(PointerEventData& e) {
    GameObject* d = e.pointerDrag.get();
    if (!d) return;
    if (!e.dragging) {
        Vec2 moved = e.position - e.pressPosition;
        // Compares squared lengths to avoid a root. With a threshold of 10, a move of (6, 7) gives
        // 85 and waits, while (6, 8) gives 100 and starts the drag.
        if (e.useDragThreshold && moved.sqrLength() < float(EventSystem::pixelDragThreshold * EventSystem::pixelDragThreshold)) return;
        Vec2 frameDelta = e.delta;
        e.delta = moved;
        ExecuteEvents::execute<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.onBeginDrag(e); });
        // Puts the frame's movement back for the onDrag call below, which can follow in the same
        // frame.
        e.delta = frameDelta;
        e.dragging = true;
        // A drag taken by another object ends the press early: the pressed object gets its
        // pointer-up now and no click later. When both are the same object the press stays, and a
        // release over it still clicks.
        if (e.pointerPress.get() != e.pointerDrag.get()) {
            ExecuteEvents::execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress.reset();
            e.rawPointerPress.reset();
        }
    }
    // Reads the Ref again, since the handlers above may have destroyed the drag target.
    if (e.delta.sqrLength() > 0)
        ExecuteEvents::execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(e); });
}

void release(PointerEventData& e, bool touch) {
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    // A click needs the handler found under the release point to be the pressed object. Pressing a
    // button's label and releasing on its background still counts, because the lookup climbs to
    // the button.
    if (e.pointerPress.get() && e.pointerPress.get() == clickHandler && e.eligibleForClick) {
        ExecuteEvents::execute<IPointerClickHandler>(e.pointerPress.get(), [&](IPointerClickHandler& h) { h.onPointerClick(e); });
    } else if (e.pointerDrag.get() && e.dragging) {
        // The drop goes to what lies under the pointer, and before the end-drag event, so the drop
        // handler still finds pointerDrag set.
        ExecuteEvents::executeHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.onDrop(e); });
    }
    e.eligibleForClick = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    if (e.pointerDrag.get() && e.dragging)
        ExecuteEvents::execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.reset();
    // A lifted finger no longer points at anything, so the objects it had entered get their exit
    // here.
    if (touch) handleEnterExit(e, nullptr);
}

} // namespace

void EventSystem::install() {
    auto& s = st();
    // Stays set through shutdown, so the hooks are added once however often this is called.
    if (s.installed) return;
    s.installed = true;
    Input::install();
    Engine::addHook(Phase::Input, [] { process(); }, 0);
    Engine::addHook(Phase::Shutdown, [] {
        auto& s = st();
        s.pointers.clear();
        s.fingers.clear();
        s.lastFingers.clear();
        s.selected.reset();
        s.hover.reset();
        s.lastMouse = {-1, -1};
        enabled = true;
    });
}

GameObject* EventSystem::currentSelectedGameObject() { return st().selected.get(); }

void EventSystem::setSelectedGameObject(GameObject* go) {
    auto& s = st();
    GameObject* old = s.selected.get();
    if (old == go) return;
    BaseEventData e;
    // The old object is still the selected one while its deselect handlers run; the new one is
    // stored before its select handlers run.
    if (old) ExecuteEvents::execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.onDeselect(e); });
    s.selected = Ref<GameObject>(go);
    if (go) ExecuteEvents::execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.onSelect(e); });
}

void EventSystem::addRaycaster(WorldRaycaster* r) {
    install();
    auto& v = st().raycasters;
    // Adding a raycaster twice keeps one entry but sorts again, which picks up a changed priority.
    // Equal priorities keep the order in which they were added.
    if (std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
    std::stable_sort(v.begin(), v.end(), [](WorldRaycaster* a, WorldRaycaster* b) { return a->priority() > b->priority(); });
}

void EventSystem::removeRaycaster(WorldRaycaster* r) {
    auto& v = st().raycasters;
    v.erase(std::remove(v.begin(), v.end(), r), v.end());
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screen) {
    std::vector<RaycastResult> out;
    for (auto& h : UISystem::raycastAll(screen)) {
        RaycastResult r;
        r.gameObject = h.gameObject;
        r.worldPosition = h.worldPosition;
        out.push_back(r);
    }
    // Iterates over a copy, so a raycaster may add or remove entries during the loop.
    auto casters = st().raycasters;
    for (WorldRaycaster* c : casters) {
        std::vector<RaycastResult> w;
        c->raycast(screen, w);
        out.insert(out.end(), w.begin(), w.end());
    }
    return out;
}

bool EventSystem::isPointerOverGameObject(int id) {
    for (auto& t : Input::touches()) {
        if (id >= 0 && t.fingerId != id) continue;
        if (!UISystem::raycastAll(t.position).empty()) return true;
    }
    // The mouse position counts when there are no touches at all, and for id -1 or 0.
    if (id <= 0 && Input::touches().empty()) return !UISystem::raycastAll(Input::mousePosition()).empty();
    return false;
}

// The result must not be kept across frames: the entry is destroyed when its touch ends.
PointerEventData* EventSystem::pointer(int id) {
    auto it = st().pointers.find(id);
    return it == st().pointers.end() ? nullptr : it->second.get();
}

void EventSystem::process() {
    auto& s = st();
    const std::vector<Touch> touches = Input::touches();
    // Fingers held down in the last frame's input (kept while disabled too): an ended touch
    // that was not among them went down and up since then.
    std::swap(s.lastFingers, s.fingers);
    // The list is refilled before the enabled check, so a finger that went down while dispatch was
    // off is not taken for a quick tap when it lifts.
    s.fingers.clear();
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) s.fingers.push_back(t.fingerId);
    const std::vector<int>& lastFrame = s.lastFingers;
    if (!enabled) return;
    for (const Touch& t : touches) {
        auto& slot = s.pointers[t.fingerId];
        const bool tapWithinFrame = t.phase == TouchPhase::Ended &&
                                    std::find(lastFrame.begin(), lastFrame.end(), t.fingerId) == lastFrame.end();
        if (!slot) slot = std::make_unique<PointerEventData>();
        PointerEventData& e = *slot;
        e.pointerId = t.fingerId;
        e.used = false;
        auto aim = [&](Vec2 at, Vec2 delta) {
            e.position = at;
            e.delta = delta;
            auto hits = raycastAll(at);
            // No hit leaves an empty result, so a press on nothing has a null target and a release
            // there clicks nothing.
            e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        };
        if (tapWithinFrame) {
            // Pressed and released since the last frame (a quick tap): the press first, where
            // it happened, then the release below, so that the click is not lost.
            aim(t.startPosition, {});
            press(e);
        }
        aim(t.position, t.deltaPosition);
        if (t.phase == TouchPhase::Began) {
            press(e);
        } else if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            handleEnterExit(e, e.pointerCurrentRaycast.gameObject.get());
            drag(e);
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Movement that arrives together with the lift is dragged first, so the end-drag event
            // follows the final position.
            if (t.deltaPosition.sqrLength() > 0) drag(e);
            release(e, t.fingerId != 0);
            // Destroys the data behind e and slot; neither may be used past this point.
            s.pointers.erase(t.fingerId);
        }
    }
    // Mouse hover (no button held): enter and exit follow the cursor.
    bool mouseDown = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == 0; });
    Vec2 m = Input::mousePosition();
    if (!mouseDown && !(m == s.lastMouse)) {
        s.lastMouse = m;
        auto hits = UISystem::raycastAll(m);
        static PointerEventData hoverData;
        // Hover is tested against the UI alone, not the world raycasters, and just when the cursor
        // has moved.
        hoverData.position = m;
        // The previous target is carried in State rather than in this static object, so the
        // shutdown reset reaches it.
        hoverData.pointerEnter = s.hover;
        handleEnterExit(hoverData, hits.empty() ? nullptr : hits.front().gameObject.get());
        s.hover = hoverData.pointerEnter;
    }
    // Return submits the selected object.
    if (GameObject* sel = s.selected.get()) {
        if (Input::getKeyDown(SDLK_RETURN) || Input::getKeyDown(SDLK_KP_ENTER)) {
            BaseEventData e;
            ExecuteEvents::execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.onSubmit(e); });
        }
    }
}

} // namespace engine
