#pragma once
// Procedural sprites (the app ships no art): white shapes meant to be tinted by the
// image or sprite colour, cached by their parameters. Rounded rectangles come nine-sliced
// so one sprite fits panels of any size.
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteFactory {
public:
    // A plain white square (the default sprite of images and sprite renderers).
    static SpritePtr white();
    static SpritePtr roundedRect(int radius, Color c = Color::white());
    static SpritePtr roundedRectOutline(int radius, int thickness, Color c = Color::white());
    static SpritePtr circle(int diameter, Color c = Color::white());
    static SpritePtr ring(int diameter, int thickness, Color c = Color::white());
    static SpritePtr polygon(int diameter, int sides, float rotationDeg = 0, Color c = Color::white());
    static SpritePtr star(int diameter, int points = 5, Color c = Color::white());
    static SpritePtr gradient(int width, int height, Color from, Color to, bool vertical = true);
    // Text rendered onto a sprite (pixel size, colour), centred with a small margin.
    static SpritePtr text(const std::string& utf8, int pixelSize, Color c = Color::white(), bool bold = true);
    // Named icons drawn from shapes: "check", "cross", "arrow", "play", "pause", "home", "gear",
    // "star", "heart", "lock", "bell", "plus", "minus", "dot", "chevron"; unknown names give a circle.
    static SpritePtr icon(const std::string& name, int size = 96, Color c = Color::white());
    // A PNG image of the read-only data folder as a sprite (path relative to the data folder,
    // cached); nullptr when there is no such image (callers fall back to procedural art).
    static SpritePtr fromFile(const std::string& relativePath, float pixelsPerUnit = 100, SpriteBorder border = {});
    static void clearCache();
};

} // namespace engine
