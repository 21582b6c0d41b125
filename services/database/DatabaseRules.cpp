/*
 * Decides by the first key of a path whether a user may read or write it, and refuses keys that
 * have no rule. canWrite() goes through the entries of a write and refuses all of it at the first
 * one that breaks a rule, leaving the reason in why if the caller passed one. Comparison records
 * go on to validComparisonRecord(), which compares the record before and after the write.
 */
#include "services/database/DatabaseRules.h"

#include <array>

#include "services/database/DbJson.h"

namespace services {
namespace {
// An empty uid counts as signed out.
bool signedIn(const std::optional<std::string>& uid) { return uid.has_value() && !uid->empty(); }
} // namespace

bool DatabaseRules::canRead(const DbPath& p, const std::optional<std::string>& uid) {
    if (p.isInfo()) return true;
    // Has to come before keys()[0], which the root path does not have.
    if (p.empty()) return false;
    const std::string& top = p.keys()[0];
    // "users" alone is refused, so nobody can list the accounts; "users/u1/x" is readable by u1.
    if (top == "users") return p.size() >= 2 && signedIn(uid) && *uid == p.keys()[1];
    if (top == "sharedData" || top == "serverTime") return signedIn(uid);
    return false;
}

bool DatabaseRules::validComparisonRecord(const DbNodePtr& before, const DbNodePtr& after, std::string* why) {
    auto fail = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    if (!after || !after->isMap()) return fail("a comparison record cannot be removed");
    static const std::array<const char*, 5> kMembers{"mean", "standardDeviation", "sumOfScores", "totalSumOfSquares",
                                                     "nCount"};
    // Together with the lookup by name below, the count rules out extra members.
    if (after->children().size() != kMembers.size()) return fail("a comparison record has exactly five members");
    std::array<int64_t, 5> v{};
    for (size_t i = 0; i < kMembers.size(); ++i) {
        DbNodePtr m = DbNode::child(after, kMembers[i]);
        if (!m || m->kind() != DbNode::Kind::Int) return fail("comparison record members are integers");
        v[i] = m->intValue();
    }
    // Used when the record is new or its stored nCount is not an integer; the write must then
    // carry this count plus one.
    int64_t oldCount = kNewRecordCount;
    if (before) {
        DbNodePtr oc = DbNode::child(before, "nCount");
        if (oc && oc->kind() == DbNode::Kind::Int) oldCount = oc->intValue();
    }
    const int64_t mean = v[0], sd = v[1], sum = v[2], squares = v[3], n = v[4];
    // A stored count of 4 requires 5. Refusing n below 1 also keeps zero out of the division that
    // follows.
    if (n != oldCount + 1 || n < 1) return fail("nCount must grow by one");
    // Integer division drops the fraction: a sum of 17 over 5 scores requires a mean of 3, and -17
    // requires -3.
    if (mean != sum / n) return fail("mean must be sumOfScores / nCount");
    if (sd < 0 || squares < 0) return fail("negative deviation");
    return true;
}

bool DatabaseRules::canWrite(const DbWrite& w, const DbNodePtr& before, const DbNodePtr& after,
                             const std::optional<std::string>& uid, std::string* why) {
    auto fail = [&](std::string msg) {
        if (why) *why = std::move(msg);
        return false;
    };
    for (const DbWrite::Entry& e : w.entries()) {
        const DbPath& p = e.path;
        if (p.empty()) return fail("the root is not writable");
        const std::string& top = p.keys()[0];
        if (top == "users") {
            if (p.size() < 2 || !signedIn(uid) || *uid != p.keys()[1])
                return fail("only the signed-in user writes its own node");
            continue;
        }
        if (top == "serverTime") {
            // isServerValue() has to be tested first, because reading a missing key of a const
            // JSON object is undefined.
            bool placeholder = DbJson::isServerValue(e.raw) && e.raw[".sv"].is_string();
            if (p.size() != 1 || !signedIn(uid) || !placeholder)
                return fail("serverTime takes only the server timestamp");
            continue;
        }
        if (top == "sharedData") {
            if (!signedIn(uid) || p.size() < 3 || p.keys()[1] != "gameComparisionData")
                return fail("only single comparison records are writable");
            // A deeper path, such as one to the mean of a record, is cut to its first three keys
            // so that the whole record is judged.
            DbPath record(std::vector<std::string>(p.keys().begin(), p.keys().begin() + 3));
            std::string reason;
            // Each entry is judged against the same before and after, so members written as
            // separate entries count as one change and nCount grows by one in total.
            if (!validComparisonRecord(DbNode::at(before, record), DbNode::at(after, record), &reason))
                return fail(reason);
            continue;
        }
        return fail("\"" + p.toString() + "\" is not writable");
    }
    return true;
}

} // namespace services
