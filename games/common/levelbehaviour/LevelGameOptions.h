#pragma once
// The choices a level-behaviour game makes where the games differ. A game fills them in its
// manager's constructor; what the options cannot say, the game says by overriding the
// manager's, the round's or the interface's virtual steps.
#include <string>

#include "games/common/levelbehaviour/LevelRules.h"

namespace games::levelbehaviour {

// Which waking manager becomes the game's Instance.
enum class InstancePolicy {
    TakenWhenNoneLive,  // only when no live manager holds it
    AlwaysTaken,        // every manager that wakes
};

// What a start-up step does with the shell's top-bar timer.
enum class TopBarTimer { Leave, Hide, Show };

// Where PlayerLevel takes the saved level (Never: the game sets its level itself).
enum class LevelTakenAt { Wake, Start, CustomStart, Never };

// The intro CustomStart runs.
enum class IntroForm {
    Plain,      // the shared video intro
    WithSound,  // the shared video intro with the audio controller's intro sound
    Own,        // the game's own: it overrides PlayIntro
};

// The source LoadLevel starts.
enum class LevelMusic { Theme, Ambient, None };

// When the end panel shows.
enum class EndPanelAt {
    InFinish,     // first thing in Finish, before the result is handed over
    AfterSubmit,  // once the result is handed over
    ByGame,       // the game shows it itself
};

struct LevelGameOptions {
    std::string gameId;
    InstancePolicy instance = InstancePolicy::TakenWhenNoneLive;

    // Start-up (the top-bar timer at each step, and where the saved level is taken).
    TopBarTimer topBarAtWake = TopBarTimer::Hide;
    TopBarTimer topBarAtStart = TopBarTimer::Leave;
    TopBarTimer topBarInCustomStart = TopBarTimer::Leave;
    TopBarTimer topBarInLoadLevel = TopBarTimer::Leave;
    LevelTakenAt levelTakenAt = LevelTakenAt::Wake;

    // Intro: its form, the device preference that is 1 once it has been seen, the clip
    // (empty: "Assets/Videos/Intro/" and the game id), and whether EndIntro stops the video.
    IntroForm intro = IntroForm::Plain;
    std::string introFlagKey;
    std::string introClip;
    bool stopVideoOnEndIntro = true;

    LevelMusic music = LevelMusic::Theme;

    ScoreRange score;

    EndPanelAt endPanel = EndPanelAt::InFinish;

    // The wait between the hand-over and the framework's game over, and whether a second
    // end of the play starts no second wait.
    float gameOverWait = 1;
    bool guardGameOver = false;

    std::string introClipAddress() const { return introClip.empty() ? "Assets/Videos/Intro/" + gameId : introClip; }
};

} // namespace games::levelbehaviour
