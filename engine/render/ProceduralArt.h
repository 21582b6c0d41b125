#pragma once
// Covers, icons and badges drawn from a key (a game id, a badge or category name): the key
// picks the colours, the shape composition and the initials, so every key gets a distinct,
// stable picture without art files. Cached by key and size.
#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class ProceduralArt {
public:
    // A card cover: gradient background, a composition of shapes, the key's initials.
    static SpritePtr cover(const std::string& key, int width = 512, int height = 320);
    // A small square icon: a rounded tile in the key's colour with one shape and the initials.
    static SpritePtr icon(const std::string& key, int size = 128);
    // A round badge: rings and a star or polygon in the key's colours.
    static SpritePtr badge(const std::string& key, int size = 160);
    // The key's main colour (as used by its cover and icon).
    static Color keyColor(const std::string& key);
    // Up to two initials ("Riroz_Avava" -> "RA", "Q31" -> "Q31").
    static std::string initials(const std::string& key);
    static uint64_t hash(const std::string& key);
    static void clearCache();
};

} // namespace engine
