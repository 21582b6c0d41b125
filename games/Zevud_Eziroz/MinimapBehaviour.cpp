/*
 * Keeps a fixed pool of dots and edge arrows and lays them over the current boats. awake fills the
 * pool once; after that, slot i of both lists serves entry i of the vector given to UpdateMinimap,
 * and slots without a boat are hidden. UpdateMinimap places and shows the images, while update,
 * between Initialize and OnFinish, turns the sweep line and blinks the visible dots it passes.
 * DrawArrow serves the boats and the dock alike.
 */
#include "games/Zevud_Eziroz/MinimapBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "games/Zevud_Eziroz/Boat.h"
#include "games/Zevud_Eziroz/GameManager.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

namespace {
// Without a template the result is null and still takes a slot in the pool, so arrow and dot
// indices stay in step. Copies start hidden until UpdateMinimap gives them a boat.
Image* imageFrom(GameObject* templ, GameObject* parent, int index) {
    if (!templ) return nullptr;
    GameObject* copy = GameObject::instantiate(*templ, parent);
    copy->setName(templ->name() + std::to_string(index));
    copy->setActive(false);
    return copy->getComponent<Image>();
}
Vec2 xy(Vec3 v) { return {v.x, v.y}; }
} // namespace

void MinimapBehaviour::awake() {
    _rectTransform = RectTransform::of(gameObject());
    if (Canvas* canvas = gameObject()->getComponentInParent<Canvas>()) _canvas = canvas->rootCanvas();
    Active = false;
    if (GameObject* anchor = _anchorSprite.get()) anchor->setActive(false);
    GameObject* dotsParent = _dotsParent ? _dotsParent->gameObject() : gameObject();
    for (int i = 0; i < MaxBoats; ++i) {
        _arrows.emplace_back(imageFrom(_boatArrowPrefab.get(), gameObject(), i));
        _dots.emplace_back(imageFrom(_dotPrefab.get(), dotsParent, i));
    }
}

void MinimapBehaviour::Initialize() {
    Active = true;
    if (GameObject* anchor = _anchorSprite.get()) anchor->setActive(false);
}

void MinimapBehaviour::OnFinish() { Active = false; }

// Blink tweens run outside this component, so they are ended here for the dots that still exist.
void MinimapBehaviour::onDestroy() {
    for (const Ref<Image>& dot : _dots)
        if (Image* d = dot.get()) Tweens::kill(d);
}

void MinimapBehaviour::update() {
    if (Active) sweep();
}

void MinimapBehaviour::sweep() {
    RectTransform* scan = _scanTransform.get();
    if (!scan) return;
    // A negative angle about z turns clockwise, and scaling by deltaTime keeps the speed
    // independent of the frame rate.
    scan->setLocalRotation(scan->localRotation() * Quat::angleAxis(-_scanSpeed * Time::deltaTime, {0, 0, 1}));
    const Vec2 sweepUp = xy(scan->up());
    for (const Ref<Image>& ref : _dots) {
        Image* dot = ref.get();
        if (!dot || !dot->gameObject()->activeSelf()) continue;
        const Vec2 p = RectTransform::of(dot->gameObject())->anchoredPosition();
        // A dot at the disc's centre has no direction; the zero vector gives a product of 0, which
        // never passes kScanCone, so it doesn't blink.
        const Vec2 dir = p.length() > 1e-5f ? p.normalized() : Vec2{};
        // At 90 degrees a second the line crosses the 23 degree cone in about 0.26 seconds, less
        // than the 0.4 seconds of a full blink. The tween check thus gives one blink and one sound
        // per pass instead of a restart each frame.
        if (Vec2::dot(dir, sweepUp) > kScanCone && !Tweens::isTweening(dot)) blink(dot);
    }
}

void MinimapBehaviour::blink(Image* dot) {
    dot->setColor(_scanDefaultColor);
    // The fade back starts later, when the image may be gone, so the callback holds a Ref and
    // tests it rather than keeping the raw pointer.
    Ref<Image> ref = dot;
    tweenColor(dot, _scanBlinkColor, kBlinkIn)
        .onStart([] { GameManager::PlayAudioFx(AudioFxType::RadarScan); })
        .onComplete([ref] {
            if (Image* d = ref.get()) tweenColor(d, Color::white(), kBlinkOut);
        });
}

void MinimapBehaviour::UpdateMinimap(const std::vector<Boat*>& boats) {
    const Vec3 e = _area ? _area->bounds().extents : Vec3{1, 1, 0};
    DrawArrow(_dockArrow.get(), _dockTransform.get());
    if (GameObject* anchor = _anchorSprite.get()) {
        Image* dockArrow = _dockArrow.get();
        const bool shown = dockArrow && dockArrow->gameObject()->activeSelf();
        anchor->setActive(shown);
        if (shown) {
            RectTransform* arrowRect = RectTransform::of(dockArrow->gameObject());
            // Needs the DrawArrow call above, which has just placed and turned the arrow. Its
            // right side faces the dock, so subtracting that direction moves the icon inwards.
            RectTransform::of(anchor)->setAnchoredPosition(arrowRect->anchoredPosition() - xy(arrowRect->right()) * kAnchorOffset);
        }
    }
    const Vec3 cam = _camera ? _camera->transform()->position() : Vec3{};
    const Vec2 s = _dotsParent ? _dotsParent->size() : Vec2{};
    for (size_t i = 0; i < static_cast<size_t>(MaxBoats); ++i) {
        Image* arrow = i < _arrows.size() ? _arrows[i].get() : nullptr;
        Image* dot = i < _dots.size() ? _dots[i].get() : nullptr;
        Boat* boat = i < boats.size() ? boats[i] : nullptr;
        if (boat) {
            if (arrow) {
                Color c = boat->LightColor();
                c.a = 1;
                arrow->setColor(c);
                DrawArrow(arrow, boat->transform());
            }
            if (dot) {
                dot->gameObject()->setActive(true);
                const Vec3 p = boat->transform()->position() - cam;
                // With a half size of 20 and a disc 300 wide, a boat 10 units right of the camera
                // lands at 10 * 150 / 20 = 75. A zero extent puts that axis at the centre instead
                // of dividing by zero.
                Vec2 at{e.x != 0 ? p.x * (s.x / 2) / e.x : 0, e.y != 0 ? p.y * (s.y / 2) / e.y : 0};
                const float rim = s.x / 2;
                // Only the distance is shortened, so a far boat keeps its bearing: length 200
                // becomes 150 on a disc 300 wide.
                if (at.length() > rim) at = at.normalized() * rim;
                RectTransform::of(dot->gameObject())->setAnchoredPosition(at);
            }
        } else {
            if (dot) {
                dot->gameObject()->setActive(false);
                // A running blink must not carry over to the next boat that takes this slot.
                Tweens::kill(dot);
            }
            if (arrow) {
                arrow->gameObject()->setActive(false);
                arrow->setColor(Color::white());
            }
        }
    }
}

void MinimapBehaviour::DrawArrow(Image* arrow, Transform* target) {
    RectTransform* rect = _rectTransform.get();
    Camera* cam = _camera.get();
    if (!arrow || !rect) return;
    if (!target || !cam) {
        arrow->gameObject()->setActive(false);
        return;
    }
    const Vec3 q = cam->worldToScreenPoint(target->position());
    Canvas* canvas = _canvas.get();
    Vec2 l;
    // When the point can't be converted, the arrow keeps the state it had before the call.
    if (!canvas || !canvas->screenPointToLocal(rect, xy(q), l)) return;
    const Rect r = rect->rect();
    // In a rect 1920 wide the limit is 960 + 50, so a target at x 1000 gets no arrow and one at
    // 1011 does. The arrow itself is clamped to the rect, without the margin.
    const bool shown = std::fabs(l.x) > r.width / 2 + kArrowMargin || std::fabs(l.y) > r.height / 2 + kArrowMargin;
    arrow->gameObject()->setActive(shown);
    if (!shown) return;
    RectTransform* arrowRect = RectTransform::of(arrow->gameObject());
    const Vec2 at{std::clamp(l.x, r.x, r.x + r.width), std::clamp(l.y, r.y, r.y + r.height)};
    arrowRect->setAnchoredPosition(at);
    const Vec2 toTarget = l - at;
    // Angle 0 means pointing right, so the arrow's picture has to point right when unrotated.
    arrowRect->setLocalRotation(Quat::angleAxis(std::atan2(toTarget.y, toTarget.x) * kRad2Deg, {0, 0, 1}));
}

} // namespace Quorvel_VazozirorEvuv
