#pragma once
// A small game that uses the whole game contract: tap the moving target as often as you can
// in 10 s. Hits and misses make the statistics and the score; the first play on a device
// walks through a three-item tutorial. It is not in the catalogue: tests register it, and
// the developer launcher opens it with `quorvel --scene DemoTapGame`.
#include <string>

#include "core/framework/BaseGameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DemoTapGame : public BaseGameManager {
public:
    static constexpr const char* kGameId = "DemoTapGame";
    static constexpr float kPlaySeconds = 10;
    static constexpr int kMaxLevel = 10;
    static constexpr const char* kHitSound = "Q42_Correct";
    static constexpr const char* kMissSound = "Q42_Wrong";
    static constexpr const char* kMusic = "Q42_Background";

    // Registers the scene under its game id, or under another address (a catalogue id that
    // has no game of its own yet), whose id the play then reports as its game id.
    static void registerScene(const std::string& address = kGameId);
    // Adds the game's tutorial (three items) to the catalogue when it is not there.
    static void installTutorial();

    engine::Ref<engine::Button> target;  // the moving target
    engine::Ref<engine::Button> field;   // the play area around it (a tap there is a miss)
    engine::Ref<engine::Text> scoreLabel;
    std::string gameId = kGameId;  // the id the play reports (its scene's address)

    int hits = 0;
    int misses = 0;
    float timeLeft = kPlaySeconds;
    bool playing = false;
    int customStarts = 0;    // how often CustomStart ran
    double startedAt = -1;  // engine time of the start of play

    void awake() override;
    void CustomStart() override;
    void update() override;

    void onTargetTapped();
    void onFieldTapped();

    // The score of a play: 50 per hit, 20 off per miss, within 0 to 1000.
    static int scoreFor(int hits, int misses);

private:
    void moveTarget();
    void showTutorialItem(int index);
    void endPlay();
};
