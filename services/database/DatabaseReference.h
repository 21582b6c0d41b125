#pragma once
// A location in a database: a cheap value (the database handle and a path). child("/")
// adds nothing; an invalid child path makes a reference whose operations fail with
// InvalidPath (and write nothing). Operations on a reference whose database is gone fail
// too.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/database/IRealtimeDatabase.h"

namespace services {

class DatabaseReference {
public:
    DatabaseReference() = default;
    DatabaseReference(std::weak_ptr<IRealtimeDatabase> db, std::string_view path);

    DatabaseReference child(std::string_view path) const;
    DatabaseReference parent() const;
    DatabaseReference root() const;
    // A child with a new push key; writes nothing.
    DatabaseReference push() const;

    // The last key ("" for the root) and the whole path ("a/b"; "" for the root).
    std::string key() const;
    const std::string& path() const { return path_; }
    bool isValid() const { return !error_; }
    const std::optional<std::string>& pathError() const { return error_; }
    std::shared_ptr<IRealtimeDatabase> database() const { return db_.lock(); }

    engine::Task<void> setValue(const nlohmann::json& value) const;
    // Records built in field order (ordered_json) are accepted as they are.
    template <class J>
        requires std::same_as<J, nlohmann::ordered_json>
    engine::Task<void> setValue(const J& value) const {
        return setValue(nlohmann::json(value));
    }
    engine::Task<void> setRawJsonValue(std::string_view json) const;
    engine::Task<void> updateChildren(const nlohmann::json& children) const;
    engine::Task<void> removeValue() const;
    engine::Task<DataSnapshot> getValue() const;
    ListenerId addValueListener(ValueListener fn) const;
    bool removeValueListener(ListenerId id) const;
    engine::Task<TransactionResult> runTransaction(TransactionHandler fn) const;

private:
    template <class T>
    engine::Task<T> unavailable() const;
    std::string opPath() const { return "/" + path_; }

    std::weak_ptr<IRealtimeDatabase> db_;
    std::string path_;
    std::optional<std::string> error_;
};

} // namespace services
