#include "services/analytics/EmbeddedMessaging.h"

#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/analytics/JsonLinesFile.h"

namespace fs = std::filesystem;

namespace services {
namespace {

std::string randomToken() {
    unsigned char bytes[32];
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes, sizeof bytes);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// The data of one inbox file, or nullopt when it is not a flat object of texts.
std::optional<std::map<std::string, std::string>> readInboxFile(const fs::path& p) {
    std::error_code ec;
    auto size = fs::file_size(p, ec);
    if (ec || size > EmbeddedMessaging::kMaxInboxFileBytes) return std::nullopt;
    auto text = engine::Assets::readFile(p);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    std::map<std::string, std::string> data;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_string()) return std::nullopt;
        data[it.key()] = it.value().get<std::string>();
    }
    return data;
}

}  // namespace

EmbeddedMessaging::EmbeddedMessaging() : token_(randomToken()) {}

engine::Task<void> EmbeddedMessaging::subscribeAsync(const std::string& topic) {
    engine::Promise<void> done;
    const std::string name = topicName(topic);
    if (name.size() <= 8) {
        done.reject({"Invalid topic name", -1});
        return done.task();
    }
    std::weak_ptr<bool> alive = alive_;
    engine::MainThread::post([this, alive, name, done]() mutable {
        if (alive.expired()) {
            done.reject({"the messaging service is gone", -1});
            return;
        }
        topics_.insert(name);
        if (!tokenSent_) {
            tokenSent_ = true;
            TokenReceived.raise(token_);
        }
        done.resolve();
        deliverWaiting();
    });
    return done.task();
}

bool EmbeddedMessaging::isSubscribed(const std::string& topic) const { return topics_.count(topicName(topic)) > 0; }

void EmbeddedMessaging::inject(std::map<std::string, std::string> data, std::string from) {
    PushMessage message{std::move(data), std::move(from)};
    std::weak_ptr<bool> alive = alive_;
    engine::MainThread::post([this, alive, message = std::move(message)]() mutable {
        if (alive.expired()) return;
        if (isSubscribed(message.from)) MessageReceived.raise(message);
        else waiting_.push_back(std::move(message));
    });
}

void EmbeddedMessaging::deliverWaiting() {
    auto ready = std::stable_partition(waiting_.begin(), waiting_.end(),
                                       [this](const PushMessage& m) { return !isSubscribed(m.from); });
    std::vector<PushMessage> now(std::make_move_iterator(ready), std::make_move_iterator(waiting_.end()));
    waiting_.erase(ready, waiting_.end());
    for (auto& m : now) post(std::move(m));
}

void EmbeddedMessaging::post(PushMessage message) {
    std::weak_ptr<bool> alive = alive_;
    engine::MainThread::post([this, alive, message = std::move(message)] {
        if (!alive.expired()) MessageReceived.raise(message);
    });
}

void EmbeddedMessaging::pollInbox() {
    const std::string topic = "/topics/All";
    if (!isSubscribed(topic)) return;
    auto folder = engine::Assets::writablePath("cloud/push-inbox");
    std::error_code ec;
    if (!folder) return;
    if (!fs::is_directory(*folder, ec)) {
        JsonLinesFile::makeOwnerOnlyFolder(*folder);  // ready for the next message
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(*folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto data = readInboxFile(file);
        if (!data) {
            engine::Log::warning("Push inbox: " + file.filename().string() + " is not a message; moved to rejected");
            fs::path rejected = *folder / "rejected";
            JsonLinesFile::makeOwnerOnlyFolder(rejected);
            fs::rename(file, rejected / file.filename(), ec);
            if (ec) fs::remove(file, ec);
            continue;
        }
        fs::remove(file, ec);
        post(PushMessage{std::move(*data), topic});
    }
}

} // namespace services
