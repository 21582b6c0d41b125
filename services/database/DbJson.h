#pragma once
// JSON to database nodes and back.
//
// In: null deletes; a list becomes children "0".."n-1" (null elements skipped); empty maps
// and lists delete; whole doubles become integers; every key follows the key rules; texts
// must be valid UTF-8; non-finite numbers are refused; a map that is exactly {".sv": ...}
// is a server value, resolved by the caller's function.
// Out ("handed-back form"): a map whose keys are all non-negative canonical integers with
// the largest below twice their number comes back as a list (missing slots null); any
// other map as an object in key order; integers as integers; doubles as doubles.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/database/DbNode.h"
#include "services/database/DbPath.h"

namespace services {

class DbJson {
public:
    using Json = nlohmann::json;
    using OrderedJson = nlohmann::ordered_json;
    // Resolves the payload of a server value (the part after ".sv") written at a location.
    using ServerValueFn = std::function<DbNodePtr(const DbPath& at, const Json& payload)>;

    // Converts v (to be written at `at`). On failure returns false with a reason in err.
    static bool toNode(const Json& v, const DbPath& at, const ServerValueFn& sv, DbNodePtr& out, std::string& err,
                       bool* hasServerValues = nullptr);
    static bool isServerValue(const Json& v);
    static bool isValidServerValuePayload(const Json& payload);

    static OrderedJson toExport(const DbNodePtr& n);
    // Compact JSON of the handed-back form; nullopt when absent.
    static std::optional<std::string> rawJson(const DbNodePtr& n);
    // The invariant text of a value: integers in decimal, doubles in the shortest form that
    // reads back the same ("2.5"), "True"/"False", texts as they are, maps as raw JSON,
    // "" when absent.
    static std::string valueText(const DbNodePtr& n);
    static std::string numberText(double d);
    static std::string numberText(int64_t i);

    // Scalars as JSON text (storage) and back.
    static std::string scalarToJson(const DbNode& n);
    static DbNodePtr scalarFromJson(const Json& j);

    // Visits every scalar below n with its path (prefix + keys below n).
    static void forEachLeaf(const DbNodePtr& n, DbPath& prefix, const std::function<void(const DbPath&, const DbNode&)>& f);

private:
    static bool convert(const Json& v, DbPath& at, const ServerValueFn& sv, DbNodePtr& out, std::string& err, bool& hasSv);
};

} // namespace services
