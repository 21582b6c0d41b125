/*
 * Holds an image's pixels in one CPU array and converts them to and from SDL surfaces for image
 * files. fill and resize advance the version themselves. setPixel and writes through pixels() do
 * not, so the caller calls markChanged after a batch of edits. opaque() relies on that version to
 * know when its cached answer is stale.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

// w_ and h_ are declared before px_, so their clamped values are ready when the buffer is sized. A
// request for 0 x 5 gives a 1 x 5 texture, so the buffer is not empty.
Texture::Texture(int width, int height, uint32_t fill)
    : w_(std::max(width, 1)), h_(std::max(height, 1)), px_(static_cast<size_t>(w_) * h_, fill), id_(g_nextId++) {}

uint32_t Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Texture::setPixel(int x, int y, uint32_t p) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = p;
}

bool Texture::opaque() const {
    // version_ starts at 1 and opaqueVersion_ at 0, so the first call scans. Later calls scan
    // again only after the version has moved.
    if (opaqueVersion_ != version_) {
        opaqueVersion_ = version_;
        opaque_ = std::all_of(px_.begin(), px_.end(), [](uint32_t p) { return (p >> 24) == 255; });
    }
    return opaque_;
}

// Flips y because rows are stored from the top: at height 960, y = 0 reads row 959. Points outside
// the image give transparent black through pixel().
Color Texture::colorAtScreenPoint(int x, int y) const { return unpackColor(pixel(x, h_ - 1 - y)); }

void Texture::fill(uint32_t p) {
    std::fill(px_.begin(), px_.end(), p);
    markChanged();
}

void Texture::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size keeps pixels and version; any other size clears the image to transparent.
    if (width == w_ && height == h_) return;
    w_ = width;
    h_ = height;
    px_.assign(static_cast<size_t>(w_) * h_, 0);
    markChanged();
}

std::shared_ptr<Texture> Texture::loadPng(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        Log::warning("Image could not be loaded: " + file.string());
        return nullptr;
    }
    return fromSurface(s);
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // This format has the 0xAARRGGBB layout of px_, so whole rows can be copied without touching
    // channels.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!c) return nullptr;
    auto t = std::make_shared<Texture>(c->w, c->h);
    SDL_LockSurface(c);
    // Copies row by row because a surface's pitch may include padding, while px_ is tightly
    // packed.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(t->pixels() + static_cast<size_t>(y) * c->w, static_cast<uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return t;
}

bool Texture::savePng(const std::filesystem::path& file) const {
    // The surface borrows px_ instead of copying it, so freeing it leaves the texture's pixels in
    // place.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px_.data()), w_, h_, 32, w_ * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::error("Screenshot could not be saved: " + file.string());
    return ok;
}

} // namespace engine
