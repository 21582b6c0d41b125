/*
 * Checks a set or update when it is made and later applies it to any tree. Both makers send their
 * values through addEntry, which converts plain values once and leaves those with server values
 * for apply() to resolve. apply() changes nothing in the write, so the same write can be run on a
 * client's tree with an estimated time and later on the server's tree with the real one.
 */
#include "services/database/DbWrite.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "services/database/DbJson.h"

namespace services {
namespace {

// The path a write targets; one that does not parse is reported as an invalid path.
std::optional<DbPath> targetPath(std::string_view path, DatabaseError* err) {
    std::string why;
    auto p = DbPath::parse(path, &why);
    if (!p && err) *err = DatabaseError::of(DatabaseErrorCode::InvalidPath, "Invalid path: " + why);
    return p;
}

// A string payload becomes the given time; otherwise the payload holds an increment for the number
// now at the path. A missing or non-numeric value counts as 0, so an increment of 3 gives 8 on 5
// and 3 on a text.
DbNodePtr resolveServerValue(const DbNodePtr& root, const DbPath& at, const nlohmann::json& payload, int64_t nowMs) {
    if (payload.is_string()) return DbNode::makeInt(nowMs);
    const nlohmann::json& d = payload["increment"];
    DbNodePtr cur = DbNode::at(root, at);
    bool curNumber = cur && cur->isNumber();
    if (d.is_number_float()) {
        double base = curNumber ? cur->doubleValue() : 0.0;
        return DbNode::makeDouble(base + d.get<double>());
    }
    int64_t delta;
    // Such a number does not fit int64_t and would change its value in the conversion below, so
    // the sum is done in doubles.
    if (d.is_number_unsigned() && d.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return DbNode::makeDouble((curNumber ? cur->doubleValue() : 0.0) + d.get<double>());
    }
    delta = d.get<int64_t>();
    if (!curNumber) return DbNode::makeInt(delta);
    if (cur->kind() == DbNode::Kind::Double) return DbNode::makeDouble(cur->doubleValue() + static_cast<double>(delta));
    int64_t sum;
    // On overflow the sum is redone as a double, trading exact digits for the right size instead
    // of wrapping to a negative number.
    if (__builtin_add_overflow(cur->intValue(), delta, &sum))
        return DbNode::makeDouble(static_cast<double>(cur->intValue()) + static_cast<double>(delta));
    return DbNode::makeInt(sum);
}

} // namespace

// d counts the containers above a value. With limit 1, {"a":1} passes, while in {"a":{"b":1}} the
// inner object is at d = 1 and is refused.
bool DbWrite::withinDepth(const nlohmann::json& v, size_t limit) {
    std::vector<std::pair<const nlohmann::json*, size_t>> stack{{&v, 0}};
    while (!stack.empty()) {
        auto [j, d] = stack.back();
        stack.pop_back();
        if (!j->is_structured()) continue;
        if (d >= limit) return false;
        for (const auto& c : *j) stack.emplace_back(&c, d + 1);
    }
    return true;
}

bool DbWrite::addEntry(DbWrite& w, DbPath path, const nlohmann::json& raw, DatabaseError* err) {
    // Runs before the value is converted or copied. A path of 2 keys leaves 31 levels and one of
    // 32 keys leaves 1; std::min keeps the unsigned subtraction from wrapping.
    if (!withinDepth(raw, DbPath::kMaxDepth + 1 - std::min(path.size(), DbPath::kMaxDepth))) {
        if (err) *err = DatabaseError::of(DatabaseErrorCode::InvalidData, "Invalid data: deeper than 32 keys");
        return false;
    }
    std::string why;
    DbNodePtr node;
    bool hasSv = false;
    // No resolver is passed here, so this pass checks the value and reports through hasSv whether
    // it holds server values.
    if (!DbJson::toNode(raw, path, nullptr, node, why, &hasSv)) {
        if (err) *err = DatabaseError::of(DatabaseErrorCode::InvalidData, "Invalid data: " + why);
        return false;
    }
    Entry e;
    e.path = std::move(path);
    // fixed stays null for a value with server values and for a removal; apply() tells the two
    // apart by looking at raw.
    if (!hasSv) e.fixed = node;
    else w.hasServerValues_ = true;
    e.raw = raw;
    w.entries_.push_back(std::move(e));
    return true;
}

std::optional<DbWrite> DbWrite::makeSet(std::string_view path, const nlohmann::json& value, DatabaseError* err) {
    auto p = targetPath(path, err);
    if (!p) return std::nullopt;
    DbWrite w;
    w.kind_ = Kind::Set;
    w.path_ = *p;
    if (!addEntry(w, *p, value, err)) return std::nullopt;
    w.source_ = value;
    return w;
}

std::optional<DbWrite> DbWrite::makeUpdate(std::string_view path, const nlohmann::json& children, DatabaseError* err) {
    auto p = targetPath(path, err);
    if (!p) return std::nullopt;
    if (!children.is_object()) {
        if (err) *err = DatabaseError::of(DatabaseErrorCode::InvalidData, "Invalid data: update children needs an object");
        return std::nullopt;
    }
    DbWrite w;
    w.kind_ = Kind::Update;
    w.path_ = *p;
    std::string why;
    for (auto it = children.begin(); it != children.end(); ++it) {
        auto rel = DbPath::parse(it.key(), &why);
        // A child name may hold several keys, such as "a/b", but "/" would mean the update's own
        // location and is refused.
        if (!rel || rel->empty()) {
            if (err)
                *err = DatabaseError::of(DatabaseErrorCode::InvalidPath,
                                         "Invalid path: " + (rel ? std::string("empty child path") : why));
            return std::nullopt;
        }
        DbPath abs = p->child(*rel);
        if (abs.size() > DbPath::kMaxDepth) {
            if (err) *err = DatabaseError::of(DatabaseErrorCode::InvalidPath, "Invalid path: deeper than 32 keys");
            return std::nullopt;
        }
        // With both "a" and "a/b" the result would depend on which was written first. Different
        // spellings of one path, such as "a" and "/a", are caught as well.
        for (const Entry& e : w.entries_) {
            if (e.path.overlaps(abs)) {
                if (err)
                    *err = DatabaseError::of(DatabaseErrorCode::InvalidData,
                                             "Invalid data: update paths \"" + e.path.toString() + "\" and \"" +
                                                 abs.toString() + "\" overlap");
                return std::nullopt;
            }
        }
        if (!addEntry(w, std::move(abs), it.value(), err)) return std::nullopt;
    }
    w.source_ = children;
    return w;
}

std::optional<DbWrite> DbWrite::fromStored(std::string_view kind, std::string_view path, std::string_view json,
                                           DatabaseError* err) {
    // With exceptions turned off, bad JSON comes back as a discarded value. Good JSON then passes
    // the same checks as a new write.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        if (err) *err = DatabaseError::of(DatabaseErrorCode::InvalidJson);
        return std::nullopt;
    }
    // The root is stored as "/".
    if (kind == "set") return makeSet(path, j, err);
    if (kind == "update") return makeUpdate(path, j, err);
    if (err) *err = DatabaseError::of(DatabaseErrorCode::InvalidData, "unknown stored operation");
    return std::nullopt;
}

std::string DbWrite::storedJson() const {
    // Invalid UTF-8 is replaced in the output, where the default handler would throw.
    return source_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

DbNodePtr DbWrite::apply(const DbNodePtr& root, int64_t nowMs, Changes* changes) const {
    DbNodePtr out = root;
    for (const Entry& e : entries_) {
        DbNodePtr node = e.fixed;
        // Entries without server values can get here when another entry has one; a null raw is
        // left out because it is a plain removal.
        if (!node && hasServerValues_ && !e.raw.is_null()) {
            std::string why;
            DbJson::toNode(
                e.raw, e.path,
                [&](const DbPath& at, const nlohmann::json& payload) { return resolveServerValue(root, at, payload, nowMs); },
                node, why);
        }
        out = DbNode::setAt(out, e.path, node);
        // Recorded even when the value was already there; a null node records a removal.
        if (changes) changes->emplace_back(e.path, node);
    }
    return out;
}

} // namespace services
