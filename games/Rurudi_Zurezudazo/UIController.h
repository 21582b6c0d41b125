#pragma once
// The game's panels: the intro panel with its skip button, the end panel and the service
// panel. The service buttons are those among its active children when it wakes. Once it has
// the tier list (each service's lowest level), every frame a listed button shows exactly
// while MaxTier reaches its level; a button that appears grows from 0.2 to full size in
// 0.2 s. The game manager copies the round's MaxTier to it every frame.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"
#include "games/Rurudi_Zurezudazo/UIServiceElement.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_RurudiZurezudazo {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    static constexpr float kGrowFromScale = 0.2f;
    static constexpr float kGrowSeconds = 0.2f;

    engine::Ref<engine::GameObject> _servicePanel;
    engine::Ref<engine::Text> _endTitle;  // optional
    int32_t MaxTier = 1;

    void setEndTitle(const std::string& title);

    void SetTierList(std::map<RequestType, int32_t> tierList);
    const std::vector<engine::Ref<UIServiceElement>>& elements() const { return _elements; }

    void Initialize() override;
    void ActivateEndGamePanel() override;

    void awake() override;
    void update() override;

private:
    std::vector<engine::Ref<UIServiceElement>> _elements;
    std::map<RequestType, int32_t> _tierList;
    bool _hasTierList = false;
};

} // namespace Quorvel_RurudiZurezudazo
