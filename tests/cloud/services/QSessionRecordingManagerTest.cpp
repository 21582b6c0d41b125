// Session recording: started at launch with the project key of the settings, which is
// never logged; only named screen events are recorded, never from a secret or marked field.
#include <memory>
#include <string>

#include "cloud/services/QSessionRecordingManager.h"
#include "core/QManagers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "services/Backends.h"
#include "services/recording/EmbeddedSessionRecorder.h"
#include "tests/support/EngineFixture.h"

using services::EmbeddedSessionRecorder;

namespace {

// Runs the session recording manager and the embedded recorder it starts. The fixture registers a
// new recorder before each test; the manager picks it up on its first step, checks the project key
// and starts it. Once started, the recorder keeps named screen events in order and withholds those
// whose view is sensitive. Some tests go through the manager, while the last one drives the
// recorder alone.
class QSessionRecordingManagerTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        recorder = std::make_shared<EmbeddedSessionRecorder>();
        services::Backends::set<services::SessionRecorder>(recorder);
    }
    void TearDown() override {
        services::Backends::clear();
        EngineFixture::TearDown();
    }
    // Reduces the events to their names in recorded order, so a whole sequence can be compared at
    // once.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : recorder->events()) out.push_back(e.name);
        return out;
    }
    std::shared_ptr<EmbeddedSessionRecorder> recorder;
};

TEST_F(QSessionRecordingManagerTest, StartsAtLaunchWithTheKeyOfTheSettingsAndNeverLogsIt) {
    auto* m = engine::GameObject::create("Recording")->addComponent<QSessionRecordingManager>();
    EXPECT_EQ(QManagers::QSessionRecordingM.get(), m);
    EXPECT_EQ(m->session_recording_project_key, std::string(40, '0'));
    // Adding the component sets the key but does not start the recorder; that happens in the step
    // below. The next test uses this gap to put in its own key.
    EXPECT_FALSE(recorder->isRecording());
    step();
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_TRUE(logged("Session recording started"));
    for (auto& line : engine::Log::captured()) EXPECT_EQ(line.text.find(m->session_recording_project_key), std::string::npos);
}

TEST_F(QSessionRecordingManagerTest, AKeyOfAnotherFormStartsNothing) {
    // Each key breaks one rule: empty, one digit short, one too many, upper case, a letter past f,
    // and a last one that has 40 characters only by counting its trailing space.
    const std::string keys[] = {"", std::string(39, 'a'), std::string(41, 'a'), std::string(40, 'A'),
                                std::string(39, 'a') + "g", "0123456789abcdef0123456789abcdef0123456 "};
    for (const auto& key : keys) {
        // A new recorder for each key, so that the state left by one cannot hide the result of the
        // next.
        auto fresh = std::make_shared<EmbeddedSessionRecorder>();
        services::Backends::set<services::SessionRecorder>(fresh);
        auto* m = engine::GameObject::create("Recording")->addComponent<QSessionRecordingManager>();
        // Must come before the step, which is when the manager reads the key.
        m->session_recording_project_key = key;
        engine::Log::clearCapture();
        step();
        EXPECT_FALSE(fresh->isRecording()) << key;
        EXPECT_TRUE(logged("Session recording not started: the project key is not 40 lower-case hexadecimal digits"));
        // find() with an empty string matches at position 0 of every line, so this check would
        // fail for the empty key.
        if (!key.empty()) {
            for (auto& line : engine::Log::captured()) EXPECT_EQ(line.text.find(key), std::string::npos);
        }
        // The manager is removed before the next round, so only one at a time is there to react to
        // a step.
        engine::GameObject::destroy(m->gameObject());
        step();
    }
}

TEST_F(QSessionRecordingManagerTest, NothingIsRecordedFromPasswordFieldsOrMarkedViews) {
    engine::GameObject::create("Recording")->addComponent<QSessionRecordingManager>();
    step();
    ASSERT_TRUE(recorder->isRecording());

    auto* panel = engine::GameObject::create("SignInPanel");
    auto* password = engine::GameObject::create("Password", panel);
    password->addComponent<engine::InputField>()->contentType = engine::ContentType::Password;
    // A child with no input field of its own; it is withheld because of the password field above
    // it.
    auto* passwordLabel = engine::GameObject::create("Text", password);
    auto* email = engine::GameObject::create("Email", panel);
    email->addComponent<engine::InputField>()->contentType = engine::ContentType::EmailAddress;
    auto* accountView = engine::GameObject::create("AccountSettings");
    auto* nameField = engine::GameObject::create("Name", accountView);

    // Sensitivity passes from a view down to its children, not up: the panel is recorded although
    // it holds a password field.
    recorder->recordScreenEvent("SignIn", panel);
    recorder->recordScreenEvent("PasswordTyped", password);
    recorder->recordScreenEvent("PasswordLabel", passwordLabel);
    recorder->recordScreenEvent("EmailTyped", email);
    EXPECT_EQ(names(), (std::vector<std::string>{"SignIn", "EmailTyped"}));

    // UI code marks any other view as sensitive, children included.
    recorder->markSensitive(email);
    recorder->markSensitive(accountView);
    recorder->recordScreenEvent("EmailTyped", email);
    recorder->recordScreenEvent("NameTyped", nameField);
    // An event without a view has nothing to check and is recorded.
    recorder->recordScreenEvent("Settings");
    EXPECT_EQ(names(), (std::vector<std::string>{"SignIn", "EmailTyped", "Settings"}));
    // The four are PasswordTyped, PasswordLabel, the second EmailTyped and NameTyped.
    EXPECT_EQ(recorder->withheld(), 4);
    EXPECT_TRUE(recorder->isSensitive(nameField));

    recorder->unmarkSensitive(accountView);
    // The same event on the same view as before; only the mark has gone, so this time it is
    // recorded.
    recorder->recordScreenEvent("NameTyped", nameField);
    EXPECT_EQ(names().back(), "NameTyped");

    // A marked view that is gone leaves nothing behind.
    engine::GameObject::destroy(email);
    step();
    recorder->markSensitive(panel);
    EXPECT_TRUE(recorder->isSensitive(password));
}

TEST_F(QSessionRecordingManagerTest, EventsBeforeTheStartAreNotRecordedAndTheListIsBounded) {
    // An event before the start is dropped, not kept for later: the first one in the list at the
    // end is not "Early".
    recorder->recordScreenEvent("Early");
    EXPECT_TRUE(recorder->events().empty());
    ASSERT_TRUE(recorder->start({std::string(40, 'f')}));
    // Ten more than fit. The oldest go first, so Screen0 to Screen9 are pushed out and Screen10
    // becomes the front.
    for (size_t i = 0; i < EmbeddedSessionRecorder::kMaxEvents + 10; ++i) recorder->recordScreenEvent("Screen" + std::to_string(i));
    EXPECT_EQ(recorder->events().size(), EmbeddedSessionRecorder::kMaxEvents);
    EXPECT_EQ(recorder->events().front().name, "Screen10");
}

} // namespace
