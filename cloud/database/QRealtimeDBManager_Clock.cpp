// The server clock: the server's timestamp placeholder is written at "serverTime" and the
// value the server put there is read back.
#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/database/ServerValue.h"

using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DatabaseErrorCode;
using QRdbInternal::decimal;

Task<void> QRealtimeDBManager::SetServerTime() {
    if (!db_) return Task<void>::fromError(TaskError{"no database", static_cast<int>(DatabaseErrorCode::Unknown)});
    currentUserId();  // the database's rights follow the signed-in user
    return db_->set("serverTime", services::ServerValue::timestamp());
}

Task<std::string> QRealtimeDBManager::GetTimeAsync() {
    auto db = db_;
    if (!db) throw TaskException(TaskError{"no database", static_cast<int>(DatabaseErrorCode::Unknown)});
    bool written = true;
    try {
        auto stamp = SetServerTime();
        co_await stamp;
    } catch (const TaskException&) {
        written = false;
    }
    if (!written) {
        // The device clock stands in when the timestamp write fails.
        co_return decimal(engine::DeviceClock::utcNowMs());
    }
    auto read = db->get("serverTime");
    services::DataSnapshot s = co_await read;
    if (!s.intValue()) {
        engine::Log::error("serverTime holds no time: \"" + s.valueText() + "\"");
        throw TaskException(TaskError{"serverTime holds no time", static_cast<int>(DatabaseErrorCode::InvalidData)});
    }
    co_return s.valueText();
}
