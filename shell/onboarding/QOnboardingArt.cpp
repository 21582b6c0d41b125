/*
 * Draws the onboarding's pictures from generated sprites stacked as images. Most layers are
 * stretched over a square root and then inset by a share of its size, so a picture keeps its
 * proportions at any size. Layers are added from back to front, and none of them catches presses.
 */
#include "shell/onboarding/QOnboardingArt.h"

#include "engine/render/SpriteFactory.h"
#include "engine/ui/UI.h"
#include "shell/ui/QShellLayout.h"

using namespace engine;
using P = QShellPalette;

namespace {

// The resolution of the logo's sprites, separate from the size at which the logo is shown. The
// ring's width comes from an integer division, 512 / 14 = 36, and the letter is made at 256.
constexpr int kLogoPixels = 512;

// Fills the parent completely; callers that want a smaller layer set the offsets afterwards.
Image* layer(GameObject* parent, const std::string& name, Color c, SpritePtr sprite) {
    Image* img = UI::image(parent, name, c, std::move(sprite));
    img->rectTransform()->stretchToParent();
    img->raycastTarget = false;
    return img;
}

} // namespace

SpritePtr QOnboardingArt::logoDisc() { return SpriteFactory::circle(kLogoPixels); }
SpritePtr QOnboardingArt::logoRing() { return SpriteFactory::ring(kLogoPixels, kLogoPixels / 14); }
SpritePtr QOnboardingArt::logoLetter() { return SpriteFactory::text("Q", kLogoPixels / 2); }

QOnboardingArt::Logo QOnboardingArt::logo(GameObject* parent, const std::string& name, float size, Color disc, Color mark) {
    Logo l;
    l.root = UI::object(parent, name, {size, size});
    l.disc = layer(l.root->gameObject(), "Disc", disc, logoDisc());
    // Pulls all four sides in by the same share. In a logo of size 200 the ring's share of 0.08
    // takes 16 from each side and leaves 168, and the letter's 0.2 takes 40 and leaves 120.
    auto inset = [size](Image* img, float share) {
        img->rectTransform()->setOffsetMin({size * share, size * share});
        img->rectTransform()->setOffsetMax({-size * share, -size * share});
    };
    l.ring = layer(l.root->gameObject(), "Ring", mark, logoRing());
    inset(l.ring, 0.08f);
    l.letter = layer(l.root->gameObject(), "Letter", mark, logoLetter());
    inset(l.letter, 0.2f);
    return l;
}

void QOnboardingArt::backdrop(GameObject* view) {
    struct Blob {
        Vec2 at;
        float size;
        float alpha;
    };
    // Position, diameter and opacity of each circle. They have fixed sizes and do not scale with
    // the view.
    static constexpr Blob kBlobs[] = {{{-420, 760}, 620, 0.35f}, {{470, 380}, 420, 0.22f}, {{-380, -620}, 520, 0.18f}, {{430, -880}, 700, 0.3f}};
    for (size_t i = 0; i < std::size(kBlobs); ++i) {
        const Blob& b = kBlobs[i];
        Color c = P::introAccent;
        // Only the opacity is replaced, so the circles share one colour and differ in strength.
        c.a = b.alpha;
        Image* img = UI::image(view, "Backdrop" + std::to_string(i), c, SpriteFactory::circle(256), {b.size, b.size});
        img->rectTransform()->setAnchoredPosition(b.at);
        img->raycastTarget = false;
    }
}

RectTransform* QOnboardingArt::target(GameObject* parent, const std::string& name, float size) {
    RectTransform* root = UI::object(parent, name, {size, size});
    layer(root->gameObject(), "Disc", P::introAccent, SpriteFactory::circle(256));
    // The rings get smaller and fainter towards the middle: opacity 0.9, 0.65 and 0.4 with insets
    // of 0.1, 0.23 and 0.36 of the size. At size 300 they are 240, 162 and 84 wide.
    for (int i = 0; i < 3; ++i) {
        Image* ring = layer(root->gameObject(), "Ring" + std::to_string(i), Color{1, 1, 1, 0.9f - 0.25f * i}, SpriteFactory::ring(256, 14));
        const float inset = size * (0.1f + 0.13f * i);
        ring->rectTransform()->setOffsetMin({inset, inset});
        ring->rectTransform()->setOffsetMax({-inset, -inset});
    }
    Image* star = layer(root->gameObject(), "Star", P::gold, SpriteFactory::star(256));
    // An inset of 0.42 on each side leaves 0.16 of the size, 48 at size 300, so the star fits
    // inside the smallest ring.
    star->rectTransform()->setOffsetMin({size * 0.42f, size * 0.42f});
    star->rectTransform()->setOffsetMax({-size * 0.42f, -size * 0.42f});
    return root;
}
