/*
 * Takes one play from the intro video to the hand-over of the score, mostly by polling the
 * playback time of two videos in update. The intro's clock starts the sounds and then LoadLevel.
 * At the cube's death Finish stores the records and holds the end video ready; End shows the
 * result and lets it run, and GameOverRoutine closes the play. Finish has to come before End,
 * because the statistics End sends read the high score and average that Finish has just updated.
 */
#include "games/Dudoder_Ader/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/kit/KitFormat.h"
#include "engine/device/Screen.h"
#include "engine/prefs/Prefs.h"
#include "games/Dudoder_Ader/LevelBehaviour.h"
#include "games/Dudoder_Ader/UIController.h"

namespace Quorvel_DudoderAder {

using namespace engine;
namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.instance = lb::InstancePolicy::TakenWhenNoneLive;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarInCustomStart = lb::TopBarTimer::Hide;
    options.topBarInLoadLevel = lb::TopBarTimer::Show;
    options.levelTakenAt = lb::LevelTakenAt::Never;
    options.intro = lb::IntroForm::Own;
    options.introClip = kIntroClip;
    options.music = lb::LevelMusic::None;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.guardGameOver = true;
    // The part after the dash matches a key in StatValues, so the two lists have to be kept in
    // step.
    statDescriptions = {{"0-highScore", "High score"},
                        {"1-averageScore", Kit::KitFormat::compose("Average score over the last {0} tries", MaxRecordCount)},
                        {"2-lastScore", "Recent score"},
                        {"3-levelTime", "Recent time"}};
}

// The casts give null for an empty reference or another type, so callers test the result before
// using it.
LevelBehaviour* GameManager::level() const { return dynamic_cast<LevelBehaviour*>(_level.get()); }
UIController* GameManager::ui() const { return dynamic_cast<UIController*>(_uiController.get()); }
AudioController* GameManager::audio() const { return dynamic_cast<AudioController*>(_audioController.get()); }

// With MaxLevel at 10, 0 becomes 1 and 15 becomes 11.
void GameManager::setPlayerLevel(int32_t level) { PlayerLevel = std::clamp(level, 1, MaxLevel + 1); }

int32_t GameManager::HighScore() const { return Prefs::getInt(kHighScoreKey, 0); }

// Stores the score even when it is lower than the old one; the comparison is made in Finish.
void GameManager::setHighScore(int32_t score) {
    Prefs::setInt(kHighScoreKey, score);
    Prefs::save();
}

void GameManager::awake() {
    Screen::setSleepTimeout(Screen::NeverSleep);
    _introSoundPlayed = false;
    _started = false;
    // Stored outside data: a count beyond its range is brought back into it.
    _recordCount = std::clamp(Prefs::getInt(kRecordCountKey, 0), 0, MaxRecordCount);
    _lastScore = Prefs::getInt(kLastScoreKey, 0);
    _recordAverage = Prefs::getFloat(kAverageKey, 0);
    // A stored NaN or infinity would carry over into each later average, since NextAverage builds
    // on the old value.
    if (!std::isfinite(_recordAverage)) _recordAverage = 0;
    GameManagerBase::awake();
}

void GameManager::start() {
    GameManagerBase::start();
    // The caption over the depth comes from the game's text table.
    auto it = LocalizationData.find(UIController::kDepthKey);
    if (UIController* u = ui()) u->setDepthCaption(it != LocalizationData.end() ? it->second : UIController::kDepthCaption);
}

void GameManager::PlayIntro() {
    if (VideoPlayer* video = _introVideo.get()) video->play();
}

void GameManager::update() {
    if (VideoPlayer* intro = _introVideo.get(); intro && intro->isPlaying()) IntroStep(*intro);
    VideoPlayer* end = _endVideo.get();
    if (end && end->isPlaying()) EndVideoStep(*end);
    else ShowElapsedTime();
}

// Cues are thresholds, so a long frame that skips past one still starts it. In a 10 second intro
// the theme starts at 4 s and the round at 9.5 s.
void GameManager::IntroStep(VideoPlayer& video) {
    AudioController* a = audio();
    const double t = video.time(), length = video.length();
    if (t >= kIntroSoundAt && !_introSoundPlayed) {
        _introSoundPlayed = true;
        if (AudioSource* s = a ? a->IntroSource() : nullptr; s && !s->isPlaying()) s->play();
    }
    // No flag guards the theme: the isPlaying test keeps it from starting again each frame. The
    // volume goes back to 1 because an earlier round may have left it lowered.
    if (t >= kThemeAt * length)
        if (AudioSource* theme = a ? a->ThemeSource() : nullptr; theme && !theme->isPlaying()) {
            theme->setVolume(1);
            theme->play();
        }
    // The pause comes before LoadLevel so that update's isPlaying test ends these steps and the
    // round is loaded once.
    if (t >= kRoundAt * length && video.isPlaying()) {
        video.pause();
        if (AudioSource* ambient = a ? a->AmbientSource() : nullptr; ambient && !ambient->isPlaying()) {
            ambient->play();
            if (AudioSource* theme = a->ThemeSource()) theme->setVolume(kThemeUnderAmbient);
        }
        LoadLevel();
    }
}

void GameManager::EndVideoStep(VideoPlayer& video) {
    if (video.time() >= kEndSoundAt && !_endSoundPlayed) {
        _endSoundPlayed = true;
        if (AudioController* a = audio())
            if (AudioSource* s = a->EndSource()) s->play();
    }
    // A 5 second video is stopped at 4.95 s. Clearing the flag lets the sound play again with the
    // next ending.
    if (video.time() >= kEndVideoStopAt * video.length()) {
        video.stop();
        _endSoundPlayed = false;
    }
}

void GameManager::ShowElapsedTime() {
    const LevelBehaviour* l = level();
    const float elapsed = l ? l->Timer() : 0.0f;
    // The text changes once a second: it is sent when it does.
    const auto seconds = static_cast<int64_t>(std::floor(std::max(0.0f, elapsed)));
    // _shownSeconds begins at -1, so the first 0 is sent too; 12.9 seconds show as 12.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    SetTimerText(Kit::KitFormat::compose("{0}", seconds));
}

void GameManager::LoadLevel() {
    GameManagerBase::LoadLevel();
    _started = true;
}

void GameManager::RestartLevel() {
    AudioController* a = audio();
    if (AudioSource* theme = a ? a->ThemeSource() : nullptr) theme->play();
    if (VideoPlayer* end = _endVideo.get()) end->stop();
    _endSoundPlayed = false;
    LoadLevel();
}

// 19 becomes 20, and 20 stays 20.
int32_t GameManager::NextRecordCount(int32_t count) { return std::clamp(count + 1, 0, MaxRecordCount); }

// newCount already includes the new score: an average of 10 with a score of 20 as the fourth try
// gives (10 * 3 + 20) / 4 = 12.5. Once the count stays at 20, the old average keeps a weight of
// 19/20. A first try returns its score alone, which also avoids dividing by zero.
float GameManager::NextAverage(float average, int32_t newCount, int32_t score) {
    if (newCount <= 1) return static_cast<float>(score);
    return (average * static_cast<float>(newCount - 1) + static_cast<float>(score)) / static_cast<float>(newCount);
}

void GameManager::Finish() {
    const LevelBehaviour* l = level();
    const int32_t s = l ? l->Score() : 0;
    SetInGameTopbarTimerStatus(false);
    Prefs::setInt(kLastScoreKey, s);
    if (HighScore() < s) Prefs::setInt(kHighScoreKey, s);
    // The count moves on before the average, because NextAverage expects the count with this try
    // in it.
    _recordCount = NextRecordCount(_recordCount);
    Prefs::setInt(kRecordCountKey, _recordCount);
    _recordAverage = NextAverage(_recordAverage, _recordCount, s);
    Prefs::setFloat(kAverageKey, _recordAverage);
    Prefs::save();
    AudioController* a = audio();
    if (AudioSource* theme = a ? a->ThemeSource() : nullptr) theme->stop();
    if (AudioSource* finish = a ? a->FinishSource() : nullptr) finish->play();
    if (VideoPlayer* end = _endVideo.get()) {
        end->play();
        end->pause();
    }
}

IQRealtimeDB::StatData GameManager::StatValues() const {
    const LevelBehaviour* l = level();
    return {{"highScore", HighScore()},
            {"averageScore", _recordAverage},
            {"lastScore", l ? l->Score() : int32_t(0)},
            {"levelTime", l ? l->Timer() : 0.0f}};
}

void GameManager::RecordStats() { RecordStatValues(StatValues()); }

void GameManager::End(bool /*success*/) {
    const LevelBehaviour* l = level();
    const int32_t score = l ? l->Score() : 0;
    if (UIController* u = ui()) {
        u->setEndScore(score);
        u->ActivateEndGamePanel();
    }
    if (VideoPlayer* end = _endVideo.get()) end->play();
    // Integer division drops the remainder: a score of 57 is shown in full on the panel but handed
    // over as 5.
    FinishPlayWithScore(score / kSubmitDivisor, StatValues());
}

Routine GameManager::GameOverRoutine() {
    VideoPlayer* end = _endVideo.get();
    auto wait = seconds(end ? end->length() : 0.0);
    co_await wait;
    // The references are read again after the wait, as a pointer taken before it could be stale by
    // now. Without an end video the wait is zero seconds.
    if (VideoPlayer* v = _introVideo.get()) v->stop();
    if (VideoPlayer* v = _endVideo.get()) v->stop();
    _introSoundPlayed = false;
    _endSoundPlayed = false;
    GameOver();
}

} // namespace Quorvel_DudoderAder
