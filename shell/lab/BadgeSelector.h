#pragma once
// One badge family of the Lab (the tiers of one milestone, lowest first): it shows the
// family's name and the icon of its highest earned tier (the first tier's icon, faint, when
// none is earned), and opens the family's detail view when tapped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/progress/Badge.h"

class BadgeSelector : public engine::Component {
public:
    std::vector<std::shared_ptr<Badge>> badges;  // the tiers, in order
    engine::Ref<engine::Image> badgeIcon;
    engine::Ref<engine::Text> badgeNameText;
    engine::Ref<engine::Button> button;
    int32_t activeBadgeIndex = -1;  // the highest earned tier; -1 when none

    // Shows the state of the badges now and after every later check pass.
    void start() override;
    void SetBadgeToCorrectObjective();
    // QLabManager::SetBadgeDetails(this), then the detail view opens.
    void OnBadgeClicked();
    // The name of the family's first badge ("" without badges).
    std::string GetBadgeName() const;
    // The highest index whose badge is earned; -1 when none.
    int32_t CheckBadges() const;

private:
    bool started_ = false;
};
