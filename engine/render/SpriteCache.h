#pragma once
// Sprites made once per key: the first request builds the sprite, later ones get the same one
// until the cache is cleared.
#include <map>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteCache {
public:
    // The sprite of the key, built by make() on first use (a null result is not kept).
    template <class F>
    SpritePtr get(const std::string& key, F&& make) {
        if (SpritePtr s = find(key)) return s;
        SpritePtr s = make();
        if (s) sprites_[key] = s;
        return s;
    }
    SpritePtr find(const std::string& key) const {
        auto it = sprites_.find(key);
        return it != sprites_.end() ? it->second : nullptr;
    }
    void clear() { sprites_.clear(); }

private:
    std::map<std::string, SpritePtr> sprites_;
};

} // namespace engine
