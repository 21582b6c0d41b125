#pragma once
// The pieces the scene builders of the level-behaviour games share, drawn in code: the intro
// panel (the clip's poster with a progress bar, a video player and a skip button), a plain
// end panel, a timer fill bar and a "Time: N" label, the full-screen input area, and the
// hand-over of the roles to the manager. The game's camera and canvas come from
// games/common/scene (gameCamera, gameCanvas).
//
// Sizes and positions are in the canvas's 1080 x 1920 reference units. The shell's top bar
// covers the top 170 units while a game plays; the pieces keep clear of it.
#include <string>

#include "core/input/InputController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "games/common/levelbehaviour/LevelGameManager.h"

namespace games::levelbehaviour {

struct IntroPanelParts {
    engine::GameObject* panel = nullptr;
    engine::VideoPlayer* video = nullptr;
    engine::Image* poster = nullptr;
    engine::Image* progress = nullptr;
    engine::Button* skip = nullptr;
};

struct EndPanelParts {
    engine::GameObject* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Text* text = nullptr;  // none without a text
};

class LevelSceneKit {
public:
    static constexpr float kTopBarHeight = 170;

    // The intro panel over the whole canvas: a dark backdrop, the poster of the clip at the
    // address and a progress bar, the game's title and, when given, a line on how to play,
    // a video player holding the clip, and a skip button (hidden). A missing clip logs and
    // leaves the player empty. The player sits on the panel, so hiding the panel stops the
    // video; with videoBesidePanel it sits on an object of its own next to the panel and
    // plays on behind the hidden panel (for a game whose intro end leaves the video running).
    static IntroPanelParts introPanel(engine::GameObject* canvasRoot, const std::string& clipAddress,
                                      const std::string& title, engine::Color accent, const std::string& howToPlay = "",
                                      bool videoBesidePanel = false);

    // A plain end panel over the whole canvas (hidden): a dimmed backdrop and a card with a
    // title and, when given, a text.
    static EndPanelParts endPanel(engine::GameObject* canvasRoot, const std::string& title,
                                  const std::string& text = "", engine::Color accent = engine::Color::rgba8(90, 110, 255));

    // A horizontal timer bar (a track and a fill from the left) centred at pos; returns the fill.
    static engine::Image* timerFillBar(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size, engine::Color fill,
                                       engine::Color track = engine::Color{0, 0, 0, 0.35f});
    // A "Time: N" label centred at pos.
    static engine::Text* timerLabel(engine::GameObject* parent, engine::Vec2 pos, int fontSize = 56,
                                    engine::Color color = engine::Color::white());

    // A transparent full-screen area that receives the pointer (first child of the canvas,
    // so the game's buttons above it keep their presses). Bind handlers to its events.
    static engine::EventTrigger* inputArea(engine::GameObject* canvasRoot);
    // The same, with its press, drag and release calling the InputController's handlers.
    static engine::EventTrigger* inputArea(engine::GameObject* canvasRoot,
                                           Quorvel_InputController::InputController* controller);

    // An audio source on a new object under parent: the clip of the sound key (none: no
    // clip), its volume and whether it loops.
    static engine::AudioSource* audioSource(engine::GameObject* parent, const std::string& name, const char* clipKey,
                                            float volume, bool loop);

    // Hands the manager its round, interface, sounds and intro video, gives the interface
    // the intro panel and skip button, and makes the skip button end the intro.
    static void connect(LevelGameManager* manager, LevelBehaviourBase* level, UIControllerBase* ui,
                        AudioControllerCore* audio, const IntroPanelParts& intro);
};

} // namespace games::levelbehaviour
