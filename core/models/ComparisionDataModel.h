#pragma once
// Comparison statistics of one game shared by all users. A new record holds the starting
// values, which are also what a game without a shared record is compared against.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct ComparisionDataModel {
    int64_t mean = 2866;
    int64_t standardDeviation = 1836;
    int64_t sumOfScores = 43000;
    int64_t totalSumOfSquares = 47233333;
    int64_t nCount = 15;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static ComparisionDataModel fromJson(const nlohmann::json& j);
    static ComparisionDataModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const ComparisionDataModel&) const = default;
};
