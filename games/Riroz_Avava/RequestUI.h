#pragma once
// The request panel: the colour swatch (grey without a colour), the alignment icon (hidden
// where the alignment has none) and the reversed mark.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "games/Riroz_Avava/RequestData.h"

namespace Quorvel_RirozAvava {

class RequestUI : public engine::Component {
public:
    static constexpr engine::Color kNoColor{0.5f, 0.5f, 0.5f, 1};

    engine::Ref<engine::Image> _colorSprite;
    engine::Ref<engine::Image> _alignmentSprite;
    engine::Ref<engine::Image> _reverseSprite;

    void Set(const std::optional<RequestData>& request);
};

} // namespace Quorvel_RirozAvava
