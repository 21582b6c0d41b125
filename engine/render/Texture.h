#pragma once
// A CPU-side RGBA image (straight alpha, rows from the top). Sprites sample it, the software
// renderer draws into it, and the window backend uploads it to the GPU when its version moves.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// Pixel layout: 0xAARRGGBB in a uint32_t.
inline uint32_t packColor(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(clamp01(v) * 255.0f + 0.5f); };
    return (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}
inline Color unpackColor(uint32_t p) {
    return Color::rgba8(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                        static_cast<uint8_t>(p >> 24));
}

class Texture {
public:
    Texture(int width, int height, uint32_t fill = 0);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    uint32_t* pixels() { return px_.data(); }
    const uint32_t* pixels() const { return px_.data(); }
    // Row y counted from the top.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t p);
    // Colour at a screen point: pixels from the bottom-left corner, y up.
    Color colorAtScreenPoint(int x, int y) const;
    void fill(uint32_t p);
    void resize(int width, int height);

    // Bumped by whoever changes the pixels; backends re-upload on change.
    void markChanged() { ++version_; }
    unsigned version() const { return version_; }
    uint64_t id() const { return id_; }
    // Whether every pixel is fully opaque (cached per version).
    bool opaque() const;

    static std::shared_ptr<Texture> loadPng(const std::filesystem::path& file);
    // Copies an SDL surface of any format into a new texture and frees the surface; null when
    // the surface is null or cannot be converted.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
    bool savePng(const std::filesystem::path& file) const;

private:
    int w_, h_;
    std::vector<uint32_t> px_;
    unsigned version_ = 1;
    uint64_t id_;
    mutable unsigned opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
