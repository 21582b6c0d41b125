/*
 * Translates between JSON and database nodes for callers and for storage. On the way in, toNode
 * lets convert descend with a single path that grows and shrinks along the way, and the first bad
 * value ends the whole conversion. On the way out, toExport builds the handed-back form, on which
 * rawJson and the map case of valueText rest. scalarToJson, scalarFromJson and forEachLeaf serve
 * storage, where each scalar stands alone.
 */
#include "services/database/DbJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace services {

// A map with a second member beside ".sv" does not count; convert then treats it as an ordinary
// map and checks its keys.
bool DbJson::isServerValue(const Json& v) {
    return v.is_object() && v.size() == 1 && v.contains(".sv");
}

// Accepts the text "timestamp" or a map with the single member "increment" and a finite number,
// such as {"increment": 1}.
bool DbJson::isValidServerValuePayload(const Json& p) {
    if (p.is_string()) return p.get_ref<const std::string&>() == "timestamp";
    if (p.is_object() && p.size() == 1 && p.contains("increment")) {
        const Json& n = p["increment"];
        if (n.is_number_integer() || n.is_number_unsigned()) return true;
        return n.is_number_float() && std::isfinite(n.get<double>());
    }
    return false;
}

// True with a null out means that nothing is to be stored here. at is lent by the caller and is
// back to its old value on return, after a failure too.
bool DbJson::convert(const Json& v, DbPath& at, const ServerValueFn& sv, DbNodePtr& out, std::string& err, bool& hasSv) {
    using T = Json::value_t;
    switch (v.type()) {
    case T::null:
    case T::discarded:
        out = nullptr;
        return true;
    case T::boolean:
        out = DbNode::makeBool(v.get<bool>());
        return true;
    case T::number_integer:
        out = DbNode::makeInt(v.get<int64_t>());
        return true;
    case T::number_unsigned: {
        uint64_t u = v.get<uint64_t>();
        // The JSON parser gives non-negative integers as unsigned, so this is their usual way in.
        // Up to 9223372036854775807 they stay integers; larger ones become doubles and may lose
        // low digits.
        out = u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? DbNode::makeInt(static_cast<int64_t>(u))
                                                                            : DbNode::makeDouble(static_cast<double>(u));
        return true;
    }
    case T::number_float: {
        double d = v.get<double>();
        if (!std::isfinite(d)) {
            err = "number at \"" + at.toString() + "\" is not finite";
            return false;
        }
        out = DbNode::makeDouble(d);
        return true;
    }
    case T::string: {
        const std::string& s = v.get_ref<const std::string&>();
        if (!DbPath::isValidUtf8(s)) {
            err = "text at \"" + at.toString() + "\" is not valid UTF-8";
            return false;
        }
        out = DbNode::makeString(s);
        return true;
    }
    case T::binary:
        err = "binary value at \"" + at.toString() + "\"";
        return false;
    case T::array:
    case T::object:
        break;
    }
    // Tested before the depth and key checks, so ".sv" is not handled as a child key.
    if (isServerValue(v)) {
        const Json& payload = v[".sv"];
        if (!isValidServerValuePayload(payload)) {
            err = "unknown server value at \"" + at.toString() + "\"";
            return false;
        }
        hasSv = true;
        // Without a resolver the value becomes absent, but hasSv still tells the caller that one
        // was there.
        out = sv ? sv(at, payload) : nullptr;
        return true;
    }
    // The depth counts from the root, with the keys of the write's own location included. At the
    // limit a scalar is still accepted; a map or list is not.
    if (at.size() >= DbPath::kMaxDepth) {
        err = "data deeper than 32 keys at \"" + at.toString() + "\"";
        return false;
    }
    std::vector<DbChildMap::Entry> entries;
    entries.reserve(v.size());
    auto add = [&](std::string key, const Json& child) {
        // Pushed before the descent so that messages and the resolver see the child's own path,
        // and popped before the result is tested so that a failure leaves the path intact.
        at.push(key);
        DbNodePtr n;
        bool ok = convert(child, at, sv, n, err, hasSv);
        at.pop();
        if (!ok) return false;
        // Absent children leave a gap in the numbering: [1, null, 3] keeps the keys "0" and "2".
        if (n) entries.push_back(DbChildMap::makeEntry(std::move(key), std::move(n)));
        return true;
    };
    // Indexes are produced in rising order, which is already key order; only the object branch has
    // to sort.
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            if (!add(std::to_string(i), v[i])) return false;
    } else {
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string why;
            if (!DbPath::isValidKey(it.key(), &why)) {
                err = "invalid key \"" + it.key() + "\" under \"" + at.toString() + "\": " + why;
                return false;
            }
            if (!add(it.key(), it.value())) return false;
        }
        std::sort(entries.begin(), entries.end(),
                  [](const DbChildMap::Entry& a, const DbChildMap::Entry& b) { return DbPath::keyLess(a.key, b.key); });
    }
    out = DbNode::makeMap(DbChildMap::fromSorted(std::move(entries)));
    return true;
}

bool DbJson::toNode(const Json& v, const DbPath& at, const ServerValueFn& sv, DbNodePtr& out, std::string& err,
                    bool* hasServerValues) {
    // convert changes its path, so it works on a copy of the caller's.
    DbPath p = at;
    bool hasSv = false;
    bool ok = convert(v, p, sv, out, err, hasSv);
    if (hasServerValues) *hasServerValues = hasSv;
    // Clears out so that no partial result can be taken for a value. After a failure, the server
    // value flag covers only what was visited before it.
    if (!ok) out = nullptr;
    return ok;
}

DbJson::OrderedJson DbJson::toExport(const DbNodePtr& n) {
    if (!n) return nullptr;
    switch (n->kind()) {
    case DbNode::Kind::Bool: return n->boolValue();
    case DbNode::Kind::Int: return n->intValue();
    case DbNode::Kind::Double: return n->doubleValue();
    case DbNode::Kind::String: return n->stringValue();
    case DbNode::Kind::Map: break;
    }
    const DbChildMap& ch = n->children();
    // A list when every key is a non-negative integer and the largest is below twice the count.
    bool allIndexes = true;
    int64_t maxKey = -1;
    ch.forEach([&](const DbChildMap::Entry& e) {
        if (!e.intKey || *e.intKey < 0) {
            allIndexes = false;
            return false;
        }
        maxKey = std::max<int64_t>(maxKey, *e.intKey);
        return true;
    });
    // Keys 0, 1 and 4 are three with largest 4, below 6, and give a list of five with nulls at 2
    // and 3. Keys 0, 1 and 6 fail the test and give an object.
    if (allIndexes && maxKey < 2 * static_cast<int64_t>(ch.size())) {
        OrderedJson arr = OrderedJson::array();
        for (int64_t i = 0; i <= maxKey; ++i) arr.push_back(nullptr);
        ch.forEach([&](const DbChildMap::Entry& e) {
            arr[static_cast<size_t>(*e.intKey)] = toExport(e.value);
            return true;
        });
        return arr;
    }
    // The ordered JSON type keeps the order of insertion, so the members come out in key order.
    OrderedJson obj = OrderedJson::object();
    ch.forEach([&](const DbChildMap::Entry& e) {
        obj[e.key] = toExport(e.value);
        return true;
    });
    return obj;
}

std::optional<std::string> DbJson::rawJson(const DbNodePtr& n) {
    if (!n) return std::nullopt;
    // The replace handler puts a substitute character for invalid UTF-8, where dump would
    // otherwise throw.
    return toExport(n).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// to_chars ignores the locale, so the decimal sign is a point everywhere.
std::string DbJson::numberText(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

std::string DbJson::numberText(int64_t i) {
    // The longest 64-bit integer takes 20 characters with its sign, so the buffer always suffices.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    return std::string(buf, r.ptr);
}

std::string DbJson::valueText(const DbNodePtr& n) {
    if (!n) return "";
    switch (n->kind()) {
    case DbNode::Kind::Bool: return n->boolValue() ? "True" : "False";
    case DbNode::Kind::Int: return numberText(n->intValue());
    case DbNode::Kind::Double: return numberText(n->doubleValue());
    case DbNode::Kind::String: return n->stringValue();
    case DbNode::Kind::Map: break;
    }
    return *rawJson(n);
}

// The text has to parse back as JSON, hence the lower-case "true" where valueText gives "True".
std::string DbJson::scalarToJson(const DbNode& n) {
    switch (n.kind()) {
    case DbNode::Kind::Bool: return n.boolValue() ? "true" : "false";
    case DbNode::Kind::Int: return numberText(n.intValue());
    // The JSON writer keeps a fraction or an exponent ("3.0"), so the text reads back as a double;
    // numberText would give "3", an integer.
    case DbNode::Kind::Double: return Json(n.doubleValue()).dump();
    case DbNode::Kind::String: return Json(n.stringValue()).dump(-1, ' ', false, Json::error_handler_t::replace);
    case DbNode::Kind::Map: break;
    }
    return "null";
}

// Null, lists and maps give a null pointer, which loadTree counts as an unreadable row.
DbNodePtr DbJson::scalarFromJson(const Json& j) {
    if (j.is_boolean()) return DbNode::makeBool(j.get<bool>());
    if (j.is_number_integer()) return DbNode::makeInt(j.get<int64_t>());
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return DbNode::makeInt(static_cast<int64_t>(u));
        return DbNode::makeDouble(static_cast<double>(u));
    }
    if (j.is_number_float()) return DbNode::makeDouble(j.get<double>());
    if (j.is_string()) return DbNode::makeString(j.get<std::string>());
    return nullptr;
}

// Goes depth first in key order and calls nothing for an absent node. f gets the shared path
// itself, which changes after the call, so a callback that wants to keep it must copy it.
void DbJson::forEachLeaf(const DbNodePtr& n, DbPath& prefix, const std::function<void(const DbPath&, const DbNode&)>& f) {
    if (!n) return;
    if (!n->isMap()) {
        f(prefix, *n);
        return;
    }
    n->children().forEach([&](const DbChildMap::Entry& e) {
        prefix.push(e.key);
        forEachLeaf(e.value, prefix, f);
        prefix.pop();
        return true;
    });
}

} // namespace services
