/*
 * Runs the game from the video intro to the game over as a chain of routines: VideoRoutine ends in
 * SkipButton, which starts VideoEndRoutine, and that starts LoadRoutine; LoadLevel enters the
 * chain at the load. The routines fetch the level, UI and audio again after a wait and skip a step
 * whose object is missing. _started, set during the load, lets update send the top-bar text. At
 * the end of a round, End passes on points and statistics, and EndRoutine shows the panel before
 * GameOver.
 */
#include "games/Ziruz_Erozoro/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/kit/KitFormat.h"
#include "engine/prefs/Prefs.h"
#include "engine/video/VideoPlayer.h"
#include "games/Ziruz_Erozoro/LevelBehaviour.h"
#include "games/Ziruz_Erozoro/UIController.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;
namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    // The options are set in the constructor so that they stand before GameManagerBase::awake
    // runs.
    options.gameId = kGameId;
    options.instance = lb::InstancePolicy::AlwaysTaken;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarInCustomStart = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.guardGameOver = true;
    // Apart from the leading number these keys match the ones in StatValues, so a renamed
    // statistic has to change in both.
    statDescriptions = {{"0-numberOfCustomersSatisfied", "Number of customers satisfied"},
                        {"1-numberOfCustomersUpset", "Number of customers upset"}};
}

// The casts give null for an empty reference or an object of another kind, so callers test the
// result before use.
LevelBehaviour* GameManager::level() const { return dynamic_cast<LevelBehaviour*>(_level.get()); }
UIController* GameManager::ui() const { return dynamic_cast<UIController*>(_uiController.get()); }
AudioController* GameManager::audio() const { return dynamic_cast<AudioController*>(_audioController.get()); }

void GameManager::awake() {
    _started = false;
    // Read before the base wakes, so that anything the base starts sees the stored value.
    _videoWatched = Prefs::getInt(kVideoWatchedKey, 0) != 0;
    GameManagerBase::awake();
}

void GameManager::update() {
    if (!_started) return;
    LevelBehaviour* l = level();
    if (!l) return;
    // The text changes once a second: it is sent when it does.
    const auto seconds = static_cast<int64_t>(std::ceil(std::max(0.0f, l->Timer())));
    // Seconds are rounded up, so 0.2 s left counts as 1, and a negative timer counts as 0.
    // _topBarSeconds starts at -1, which no real value equals, so the first one is sent.
    if (seconds == _topBarSeconds) return;
    _topBarSeconds = seconds;
    SetTimerText(Kit::KitFormat::compose("{0}", seconds));
}

// The handle is kept so that SkipButton can stop the routine halfway.
void GameManager::PlayIntro() { _videoRoutine = startRoutine(VideoRoutine()); }

Routine GameManager::VideoRoutine() {
    if (UIController* u = ui()) u->ToggleSkipButton(false);
    if (VideoPlayer* video = _videoPlayer.get()) video->play();
    auto lead = seconds(kVideoLead);
    co_await lead;
    if (AudioController* a = audio()) a->PlayIntro();
    auto skipAfter = seconds(kSkipButtonAfter);
    co_await skipAfter;
    if (_videoWatched)
        if (UIController* u = ui()) u->ToggleSkipButton(true);
    VideoPlayer* video = _videoPlayer.get();
    // The second already waited is taken off: a 10 s clip waits 9 s more. A missing player or a
    // clip shorter than 1 s gives 0 instead of a negative wait.
    auto rest = seconds(std::max(0.0, (video ? video->length() : 0.0) - kSkipButtonAfter));
    co_await rest;
    // Reached only when the clip's time has run out, since an earlier skip stops this routine; a
    // skipped video is therefore not newly marked as watched.
    _videoWatched = true;
    Prefs::setInt(kVideoWatchedKey, 1);
    Prefs::save();
    if (UIController* u = ui()) u->ToggleSkipButton(false);
    // This has to come last, because SkipButton stops this very routine and the preference must be
    // saved by then.
    SkipButton();
}

void GameManager::SkipButton() {
    // The intro ends once: a second call (a late press) changes nothing.
    if (_videoEnding) return;
    _videoEnding = true;
    if (UIController* u = ui()) u->ToggleSkipButton(false);
    // Left running, VideoRoutine could still start the intro sound or show the skip button again
    // during the transition.
    if (_videoRoutine) {
        stopRoutine(_videoRoutine);
        _videoRoutine = 0;
    }
    startRoutine(VideoEndRoutine());
}

Routine GameManager::VideoEndRoutine() {
    if (UIController* u = ui()) u->PlayScreenTransitionOutro();
    PlayAudioFx(AudioFxType::IntroPanelOpen);
    auto wait = seconds(kTransitionOutSeconds);
    co_await wait;
    // Sound and video stop only after the 1.6 s wait, so they carry on while the transition plays.
    if (AudioController* a = audio()) a->StopIntro();
    if (VideoPlayer* video = _videoPlayer.get()) video->stop();
    if (UIController* u = ui()) u->ToggleIntroPanel(false);
    startRoutine(LoadRoutine());
}

void GameManager::LoadLevel() { startRoutine(LoadRoutine()); }

Routine GameManager::LoadRoutine() {
    if (UIController* u = ui()) {
        u->Initialize();
        u->PlayScreenTransitionIntro();
    }
    PlayAudioFx(AudioFxType::IntroPanelOpen);
    if (LevelBehaviour* l = level()) l->Load();
    // Set after Load, so update starts reading the timer once the round has been loaded.
    _started = true;
    SetInGameTopbarTimerStatus(true);
    auto wait = seconds(kLoadSeconds);
    co_await wait;
    if (LevelBehaviour* l = level()) l->BeginLevel();
}

IQRealtimeDB::StatData GameManager::StatValues(int customerSatisfied, int customerUpset) {
    return {{"numberOfCustomersSatisfied", int32_t(customerSatisfied)}, {"numberOfCustomersUpset", int32_t(customerUpset)}};
}

void GameManager::RecordStats(int customerSatisfied, int customerUpset) {
    RecordStatValues(StatValues(customerSatisfied, customerUpset));
}

void GameManager::End(int customerSatisfied, int customerUpset) {
    // Three satisfied customers give 66 * 3 = 198 points; upset customers cost none and appear
    // only in the statistics.
    FinishPlay(kPointsPerSatisfiedCustomer * static_cast<float>(customerSatisfied), StatValues(customerSatisfied, customerUpset));
}

Routine GameManager::GameOverRoutine() { return EndRoutine(); }

Routine GameManager::EndRoutine() {
    if (UIController* u = ui()) u->PlayScreenTransitionOutro();
    PlayAudioFx(AudioFxType::IntroPanelClose);
    auto toPanel = seconds(kEndPanelAfter);
    co_await toPanel;
    if (UIController* u = ui()) u->ActivateEndGamePanel();
    auto toGameOver = seconds(kGameOverAfter);
    co_await toGameOver;
    GameOver();
}

void GameManager::Finish(bool success) { PlayerLevel = lb::stepLevel(PlayerLevel, success ? 1 : -1); }

std::string GameManager::TimeText(int64_t seconds) const {
    auto it = LocalizationData.find(kTimeTextKey);
    // A text table without the key falls back to the built-in pattern, where 12 seconds give
    // "Time: 12".
    const std::string& pattern = it != LocalizationData.end() ? it->second : std::string(kTimeText);
    return Kit::KitFormat::compose(pattern, seconds);
}

} // namespace Quorvel_ZiruzErozoro
