/*
 * Draws a true-or-false statement about a cake and words it. GetRandomQuestion takes the level
 * from the live manager; DrawQuestion lists the facts the cake has, picks one or two of them and
 * fills the matching fields of a CakeQuestion with the cake's own or a random value.
 * GenerateQuestionText then turns the filled fields into a sentence and skips those at None or
 * zero. Validate checks that the text lists cover their enumerations.
 */
#include "games/Zeriz_Iridev/QuestionData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Zeriz_Iridev/GameManager.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

namespace {

// An index outside the list gives a static empty string, so a short list leaves a gap in the
// sentence and the returned reference stays valid after the call.
const std::string& textOf(const std::vector<std::string>& list, int i) {
    static const std::string empty;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : empty;
}

std::string replaced(std::string s, const std::string& value) {
    // The search goes on behind the inserted text, so a '#' inside the value is not replaced again
    // and can't keep the loop running. "a price of #" with "$12" becomes "a price of $12".
    for (size_t at = s.find('#'); at != std::string::npos; at = s.find('#', at + value.size())) s.replace(at, 1, value);
    return s;
}

bool complete(size_t have, int need, const char* name) {
    if (have >= static_cast<size_t>(need)) return true;
    Log::error("Zeriz_Iridev: QuestionData." + std::string(name) + " has " + std::to_string(have) + " entries, " +
               std::to_string(need) + " needed");
    return false;
}

bool isCandleKind(QuestionType k) {
    return k == QuestionType::CandleColor || k == QuestionType::CandleCount || k == QuestionType::CandleNumber;
}

} // namespace

CakeType QuestionData::HighestFalseType(int32_t L) {
    if (L <= 4) return CakeType::Cupcake;
    if (L <= 7) return CakeType::Single;
    if (L <= 10) return CakeType::Heart;
    if (L == 11) return CakeType::Double;
    return CakeType::Triple;
}

CakeQuestion QuestionData::GetRandomQuestion(const Cake& cake, std::string& questionString) const {
    const GameManager* manager = GameManager::Instance.get();
    // Without a live manager the statement is drawn as for level 0.
    Draw d = DrawQuestion(cake, manager ? manager->PlayerLevel : 0);
    questionString = d.text;
    return d.question;
}

QuestionData::Draw QuestionData::DrawQuestion(const Cake& cake, int32_t L) const {
    std::vector<QuestionType> kinds;
    if (cake.CakeType() != CakeType::None) kinds.push_back(QuestionType::CakeType);
    if (cake.Flavor() != CakeFlavor::None) kinds.push_back(QuestionType::CakeFlavor);
    if (cake.ToppingType() != ToppingType::None) kinds.push_back(QuestionType::CakeTopping);
    if (cake.CandleCount() != 0) kinds.push_back(QuestionType::CandleCount);
    if (cake.CandleType() == CandleType::Colored) kinds.push_back(QuestionType::CandleColor);
    if (cake.CandleType() == CandleType::Numbered) kinds.push_back(QuestionType::CandleNumber);
    if (cake.Price != 0) kinds.push_back(QuestionType::CakePrice);

    const int highestType = index(HighestFalseType(L));
    // Drawn once and shared by both parts: below TrueChance it makes the whole statement truthful.
    const float r = Random::value();
    // The level is tested first, so below level 12 no random number is used up here; the same
    // holds for the negation below level 5 and for double statements.
    const bool isDouble = L >= 12 && Random::value() < DoubleChance;
    const bool negated = L >= 5 && !isDouble && Random::value() < NegationChance;
    const int parts = isDouble ? 2 : 1;

    Draw d;
    CakeQuestion& q = d.question;
    for (int i = 0; i < parts; ++i) {
        bool truthful = r < TrueChance;
        // If the shared draw fails, only the last part gets a second chance. With the default 0.4
        // a single statement is drawn truthful in 0.4 + 0.6 x 0.4 = 64 % of cases. A double one is
        // truthful in both parts in 40 %, in the second alone in 24 % and in neither in 36 %.
        if (!truthful) truthful = i == parts - 1 ? Random::value() < TrueChance : false;
        // The second part passes over the first kind still in the list. It therefore needs two
        // kinds left after the first draw, so a full double statement takes a cake with at least
        // three.
        const int first = i == 0 ? 0 : 1;
        if (static_cast<int>(kinds.size()) <= first) {
            // The shipped cakes always offer enough kinds; a short cake keeps what was drawn.
            Log::warning("Zeriz_Iridev: no kind left for part " + std::to_string(i) + " of a statement");
            break;
        }
        const size_t at = static_cast<size_t>(Random::range(first, static_cast<int>(kinds.size())));
        const QuestionType kind = kinds[at];
        // Removing the kind keeps a double statement from naming the same fact twice.
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(at));
        ++d.parts;
        if (truthful) ++d.truthfulParts;
        switch (kind) {
        case QuestionType::CakeType:
            // The upper bound of the draw is exclusive, as the draw of the list index above relies
            // on, so the + 1 lets the highest type itself come up.
            q.CakeType = truthful ? cake.CakeType() : static_cast<CakeType>(Random::range(0, highestType + 1));
            q.CakeTypeNeg = negated;
            break;
        case QuestionType::CakeFlavor:
            q.Flavor = truthful ? cake.Flavor() : static_cast<CakeFlavor>(Random::range(0, 5));
            q.FlavorNeg = negated;
            break;
        case QuestionType::CakeTopping:
            q.Topping = truthful ? cake.ToppingType() : static_cast<ToppingType>(Random::range(0, 4));
            q.ToppingNeg = negated;
            break;
        case QuestionType::CandleColor:
            q.CandleColor = truthful ? cake.CandleColor() : static_cast<CandleColor>(Random::range(0, 2));
            // A colour is never negated, and the wording has no negated form for it.
            q.CandleColorNeg = false;
            break;
        case QuestionType::CandleCount:
            // With the bound excluded, a random count is 1..5, a random number 10..76 and a random
            // price 5..48.
            q.CandleCount = truthful ? cake.CandleCount() : Random::range(1, 6);
            q.CandleCountNeg = negated;
            break;
        case QuestionType::CandleNumber:
            q.CandleNumber = truthful ? cake.CandleNumber() : Random::range(10, 77);
            q.CandleNumberNeg = negated;
            break;
        case QuestionType::CakePrice:
            q.Price = truthful ? cake.Price : Random::range(5, 49);
            q.PriceNeg = negated;
            break;
        case QuestionType::None: break;
        }
        // The candle type is copied from the cake even for a false part, because the wording
        // chooses its candle clauses by it.
        if (isCandleKind(kind)) q.CandleType = cake.CandleType();
    }
    d.text = GenerateQuestionText(cake, q);
    return d;
}

std::string QuestionData::GenerateQuestionText(const Cake& cake, const CakeQuestion& q) const {
    // The subject names the cake's real type, also when the statement claims another one.
    const std::string subject = "The " + textOf(CakeNames, index(cake.CakeType()));
    const std::string notWord = kNot;
    std::string out;
    // The first clause opens with the subject and a later one with " and". Clauses follow the
    // fixed order below, not the order in which the parts were drawn.
    auto lead = [&] { out += out.empty() ? subject : " and"; };
    auto had = [&](bool neg) { out += neg ? " did " + notWord + " have " : " had "; };

    if (q.CakeType != CakeType::None) {
        lead();
        if (q.CakeType == CakeType::Donut || q.CakeType == CakeType::Cupcake) out += " you saw";
        // The heart is worded with "has" or "did not have", where the other types use "was".
        if (q.CakeType == CakeType::Heart) {
            if (q.CakeTypeNeg) had(true);
            else out += " has ";
        } else {
            out += q.CakeTypeNeg ? " was " + notWord + " " : " was ";
        }
        out += textOf(CakeTypeTexts, index(q.CakeType));
    }
    if (q.Flavor != CakeFlavor::None) {
        lead();
        out += " was ";
        if (q.FlavorNeg) out += notWord + " ";
        out += textOf(FlavorTexts, index(q.Flavor));
    }
    if (q.Topping != ToppingType::None) {
        lead();
        had(q.ToppingNeg);
        out += textOf(ToppingTexts, index(q.Topping)) + " on top";
    }
    if (q.Price != 0) {
        lead();
        had(q.PriceNeg);
        out += replaced(PriceText, "$" + std::to_string(q.Price));
    }
    if (q.CandleType == CandleType::Numbered && q.CandleNumber != 0) {
        lead();
        had(q.CandleNumberNeg);
        out += replaced(CandleNumberText, std::to_string(q.CandleNumber));
        // A numbered candle ends the sentence here, without a count or a colour clause.
        return out;
    }
    if (q.CandleType == CandleType::Colored) {
        if (q.CandleCount != 0) {
            lead();
            had(q.CandleCountNeg);
            out += replaced(CandleCountText, std::to_string(q.CandleCount));
        }
        if (q.CandleColor != CandleColor::None) {
            lead();
            out += " had " + textOf(CandleColorTexts, index(q.CandleColor)) + " candle(s)";
        }
    }
    return out;
}

bool QuestionData::Validate() const {
    bool ok = complete(CakeNames.size(), kCakeTypes, "CakeNames");
    // The check stands before "&& ok" so that it still runs after a failure and every short list
    // is logged, not just the first.
    ok = complete(CakeTypeTexts.size(), kCakeTypes, "CakeTypeTexts") && ok;
    ok = complete(FlavorTexts.size(), kCakeFlavors, "FlavorTexts") && ok;
    ok = complete(ToppingTexts.size(), kToppingTypes, "ToppingTexts") && ok;
    ok = complete(CandleColorTexts.size(), kCandleColors, "CandleColorTexts") && ok;
    return ok;
}

} // namespace Quorvel_ZerizIridev
