#pragma once
// The Q55 serving labels: hidden while the ball is in play, the server's shown for a serve.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "games/Table_Tennis/Q55_Constants.h"

class Q55_MatchController;

class Q55_UIController : public engine::Component {
public:
    engine::Ref<Q55_MatchController> matchController;
    engine::Ref<engine::GameObject> playerServingText;
    engine::Ref<engine::GameObject> opponentServingText;

    void start() override;
    void OnMatchStateChanged(Q55::MATCH_STATE state);

private:
    bool subscribed_ = false;
};
