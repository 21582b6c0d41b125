#pragma once
// One badge page (the earned-badge pop-up's carousel, the Lab's badge details): the badge's
// picture, name, description and the date it was earned.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"

class Badge;

class BadgeDetailPrefabController : public engine::Component {
public:
    QV_CLONABLE(BadgeDetailPrefabController)

    engine::Ref<engine::Image> badgeIcon;
    engine::Ref<engine::Text> badgeNameText;
    engine::Ref<engine::Text> badgeDescriptionText;
    engine::Ref<engine::Text> badgeEarnedDateText;

    // Name, description and icon of the badge.
    void show(const Badge& badge);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override {
        engine::remapRef(badgeIcon, remap);
        engine::remapRef(badgeNameText, remap);
        engine::remapRef(badgeDescriptionText, remap);
        engine::remapRef(badgeEarnedDateText, remap);
    }
};
