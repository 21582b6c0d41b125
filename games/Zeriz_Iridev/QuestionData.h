#pragma once
// The statements' asset data (their texts and the three chances) and the drawing, wording
// of a true-or-false statement about a cake.
//
// A statement names one fact of the cake, or two joined with " and" from level 12 (a double
// statement); from level 5 a single one may be negated ("did <b><u>not</u></b> have", shown
// with the engine's rich text). Each part tells the cake's own value when it is truthful and
// a random one otherwise; the judging (Cake::EvaluateQuery), not the drawing, decides what is
// true, since a random value can equal the cake's own.
#include <cstdint>
#include <string>
#include <vector>

#include "games/Zeriz_Iridev/Cake.h"
#include "games/Zeriz_Iridev/CakeQuestion.h"

namespace Quorvel_ZerizIridev {

class QuestionData {
public:
    std::vector<std::string> CakeNames;         // per CakeType
    std::vector<std::string> CakeTypeTexts;     // per CakeType
    std::vector<std::string> FlavorTexts;       // per CakeFlavor
    std::vector<std::string> ToppingTexts;      // per ToppingType
    std::vector<std::string> CandleColorTexts;  // per CandleColor
    std::string PriceText = "a price of #";
    std::string CandleCountText = "# candle(s)";
    std::string CandleNumberText = "a number # candle";
    float TrueChance = 0.4f;
    float NegationChance = 0.4f;
    float DoubleChance = 0.4f;

    // A drawn statement with its wording, and how many of its parts were drawn truthful.
    struct Draw {
        CakeQuestion question;
        std::string text;
        int parts = 0;
        int truthfulParts = 0;
    };

    // A statement about the cake at the live manager's level, and its wording.
    CakeQuestion GetRandomQuestion(const Cake& cake, std::string& questionString) const;
    // The same at a given level, with what was drawn.
    Draw DrawQuestion(const Cake& cake, int32_t playerLevel) const;
    std::string GenerateQuestionText(const Cake& cake, const CakeQuestion& question) const;

    // The highest cake type a false statement may name at a level.
    static CakeType HighestFalseType(int32_t playerLevel);

    // Logs each text list shorter than its enumeration; true when all are complete.
    bool Validate() const;

    static constexpr const char* kNot = "<b><u>not</u></b>";
};

} // namespace Quorvel_ZerizIridev
