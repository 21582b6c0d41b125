#pragma once
// The tag chip of the game info and workout views: a label with a sub-category's caption.
#include <string>

#include "core/framework/BaseGameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameTagController : public BaseGameObject {
public:
    QV_CLONABLE(GameTagController)

    engine::Ref<engine::Text> tmTagName;
    engine::Ref<engine::Image> tagIconImage;

    void awake() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

    const std::string& TagText() const { return tagText; }
    // Stores the caption and writes it into the label ("tag tm is not assigned from
    // inspector" without one).
    void setTagText(const std::string& text);

private:
    std::string tagText;
};
