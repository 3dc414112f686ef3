/*
 * Checks how resources are found by path under a root folder, and how a device id is made once and
 * kept in the preferences. The resource tests build a fresh folder tree, point the lookup at it
 * and collect logged errors through a hook, so they can assert on the content returned as well as
 * on the number of errors. The identity tests start from a newly made preference database. Both
 * fixtures change process-wide state, the log echo among it, and set it back in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AppData.h"
#include "engine/DeviceIdentity.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;
namespace Resources = engine::Resources;

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        base = fs::path(engine::AppData::Folder()) / "resources-test";
        fs::remove_all(base);
        root = base / "resources";
        WriteFile(root / "Prefabs/UI/UIGlobalMaskPanel/UIGlobalMaskPanel.prefab", R"({"name":"UIGlobalMaskPanel"})");
        // The length is given because the text holds a zero byte: without it the string would end
        // after RIFF, at 4 bytes instead of 7.
        WriteFile(root / "Audio/click.wav", std::string("RIFF\0\x01\xff", 7));
        WriteFile(root / "Audio/click.ogg", "second");
        WriteFile(root / "settings.json", "{}");
        // Sits beside the root, one level up, as the target that climbing paths and the link must
        // not reach.
        WriteFile(base / "secret.txt", "outside");
        Resources::SetRoot(root.string());
        hook = engine::Log::AddHook([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) errors.push_back(m);
        });
    }
    void TearDown() override
    {
        // The hook captures this, so it has to go before the fixture is destroyed.
        engine::Log::RemoveHook(hook);
        Resources::SetRoot("");
        engine::Log::SetEcho(true);
    }

    fs::path base;
    fs::path root;
    int hook = 0;
    std::vector<std::string> errors;
};

TEST_F(ResourcesTest, ReadsByExactPathOrWithoutExtension)
{
    EXPECT_EQ(Resources::ReadText("settings.json"), "{}");
    EXPECT_EQ(Resources::ReadText("Prefabs/UI/UIGlobalMaskPanel/UIGlobalMaskPanel"), R"({"name":"UIGlobalMaskPanel"})");
    auto clip = Resources::ReadBytes("Audio/click");  // the first by name: click.ogg
    ASSERT_TRUE(clip);
    EXPECT_EQ(std::string(clip->begin(), clip->end()), "second");
    auto wav = Resources::ReadBytes("Audio/click.wav");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->size(), 7u);
    // Holds only for unsigned bytes; a signed char would compare as -1.
    EXPECT_EQ((*wav)[6], 0xff);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, MissingResourceIsLoggedAndGivesNothing)
{
    EXPECT_FALSE(Resources::ReadText("Audio/none"));
    EXPECT_FALSE(Resources::ReadBytes("Audio"));  // a folder is not a resource
    // A mere prefix of a name does not match: leaving out the extension is the one shortening
    // allowed.
    EXPECT_FALSE(Resources::ReadText("Aud"));
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(Resources::Exists("Audio/none"));
    EXPECT_TRUE(Resources::Exists("Audio/click"));
    // Exists answers without logging, so the count stays at the three failed reads.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(ResourcesTest, PathsAreConfinedToTheFolder)
{
    // The link's own path lies inside the root, so a check of the path text alone would let it
    // through.
    fs::create_symlink(base / "secret.txt", root / "link.txt");
    for (const char* path : {"../secret.txt", "Audio/../../secret.txt", "..", "/etc/passwd", "Audio\\click.wav", "",
                             "link.txt", "../secret"}) {
        EXPECT_FALSE(Resources::ReadText(path)) << path;
        EXPECT_FALSE(Resources::Resolve(path)) << path;
    }
    // Thirteen characters, a zero byte and an x: cut at the zero, this would name the existing
    // settings.json.
    EXPECT_FALSE(Resources::ReadText(std::string("settings.json\0x", 15)));
    // Eight paths from the loop and the one with the zero byte, one error for each ReadText;
    // Resolve refuses without logging.
    EXPECT_EQ(errors.size(), 9u);
    EXPECT_TRUE(Resources::ReadText("./settings.json"));
}

TEST(ResourcesRootTest, DefaultRootIsBesideTheBinary)
{
    EXPECT_EQ(fs::path(Resources::Root()), fs::path(engine::AppData::BinaryFolder()) / "resources");
}

class DeviceIdentityTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        path = engine::AppData::PathOf("device-identity.sqlite");
        // SQLite keeps its write-ahead log and shared memory in these side files, so they are
        // removed together with the database.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
        engine::Preferences::Open(path);
    }
    void TearDown() override
    {
        engine::Preferences::Close();
        engine::Log::SetEcho(true);
    }
    std::string path;
};

TEST_F(DeviceIdentityTest, MadeOnceAndKept)
{
    std::string id = engine::DeviceIdentity::Id();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(engine::DeviceIdentity::Id(), id);

    // After reopening, the id has to come from the stored preference.
    engine::Preferences::Close();
    engine::Preferences::Open(path);
    EXPECT_EQ(engine::DeviceIdentity::Id(), id);
    EXPECT_EQ(engine::Preferences::GetString(engine::DeviceIdentity::PreferenceKey), id);
}

TEST_F(DeviceIdentityTest, NewInstallOrDamagedValueGivesANewId)
{
    std::string first = engine::DeviceIdentity::Id();
    engine::Preferences::DeleteAll();
    std::string second = engine::DeviceIdentity::Id();
    EXPECT_NE(first, second);

    // Neither the length nor the alphabet of an id, so a new one is made, and that one is kept.
    engine::Preferences::SetString(engine::DeviceIdentity::PreferenceKey, "not-an-id");
    std::string third = engine::DeviceIdentity::Id();
    EXPECT_EQ(third.size(), 32u);
    EXPECT_NE(third, second);
    EXPECT_EQ(engine::DeviceIdentity::Id(), third);
}

}  // namespace
