/*
 * Reads one node of a shared tree and wraps the nodes below it in further snapshots. Paths are
 * resolved through DbPath and DbNode, JSON and text come from DbJson, and the typed getters check
 * the kind of the node before reading it. An absent node is an ordinary state here: it yields
 * empty results, not errors.
 */
#include "services/database/DataSnapshot.h"

#include "services/database/DbJson.h"
#include "services/database/DbPath.h"

namespace services {

DataSnapshot DataSnapshot::child(std::string_view path) const {
    auto p = DbPath::parse(path);
    // An unparsable path gives an absent snapshot that keeps the whole given text as its key.
    if (!p) return DataSnapshot(std::string(path), nullptr);
    if (p->empty()) return *this;
    // The key is the last part of the path even when nothing is stored there, so child("a/b") has
    // the key "b" either way.
    return DataSnapshot(p->back(), DbNode::at(node_, *p));
}

std::vector<DataSnapshot> DataSnapshot::children() const {
    std::vector<DataSnapshot> out;
    if (!hasChildren()) return out;
    out.reserve(node_->children().size());
    node_->children().forEach([&](const DbChildMap::Entry& e) {
        out.emplace_back(e.key, e.value);
        // Returning true continues the walk; forEachChild() passes on its callback's answer
        // instead and can stop early.
        return true;
    });
    return out;
}

void DataSnapshot::forEachChild(const std::function<bool(const DataSnapshot&)>& f) const {
    if (!hasChildren()) return;
    node_->children().forEach([&](const DbChildMap::Entry& e) { return f(DataSnapshot(e.key, e.value)); });
}

DataSnapshot DataSnapshot::childAt(size_t index) const {
    if (!hasChildren()) return {};
    const DbChildMap::Entry* e = node_->children().at(index);
    // Unlike a missing child(), a position out of range gives a snapshot with an empty key.
    return e ? DataSnapshot(e->key, e->value) : DataSnapshot();
}

DataSnapshot DataSnapshot::lastChild() const {
    if (!hasChildren()) return {};
    const DbChildMap::Entry* e = node_->children().last();
    return e ? DataSnapshot(e->key, e->value) : DataSnapshot();
}

nlohmann::ordered_json DataSnapshot::value() const { return DbJson::toExport(node_); }

std::optional<std::string> DataSnapshot::rawJson() const { return DbJson::rawJson(node_); }

std::string DataSnapshot::valueText() const { return DbJson::valueText(node_); }

std::optional<int64_t> DataSnapshot::intValue() const {
    // Accepts the Int kind alone. numberValue() asks isNumber() instead and hands the value back
    // as a double.
    if (node_ && node_->kind() == DbNode::Kind::Int) return node_->intValue();
    return std::nullopt;
}

std::optional<double> DataSnapshot::numberValue() const {
    if (node_ && node_->isNumber()) return node_->doubleValue();
    return std::nullopt;
}

std::optional<bool> DataSnapshot::boolValue() const {
    if (node_ && node_->kind() == DbNode::Kind::Bool) return node_->boolValue();
    return std::nullopt;
}

std::optional<std::string> DataSnapshot::stringValue() const {
    if (node_ && node_->kind() == DbNode::Kind::String) return node_->stringValue();
    return std::nullopt;
}

} // namespace services
