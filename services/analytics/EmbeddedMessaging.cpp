/*
 * Delivers push messages through the main-thread queue: subscribing, injecting and polling the
 * inbox all post steps that later change the state or raise the events. An injected message whose
 * topic is not subscribed goes to waiting_, and the next subscription that matches queues it
 * again. Each posted step holds a weak pointer to alive_ and tests it before touching the object,
 * which may be gone by then.
 */
#include "services/analytics/EmbeddedMessaging.h"

#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace fs = std::filesystem;

namespace services {
namespace {

std::string randomToken() {
    unsigned char bytes[32];
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure; the token is then empty.
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes, sizeof bytes);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xA7 gives "a7", and 32 bytes give 64 characters.
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// The data of one inbox file, or nullopt when it is not a flat object of texts.
std::optional<std::map<std::string, std::string>> readInboxFile(const fs::path& p) {
    auto text = engine::PrivateFiles::read(p, EmbeddedMessaging::kMaxInboxFileBytes);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    std::map<std::string, std::string> data;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // One value that is not a text rejects the whole file: {"a": "x", "b": 1} yields nullopt,
        // not a partial message.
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
    // The prefix "/topics/" is itself 8 characters, so an empty topic or the bare prefix is
    // refused here, while "A" becomes "/topics/A" with 9 and passes.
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
        // The topic goes in first, so that listeners and deliverWaiting below already see it as
        // subscribed.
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
        // Tested when the step runs, not when inject is called, so a subscription queued earlier
        // already counts.
        if (isSubscribed(message.from)) MessageReceived.raise(message);
        else waiting_.push_back(std::move(message));
    });
}

void EmbeddedMessaging::deliverWaiting() {
    // Messages that must go on waiting move to the front, and ready marks the first deliverable
    // one. Both groups keep their order: with only A subscribed, A1, B1, A2 becomes B1, A1, A2,
    // and A1 and A2 are delivered.
    auto ready = std::stable_partition(waiting_.begin(), waiting_.end(),
                                       [this](const PushMessage& m) { return !isSubscribed(m.from); });
    std::vector<PushMessage> now(std::make_move_iterator(ready), std::make_move_iterator(waiting_.end()));
    waiting_.erase(ready, waiting_.end());
    for (auto& m : now) post(std::move(m));
}

// Makes no subscription test of its own: deliverWaiting and pollInbox pass only messages whose
// topic is subscribed.
void EmbeddedMessaging::post(PushMessage message) {
    std::weak_ptr<bool> alive = alive_;
    engine::MainThread::post([this, alive, message = std::move(message)] {
        if (!alive.expired()) MessageReceived.raise(message);
    });
}

void EmbeddedMessaging::pollInbox() {
    const std::string topic = "/topics/All";
    // Until "/topics/All" is subscribed the files stay untouched in the folder.
    if (inboxRefused_ || !isSubscribed(topic)) return;
    auto folder = engine::Assets::writablePath("cloud/push-inbox");
    if (!folder || !engine::PrivateFiles::makeFolder(*folder)) {
        inboxRefused_ = true;
        engine::Log::error("Push inbox: its folder cannot be used; no messages are read from it in this run");
        return;
    }
    std::error_code ec;
    // The listing is finished before any file is moved or deleted, as changes to a folder during
    // iteration may or may not show up in it.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(*folder, ec)) {
        // A link is listed too, so that it is refused when read and moved out of the way.
        const auto type = entry.symlink_status(ec).type();
        if ((type == fs::file_type::regular || type == fs::file_type::symlink) && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory iteration has no defined order. The paths compare as text, so "10.json" comes
    // before "2.json".
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto data = readInboxFile(file);
        if (!data) {
            engine::Log::warning("Push inbox: " + engine::Log::escaped(file.filename().string()) + " is not a message; moved to rejected");
            fs::path rejected = *folder / "rejected";
            bool moved = false;
            if (engine::PrivateFiles::makeFolder(rejected)) {
                fs::rename(file, rejected / file.filename(), ec);
                moved = !ec;
            }
            // A file that cannot be set aside is deleted, or the next poll would meet it and warn
            // again.
            if (!moved) fs::remove(file, ec);
            continue;
        }
        fs::remove(file, ec);
        post(PushMessage{std::move(*data), topic});
    }
}

} // namespace services
