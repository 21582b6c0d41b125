// The authoring writer (built into this test only, with QUORVEL_ROTF_AUTHORING).
#ifdef QUORVEL_ROTF_AUTHORING
#include "games/Rhythm_Of_Forest/FileHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "games/Rhythm_Of_Forest/JsonHelper.h"
#include "games/Rhythm_Of_Forest/LevelBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace qtest {
namespace {

namespace fs = std::filesystem;
using Quorvel_rotf::FileHandler;
using Quorvel_rotf::SequenceElement;

// Checks that sequences are written as JSON files under the expected names, read back unchanged,
// and refused when the name is not of the accepted form. The writer's base folder is static state,
// so SetUp points it at a fresh folder named after the process id, and TearDown puts the default
// back before deleting that folder.
class FileHandlerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = fs::temp_directory_path() / ("rotf_authoring_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Sequences");
        FileHandler::SetBaseFolder(folder / "Sequences");
    }
    void TearDown() override {
        FileHandler::SetBaseFolder(FileHandler::kDefaultFolder);
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }
    fs::path folder;
};

TEST_F(FileHandlerTest, WritesAValidNameAndReadsItBack) {
    const std::vector<SequenceElement> s = {{0, 0}, {3, 0.4f}, {1, 0.8f}};
    ASSERT_TRUE(FileHandler::SaveToJSON(s, "Sequence_2-5.json"));
    const fs::path written = folder / "Sequences" / "Sequence_2-5.json";
    EXPECT_TRUE(fs::exists(written));
    EXPECT_FALSE(fs::exists(folder / "Sequences" / "Sequence_2-5.json.tmp"));
    EXPECT_EQ(Quorvel_rotf::JsonHelper::FromJson(FileHandler::ReadFile(written)), s);
    EXPECT_EQ(FileHandler::ReadListFromJSON("Sequence_2-5.json"), s);
    // The name has a valid form, so this covers a file that does not exist: the result is an empty
    // list.
    EXPECT_TRUE(FileHandler::ReadListFromJSON("Sequence_0-0.json").empty());  // no such file

    auto* trial = engine::GameObject::create("Trial")->addComponent<Quorvel_rotf::LevelBehaviour>();
    trial->_sequence = {{2, 0}, {2, 0.5f}};
    // The two numbers become the two parts of the file name, here Sequence_1-4.json.
    ASSERT_TRUE(trial->SaveSequence(1, 4));
    EXPECT_EQ(FileHandler::ReadListFromJSON("Sequence_1-4.json"), trial->_sequence);
}

TEST_F(FileHandlerTest, RefusesNamesWithAPathOrOfAnotherForm) {
    const std::vector<SequenceElement> s = {{0, 0}, {1, 0.5f}};
    for (const char* name : {"../Sequence_1-1.json", "Sequences/Sequence_1-1.json", "/tmp/Sequence_1-1.json",
                             "Sequence_1-1.json/..", "Sequence_a-1.json", "Sequence_1-1.txt", "Sequence_1-1", "",
                             "..\\Sequence_1-1.json"}) {
        EXPECT_FALSE(FileHandler::SaveToJSON(s, name)) << name;
        EXPECT_FALSE(FileHandler::GetPath(name)) << name;
    }
    // The base folder is a subfolder of the test's own folder so that an escape can be seen:
    // "../Sequence_1-1.json" would land here, one level above the base.
    EXPECT_FALSE(fs::exists(folder / "Sequence_1-1.json"));
    EXPECT_TRUE(fs::is_empty(folder / "Sequences"));
}

} // namespace
} // namespace qtest
#endif
