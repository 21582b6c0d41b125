#pragma once
// The four lists that describe what the app offers: the game catalogue, the scoring
// configuration of each game, the tutorials and the workouts.
//
// The catalogue ("GameData") is loaded asynchronously when the manager wakes: three empty
// entries first, so that the first game of the file has catalogue index 3, then the games
// in file order. gameDataReady is set and onGameDataReady raised once that load has ended,
// whatever its outcome; code that builds from the catalogue waits for it
// (whenGameDataReady). The other three lists are read in the start step, each from its
// override file in the writable data folder's "GamePresets" folder when that exists, else
// from the shipped resource.
//
// Files are outside input: a file that cannot be read or parsed is logged and counts as
// empty; entries whose game id (or workout name) is not a safe key are refused with a log
// line before the id can reach a path or key. A refused catalogue entry leaves an empty
// entry in its place, so the indexes of the others stay as shipped.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/GameTutorialModel.h"
#include "core/models/GameModel.h"
#include "core/models/GameScoreConfigModel.h"
#include "core/models/WorkoutModel.h"
#include "core/models/eGameMainCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class QGamePresetManager : public engine::Component {
public:
    static inline engine::Ref<QGamePresetManager> inst;

    std::string presetFolder;           // <writable data folder>/GamePresets
    std::string presetLastSessionPath;  // the override file of the list loaded last
    std::vector<Tutorial::Model::GameTutorialModel> GameTutorials;
    std::vector<GameModel> GameModelsPreset;  // three empty entries, then the games
    std::vector<GameScoreConfigModel> GameScoreConfigModels;
    std::vector<WorkoutModel> WorkoutModels;
    bool gameDataReady = false;
    engine::Event<> onGameDataReady;

    static constexpr int kFirstGameIndex = 3;

    void awake() override;
    void start() override;

    // The first catalogue entry with this game id (exact, case-sensitive); none otherwise.
    // Disabled games are found like any other.
    std::optional<GameModel> getModelById(const std::string& gameId) const;
    // That entry's main category; MEMORY (0) when no entry matches.
    eGameMainCategory getMainCategoryOfGameModel(const std::string& gameId) const;
    // The first configuration of this game; an all-zero configuration otherwise.
    GameScoreConfigModel getGameScoreConfigurationBySceneId(const std::string& sceneId) const;
    // The first tutorial of this game; none otherwise.
    std::optional<Tutorial::Model::GameTutorialModel> getGameTutorialDataWithGameId(const std::string& sceneId) const;

    // Runs fn once the catalogue is ready: at once when it already is, else when
    // onGameDataReady is raised. With an owner, fn is dropped once the owner is destroyed.
    void whenGameDataReady(const engine::Object* owner, std::function<void()> fn);

    // An older catalogue reader the app's flow does not use: appends the games of the file
    // at presetLastSessionPath, else of the resource "GamePresets/defaultGames".
    void LoadGamesFromLocal();

private:
    void loadGameData();
    void onGameDataText(const std::string& text);
    void finishGameData();
    // Points presetFolder and presetLastSessionPath at GamePresets/<fileName>, creating the
    // folder when it is missing.
    void pointOverrideAt(const std::string& fileName);
    // Text of the override file pointed at when it exists, else of the resource.
    std::string readPresetText(const std::string& resource, bool isWorkouts);
    void loadScoreConfigs();
    void loadTutorials();
    void loadWorkouts();
    void appendGames(const std::string& text, const char* source);

    std::string presetLastSessionRel_;  // presetLastSessionPath, relative to the writable folder
};
