#pragma once
// Draws a DrawList on an SDL renderer (the window) with SDL_RenderGeometry, keeping one SDL
// texture per engine texture and re-uploading it when the texture's version moves.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class SdlRenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* r) : r_(r) {}
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    SDL_Renderer* renderer() const { return r_; }
    void render(const DrawList& list);
    // Drops textures not used for a while (their engine textures may be gone).
    void prune(int unusedFrames = 120);

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        unsigned version = 0;
        int w = 0, h = 0;
        int64_t lastUsed = 0;
    };
    SDL_Texture* textureFor(const Texture* t);
    void setClip(const ClipRect& c);
    SDL_Renderer* r_;
    std::unordered_map<uint64_t, Entry> cache_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchIdx_;
    int64_t frame_ = 0;
};

} // namespace engine
