#pragma once
// A controller game's level records, indexed by level: entry L is the record of level L.
//
//   Generated when the controller wakes:   levels.clear(); levels.addEmptyEntry();
//                                           for (...) levels.add(Q99_Level(...));
//   From static rows whose levelIndex counts from 1 (or 0):
//                                           levels = LevelTable<Row>::fromRows(rows, 1);
//
// Every read is bounds-checked: a level outside the table reads the nearest level's record
// and logs a line (the saved level comes from outside; clamp it before reading).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace games::controller {

template <class Record>
class LevelTable {
public:
    void clear() {
        records_.clear();
        firstLevel_ = 1;
    }
    // Entry 0, which is not a level.
    void addEmptyEntry() { records_.emplace_back(); }
    void add(Record r) { records_.push_back(std::move(r)); }

    // Rows of a static table; the first row is level firstLevelIndex (0 or 1).
    static LevelTable fromRows(const std::vector<Record>& rows, int firstLevelIndex) {
        LevelTable t;
        t.firstLevel_ = firstLevelIndex <= 0 ? 0 : 1;
        if (t.firstLevel_ == 1) t.addEmptyEntry();
        for (const Record& r : rows) t.add(r);
        return t;
    }

    // Entries, the empty entry 0 included where the levels count from 1.
    int size() const { return static_cast<int>(records_.size()); }
    int firstLevel() const { return firstLevel_; }
    int lastLevel() const { return size() - 1; }
    bool hasLevel(int level) const { return level >= firstLevel_ && level <= lastLevel(); }

    const Record& operator[](int level) const { return at(level); }
    const Record& at(int level) const {
        if (hasLevel(level)) return records_[static_cast<size_t>(level)];
        if (lastLevel() < firstLevel_) {
            engine::Log::warning("Level " + std::to_string(level) + " read from an empty level table");
            static const Record none{};
            return none;
        }
        const int nearest = std::clamp(level, firstLevel_, lastLevel());
        engine::Log::warning("Level " + std::to_string(level) + " is outside the level table; level " + std::to_string(nearest) +
                             " is used");
        return records_[static_cast<size_t>(nearest)];
    }

private:
    std::vector<Record> records_;
    int firstLevel_ = 1;
};

} // namespace games::controller
