#pragma once
// The applicants' material (names and pictures per sex, backgrounds, age limits, languages,
// skills) and the draws made from it: the criteria of a level, the person to avoid, resumes
// that meet some of the criteria, and the check of a resume against them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "games/Lets_Hire/BadCriteria.h"
#include "games/Lets_Hire/Criteria.h"
#include "games/Lets_Hire/EducationType.h"
#include "games/Lets_Hire/Resume.h"

namespace Quorvel_zizuVodazeze {

class ResumeData {
public:
    std::vector<engine::SpritePtr> Backgrounds;
    std::vector<engine::SpritePtr> Pictures_male;
    std::vector<engine::SpritePtr> Pictures_female;
    std::vector<std::string> Names_male;
    std::vector<std::string> Names_female;
    std::vector<int32_t> Age_restrictions;  // ascending
    std::vector<std::string> Languages;
    std::vector<std::string> Soft_skills;
    std::vector<std::string> Education;  // display texts; the draws do not read them

    // The game's names, limits, languages and skills (no pictures: the scene paints them).
    static ResumeData standard();

    engine::SpritePtr GetRandomBackground() const;
    // Age always; then education, languages and skills while their counts are above 0.
    std::vector<Criteria> GetRandomCriterias(int educationCount, int languageCount, int skillCount) const;
    BadCriteria GetRandomBadCriteria(bool isMale) const;
    // A resume that meets a random share of the criteria (see the draws in the source).
    Resume GetResumeWithCriteria(const std::vector<Criteria>& criterias, bool isMale, const Resume* previous) const;
    // A resume drawn without regard to any criteria.
    Resume GetRandomResume(bool isMale, int educationCount, int languageCount, int skillCount, const Resume* previous) const;

    // False for the avoided person; otherwise whether every criterion holds. An unknown kind
    // logs an error and counts as not met.
    static bool CheckCirterias(const Resume& resume, const std::vector<Criteria>& criterias,
                               const std::optional<BadCriteria>& badCriteria);
    // The required items, with (count - required) random items of the list put in at random
    // places (a drawn item may repeat a required one).
    static std::vector<std::string> ChooseRandomWithCriteria(const std::vector<std::string>& list, int count,
                                                             const std::vector<std::string>& criteria);

    // An education name ("High_School" ...) as its value; none for any other text.
    static std::optional<EducationType> parseEducation(const std::string& name);
    // A whole number of years; none for any other text.
    static std::optional<int32_t> parseAge(const std::string& text);

private:
    // A name and a picture of that sex, each other than the previous resume's where it can.
    void drawIdentity(Resume& r, bool isMale, const Resume* previous) const;
    // A random entry other than `previous` where the list has one; index -1 for an empty list.
    template <class T>
    static int pickOther(const std::vector<T>& list, const T* previous);
};

} // namespace Quorvel_zizuVodazeze
