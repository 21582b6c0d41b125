#pragma once
// The developer option `quorvel --open VIEW`: once the shell has built its views from the
// first snapshot, opens one of them. Without a stored user it first signs in anonymously
// (no onboarding flag is set), as it does for `--scene` so that a scene opened by address
// has a user to save for.
//
// Views: home, games, workouts, lab, settings (the tabs), game-info:ID and how-to-play:ID
// (ID a game id), workout:ID (the landing view) and workout-info:ID (ID a workoutID),
// offline, settings:account, settings:training, reminders, notifications, the
// onboarding's: welcome, questions (the first panel), question:N (panel N,
// 0 to 3), calibration (the intro), calibration-info, plan-loading (from its start, with the
// results of a middling player) and suggestion (its end: the suggested workout), and the
// Lab's sections lab:activity, lab:performance, lab:games, lab:badges and its reports
// lab:trends, lab:percentile, lab:summary, lab:dropsgains.
//
// A developer run (this option or `--scene`) leaves the onboarding closed and sets no step's
// flag: the onboarding's views open only by name.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class QShellDevOpen : public engine::Component {
public:
    std::string view;  // empty: only the sign-in

    // Adds the option to the main scene being built.
    static QShellDevOpen* build(const std::string& view);
    // Whether the option knows the view ("game-info:", "how-to-play:", "workout:",
    // "workout-info:" and "question:" need an id).
    static bool isKnownView(const std::string& view);
    // The views, for the command line's help.
    static std::vector<std::string> viewNames();

    void start() override;
    // Opens the view now; false (logged) when it cannot.
    bool open(const std::string& view);

private:
    engine::Routine run();
};
