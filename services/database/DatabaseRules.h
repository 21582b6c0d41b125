#pragma once
// The access rules of the database, checked for every read, listener and write:
// - "users"/{uid} and below: read and written only by the signed-in user with that id;
// - "sharedData" and below: read by signed-in users; a comparison record
//   "sharedData"/"gameComparisionData"/{game id} is written only whole and valid (the five
//   integer members "mean", "standardDeviation", "sumOfScores", "totalSumOfSquares",
//   "nCount" and nothing else; nCount one more than before, 15 counting as before for a
//   new record; mean = sumOfScores / nCount; no negative deviation or sum of squares);
// - "serverTime": read by signed-in users, written only with the timestamp placeholder;
// - ".info": read only; anything else: denied.
#include <optional>
#include <string>

#include "services/database/DbNode.h"
#include "services/database/DbPath.h"
#include "services/database/DbWrite.h"

namespace services {

class DatabaseRules {
public:
    // nCount of a comparison record that does not exist yet (the seed record's count).
    static constexpr int64_t kNewRecordCount = 15;

    static bool canRead(const DbPath& p, const std::optional<std::string>& uid);
    // before/after: the server tree without and with the write applied.
    static bool canWrite(const DbWrite& w, const DbNodePtr& before, const DbNodePtr& after,
                         const std::optional<std::string>& uid, std::string* why = nullptr);

private:
    static bool validComparisonRecord(const DbNodePtr& before, const DbNodePtr& after, std::string* why);
};

} // namespace services
