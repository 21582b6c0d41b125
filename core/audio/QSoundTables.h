#pragma once
// The keys of the audio manager's effect and music tables: every key the shell, the
// count-down and the games play. Each key stands in both tables, so a game may play any key
// as an effect or as music. Clips come from the data folder's "Sounds/<key>.wav" when it
// exists, else from the engine's generated sounds.
#include <string>
#include <vector>

class QAudioManager;

class QSoundTables {
public:
    static const std::vector<std::string>& keys();
    // Fills both tables of the manager with a row per key (clips resolved when first played).
    static void fill(QAudioManager& manager);
};
