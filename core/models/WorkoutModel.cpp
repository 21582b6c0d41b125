/*
 * Converts a workout to and from JSON, with one template reader for both fromJson overloads.
 */
#include "core/models/WorkoutModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
WorkoutModel readWorkoutModel(const J& j) {
    WorkoutModel m;
    JsonFields::read(j, "workoutID", m.workoutID);
    // A number is cast to the enum when it fits the underlying type, whether or not an enumerator
    // has that value; otherwise CASUAL stays.
    JsonFields::read(j, "workoutDifficulty", m.workoutDifficulty);
    JsonFields::read(j, "name", m.name);
    JsonFields::read(j, "shortDescription", m.shortDescription);
    JsonFields::read(j, "description", m.description);
    JsonFields::read(j, "isEnabled", m.isEnabled);
    // Order and duplicates are kept, and a null entry becomes an empty id: ["g1", null] gives
    // {"g1", ""}.
    JsonFields::read(j, "includedGames", m.includedGames);
    JsonFields::read(j, "workoutMainCategory", m.workoutMainCategory);
    // Both 3.0 and "3" are read as 3, while 2.5 keeps the default 0 and logs a warning.
    JsonFields::read(j, "recommendedRepeatInterval", m.recommendedRepeatInterval);
    return m;
}

}  // namespace

nlohmann::ordered_json WorkoutModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["workoutID"] = workoutID;
    j["workoutDifficulty"] = enumValue(workoutDifficulty);
    j["name"] = name;
    j["shortDescription"] = shortDescription;
    j["description"] = description;
    j["isEnabled"] = isEnabled;
    j["includedGames"] = includedGames;
    j["workoutMainCategory"] = workoutMainCategory;
    j["recommendedRepeatInterval"] = recommendedRepeatInterval;
    return j;
}

WorkoutModel WorkoutModel::fromJson(const nlohmann::json& j) { return readWorkoutModel(j); }
WorkoutModel WorkoutModel::fromJson(const nlohmann::ordered_json& j) { return readWorkoutModel(j); }
