/*
 * Draws the criteria of a level and the applicants to judge, and checks an applicant against those
 * criteria. Criteria carry their values as text: GetRandomCriterias writes age limits and
 * education enum names, and parseAge and parseEducation turn them back into values for the draws
 * and for CheckCirterias. GetResumeWithCriteria keeps a random part of the criteria and builds a
 * resume around it, while GetRandomResume works without criteria. Both take name and picture from
 * drawIdentity, which tries not to repeat the previous applicant.
 */
#include "games/Lets_Hire/ResumeData.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Lets_Hire/ListRandom.h"

namespace Quorvel_zizuVodazeze {

using engine::Random;

namespace {
// Ages run from 20 to 59, since the draws leave the upper bound out.
constexpr int32_t kMinAge = 20;
constexpr int32_t kMaxAgeExclusive = 60;

// Returns the first match as a pointer into the caller's list, so it is valid only while that list
// lives unchanged; null when the type is absent.
const Criteria* findCriteria(const std::vector<Criteria>& list, CriteriaType type) {
    for (const Criteria& c : list)
        if (c.Type == type) return &c;
    return nullptr;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A random whole number from lo up to but excluding hi; lo when hi is not above it.
int32_t rangeOrLower(int32_t lo, int32_t hi) { return hi > lo ? Random::range(lo, hi) : lo; }

// Values outside 0 to 3 land on the nearest end, so 5 becomes 3.
EducationType educationAt(int32_t v) { return static_cast<EducationType>(std::clamp(v, 0, 3)); }
} // namespace

ResumeData ResumeData::standard() {
    ResumeData d;
    d.Names_male = {"Adam Brennan", "Tomas Keller", "Marco Vitale", "Jonah Price",  "Leo Marsh",
                    "Owen Hardy",   "Felix Moreau", "Samir Okafor", "Ivan Petrov",  "Noah Lindqvist"};
    d.Names_female = {"Alice Carver", "Mia Duarte",  "Sofia Renner", "Hannah Cole",  "Lena Fischer",
                      "Clara Beaumont", "Emma Novak", "Zoe Whitfield", "Nadia Aydin", "Ruth Calloway"};
    d.Age_restrictions = {25, 30, 35, 40};
    d.Languages = {"English", "German", "French", "Spanish", "Italian", "Turkish"};
    d.Soft_skills = {"Teamwork", "Leadership", "Communication", "Creativity", "Punctuality"};
    d.Education = {"High School", "Bachelors Degree", "Masters Degree", "PhD"};
    return d;
}

// Matches the enum names exactly, so "High_School" is found but the display text "High School" is
// not.
std::optional<EducationType> ResumeData::parseEducation(const std::string& name) {
    for (const auto& [value, text] : EnumNames<EducationType>::entries)
        if (text == name) return value;
    return std::nullopt;
}

std::optional<int32_t> ResumeData::parseAge(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character it cannot use, so the end test turns down "30
    // years"; empty text and overflow are reported through ec.
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

template <class T>
int ResumeData::pickOther(const std::vector<T>& list, const T* previous) {
    if (list.empty()) return -1;
    // Gathering the allowed indexes first settles the choice in one draw: with A, B, C and
    // previous B it is between 0 and 2.
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (!previous || !(list[static_cast<size_t>(i)] == *previous)) others.push_back(i);
    // Only copies of the previous value are in the list, as with a single entry, so a repeat is
    // accepted.
    if (others.empty()) return Random::range(0, static_cast<int>(list.size()));
    return others[static_cast<size_t>(Random::range(0, static_cast<int>(others.size())))];
}

void ResumeData::drawIdentity(Resume& r, bool isMale, const Resume* previous) const {
    const auto& names = isMale ? Names_male : Names_female;
    const auto& pictures = isMale ? Pictures_male : Pictures_female;
    // Name and picture are drawn separately, each compared with its own previous value; an index
    // of -1 leaves the field as it was.
    const int name = pickOther(names, previous ? &previous->Name : nullptr);
    if (name >= 0) r.Name = names[static_cast<size_t>(name)];
    const int picture = pickOther(pictures, previous ? &previous->Picture : nullptr);
    if (picture >= 0) r.Picture = pictures[static_cast<size_t>(picture)];
}

engine::SpritePtr ResumeData::GetRandomBackground() const {
    if (Backgrounds.empty()) return nullptr;
    return Backgrounds[static_cast<size_t>(Random::range(0, static_cast<int>(Backgrounds.size())))];
}

std::vector<Criteria> ResumeData::GetRandomCriterias(int educationCount, int languageCount, int skillCount) const {
    std::vector<Criteria> out;
    if (Age_restrictions.empty()) {
        engine::Log::error("ResumeData has no age restrictions");
        return out;
    }
    const int i = Random::range(0, static_cast<int>(Age_restrictions.size()));
    out.push_back({CriteriaType::Age, {std::to_string(Age_restrictions[static_cast<size_t>(i)])}});
    // A count of 0 also ends the kinds after it: counts 1, 0, 3 give age and education only. The
    // education count is just a switch, since one level is drawn however high it is.
    if (educationCount <= 0) return out;
    // The exclusive bound grows with the position of the age limit, which is why the limits must
    // ascend. With the standard ones, 25 asks for education 0 or 1, 30 for at most 2, and 35 or 40
    // for at most 3.
    const int upper = i == 0 ? 2 : i == 1 ? 3 : 4;
    out.push_back({CriteriaType::Education, {std::string(enumName(educationAt(Random::range(0, upper))))}});
    if (languageCount <= 0) return out;
    out.push_back({CriteriaType::Languages, ListRandom::ChooseRandom(Languages, languageCount)});
    if (skillCount <= 0) return out;
    out.push_back({CriteriaType::Soft_Skills, ListRandom::ChooseRandom(Soft_skills, skillCount)});
    return out;
}

BadCriteria ResumeData::GetRandomBadCriteria(bool isMale) const {
    const auto& names = isMale ? Names_male : Names_female;
    const auto& pictures = isMale ? Pictures_male : Pictures_female;
    BadCriteria bad;
    // Name and picture come from independent draws; an empty list leaves that field at its
    // default.
    if (!names.empty()) bad.Name = names[static_cast<size_t>(Random::range(0, static_cast<int>(names.size())))];
    if (!pictures.empty()) bad.Picture = pictures[static_cast<size_t>(Random::range(0, static_cast<int>(pictures.size())))];
    return bad;
}

Resume ResumeData::GetResumeWithCriteria(const std::vector<Criteria>& criterias, bool isMale, const Resume* previous) const {
    Resume r;
    // How many criteria the resume may miss.
    const float share = Random::value();
    // A share of 0.65 drops one criterion, so 3 of 4 are kept; 0.4 or less drops four. The max
    // below keeps a shorter list from asking for a negative number.
    const int dropped = share > 0.7f ? 0 : share > 0.6f ? 1 : share > 0.5f ? 2 : share > 0.4f ? 3 : 4;
    const std::vector<Criteria> kept =
        ListRandom::ChooseRandom(criterias, std::max(0, static_cast<int>(criterias.size()) - dropped));

    drawIdentity(r, isMale, previous);

    auto limitOf = [](const Criteria* c) -> std::optional<int32_t> {
        if (!c || c->Content.empty()) return std::nullopt;
        return parseAge(c->Content.front());
    };
    // A kept limit of 30 gives an age of 20 to 29, which passes the check, while a dropped one
    // gives 30 to 59, which does not. Without a readable limit the whole range is open.
    if (auto keptLimit = limitOf(findCriteria(kept, CriteriaType::Age))) {
        r.Age = rangeOrLower(kMinAge, *keptLimit);
    } else if (auto limit = limitOf(findCriteria(criterias, CriteriaType::Age))) {
        r.Age = rangeOrLower(*limit, kMaxAgeExclusive);
    } else {
        r.Age = Random::range(kMinAge, kMaxAgeExclusive);
    }

    // The floor is read from the full list, not from the kept one, so the education asked for is
    // met even when its criterion was dropped.
    int32_t lower = 0;
    if (const Criteria* edu = findCriteria(criterias, CriteriaType::Education); edu && !edu->Content.empty())
        if (auto v = parseEducation(edu->Content.front())) lower = static_cast<int32_t>(*v);
    // The bound is exclusive: age 23 with floor 0 draws 0 or 1. Where the floor reaches the bound,
    // the floor itself is used, so age 23 with floor 2 gives 2.
    const int32_t upper = r.Age <= 20 ? 1 : r.Age <= 25 ? 2 : 3;
    r.Education = educationAt(rangeOrLower(lower, upper));

    auto items = [&](const std::vector<std::string>& list, CriteriaType type) {
        // A kept criterion puts in all its items, even when they outnumber n. Otherwise the draw
        // is free and may still meet the criterion by chance.
        const int n = Random::value() < 0.4f ? 2 : 1;
        if (const Criteria* c = findCriteria(kept, type)) return ChooseRandomWithCriteria(list, n, c->Content);
        return ListRandom::ChooseRandom(list, n);
    };
    r.Languages = items(Languages, CriteriaType::Languages);
    r.SoftSkills = items(Soft_skills, CriteriaType::Soft_Skills);
    return r;
}

Resume ResumeData::GetRandomResume(bool isMale, int educationCount, int languageCount, int skillCount, const Resume* previous) const {
    (void)educationCount;  // every resume has an education
    Resume r;
    drawIdentity(r, isMale, previous);
    r.Age = Random::range(kMinAge, kMaxAgeExclusive);
    // Age 20 draws education 0 or 1, ages 21 to 25 at most 2, and older ones at most 3.
    r.Education = educationAt(Random::range(0, r.Age == 20 ? 2 : r.Age <= 25 ? 3 : 4));
    r.Languages = ListRandom::ChooseRandom(Languages, languageCount);
    r.SoftSkills = ListRandom::ChooseRandom(Soft_skills, skillCount);
    return r;
}

std::vector<std::string> ResumeData::ChooseRandomWithCriteria(const std::vector<std::string>& list, int count,
                                                              const std::vector<std::string>& criteria) {
    std::vector<std::string> result = criteria;
    std::vector<std::string> candidates = list;
    // Erasing each pick from the copy keeps an entry from being drawn twice. Count 2 with one
    // required item runs the loop once; as many required items as count, or more, skip it.
    for (int n = count - static_cast<int>(criteria.size()); n > 0 && !candidates.empty(); --n) {
        const int c = Random::range(0, static_cast<int>(candidates.size()));
        const int at = Random::range(0, static_cast<int>(result.size()));
        result.insert(result.begin() + at, candidates[static_cast<size_t>(c)]);
        candidates.erase(candidates.begin() + c);
    }
    return result;
}

bool ResumeData::CheckCirterias(const Resume& resume, const std::vector<Criteria>& criterias,
                                const std::optional<BadCriteria>& badCriteria) {
    if (badCriteria && resume.Name == badCriteria->Name) return false;
    for (const Criteria& c : criterias) {
        bool holds = false;
        switch (c.Type) {
        case CriteriaType::Name:
            holds = contains(c.Content, resume.Name);
            break;
        case CriteriaType::Age:
            // The limit is strict, so age 25 fails a limit of 25. With any_of an empty Content
            // fails, whereas the all_of cases below pass one.
            holds = std::any_of(c.Content.begin(), c.Content.end(), [&](const std::string& a) {
                auto limit = parseAge(a);
                return limit && resume.Age < *limit;
            });
            break;
        case CriteriaType::Education:
            // A higher education than asked for also holds; a text that is no education name does
            // not.
            holds = std::all_of(c.Content.begin(), c.Content.end(), [&](const std::string& e) {
                auto v = parseEducation(e);
                return v && static_cast<int>(resume.Education) >= static_cast<int>(*v);
            });
            break;
        case CriteriaType::Languages:
            holds = std::all_of(c.Content.begin(), c.Content.end(), [&](const std::string& l) { return contains(resume.Languages, l); });
            break;
        case CriteriaType::Soft_Skills:
            holds = std::all_of(c.Content.begin(), c.Content.end(), [&](const std::string& s) { return contains(resume.SoftSkills, s); });
            break;
        default:
            engine::Log::error("Specified argument was out of the range of valid values. (Parameter 'criteria type " +
                               std::to_string(static_cast<int>(c.Type)) + "')");
            return false;
        }
        if (!holds) return false;
    }
    // An empty criteria list ends here too, so it accepts a resume unless its name is the avoided
    // one.
    return true;
}

} // namespace Quorvel_zizuVodazeze
