/*
 * Checks the content catalogue: loading, caching by handle, updates and downloads, first over a
 * scripted fake back end, then over a real local folder, and last through the process-wide main
 * catalogue. Requests return operations that are answered in a later Poll, so a test starts its
 * work, polls for some frames and then reads the result or the error. An asset stays cached as
 * long as some handle or operation holds it. Several tests destroy or replace the catalogue from
 * inside a completion, which Poll has to survive. The main catalogue is shared state, so the tests
 * that replace it put the local folder back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/AppData.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/FrameLoop.h"
#include "engine/testing/FakeContentBackend.h"

using namespace engine;
using Op = FakeContentBackend::Operation;

namespace {

// The eight signature bytes of a PNG followed by plain text. That is enough to load as an image,
// and the leading 0x89 keeps it from being valid UTF-8, which the wrong-kind test relies on.
const std::string Png = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

class FakeCatalogTest : public testing::Test {
protected:
    FakeCatalogTest()
    {
        auto owned = std::make_unique<FakeContentBackend>();
        // The pointer is taken before the catalogue gets ownership, so that tests can go on
        // scripting the back end afterwards.
        fake = owned.get();
        fake->AddFile("Table/tbhero.json", "[{\"id\":1}]");
        fake->AddFile("Hero/guan.png", Png);
        catalog = std::make_unique<ContentCatalog>(std::move(owned));
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) catalog->Poll();
    }

    // Not owned: it points into catalog and dangles once a test resets that.
    FakeContentBackend* fake = nullptr;
    std::unique_ptr<ContentCatalog> catalog;
};

TEST_F(FakeCatalogTest, LoadCompletesInALaterFrameAndACachedLoadAtOnce)
{
    fake->SetDelayFrames(3);
    std::vector<std::string> events;
    auto first = catalog->Load("Table/tbhero.json", ContentKind::Text);
    first.OnComplete([&](const Async<ContentHandle>&) { events.push_back("first"); });
    events.push_back("returned");
    Frames(2);
    EXPECT_FALSE(first.IsDone());
    // Two frames on from the check above, the delay of three has passed.
    Frames(2);
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_EQ(first.Result()->Text(), "[{\"id\":1}]");
    EXPECT_EQ(first.Result()->address, "Table/tbhero.json");

    auto second = catalog->Load("Table/tbhero.json", ContentKind::Text);
    // A cached load is already done when it returns, so OnComplete runs the callback right here,
    // before the next line. That is why cached comes ahead of the second returned.
    second.OnComplete([&](const Async<ContentHandle>&) { events.push_back("cached"); });
    events.push_back("returned");
    EXPECT_EQ(events, (std::vector<std::string>{"returned", "first", "cached", "returned"}));
    // Both operations refer to the same asset object, not to equal copies, and the back end was
    // read just once.
    EXPECT_EQ(second.Result().Get(), first.Result().Get());
    EXPECT_EQ(fake->ReadCount("Table/tbhero.json"), 1);
}

TEST_F(FakeCatalogTest, ReleasingOrDroppingEveryHandleDropsTheCachedAsset)
{
    auto a = catalog->Load("Hero/guan.png", ContentKind::Image);
    Frames(1);
    auto b = catalog->Load("Hero/guan.png", ContentKind::Image);
    // Duplicate takes a further hold of its own, so from here the asset has four: two operations
    // and two handles.
    ContentHandle first = a.Result().Duplicate();
    auto second = std::make_unique<ContentHandle>(b.Result().Duplicate());
    ASSERT_TRUE(first && *second);
    a = {};
    b = {};  // the operations' own holds go with their last copies

    catalog->Release(first);
    // The handle was emptied by the first release, so this must not take away the hold that second
    // still has.
    first.Release();  // twice counts once
    EXPECT_FALSE(first);
    EXPECT_TRUE(catalog->IsLoaded("Hero/guan.png"));
    // Copies the asset itself, so the data can be compared after the last hold is gone.
    std::shared_ptr<const ContentAsset> data = std::make_shared<ContentAsset>(*second->Get());
    second.reset();  // dropped without Release
    EXPECT_FALSE(catalog->IsLoaded("Hero/guan.png"));
    EXPECT_EQ(Png, data->data);

    auto again = catalog->Load("Hero/guan.png", ContentKind::Image);
    Frames(1);
    // The asset had left the cache, so the back end had to be read again.
    EXPECT_EQ(fake->ReadCount("Hero/guan.png"), 2);
    ContentHandle moved = again.Result().Duplicate();
    // A move hands the hold over without adding one: moved is empty and target alone keeps the
    // asset once the operation is dropped.
    ContentHandle target = std::move(moved);
    EXPECT_FALSE(moved);
    again = {};
    EXPECT_TRUE(catalog->IsLoaded("Hero/guan.png"));
    target = ContentHandle();  // assigning over a hold releases it
    EXPECT_FALSE(catalog->IsLoaded("Hero/guan.png"));
}

// Loads whose requesters went before the answer, and two loads of one address at once.
TEST_F(FakeCatalogTest, LoadsNobodyKeepsDoNotPinTheAsset)
{
    fake->SetDelayFrames(2);
    // The operation is thrown away at once, so when the answer comes nobody holds the asset and it
    // must not stay cached.
    catalog->Load("Hero/guan.png", ContentKind::Image);
    auto one = catalog->Load("Table/tbhero.json", ContentKind::Text);
    auto two = catalog->Load("Table/tbhero.json", ContentKind::Text);
    Frames(2);
    EXPECT_FALSE(catalog->IsLoaded("Hero/guan.png")) << "nobody kept the operation";
    ASSERT_TRUE(one.Succeeded() && two.Succeeded());
    // Two requests made before the first answer still end up with one shared asset, each with its
    // own hold on it.
    EXPECT_EQ(one.Result().Get(), two.Result().Get());
    one = {};
    EXPECT_TRUE(catalog->IsLoaded("Table/tbhero.json"));
    two = {};
    EXPECT_FALSE(catalog->IsLoaded("Table/tbhero.json"));

    // A handle that outlives its catalogue keeps its data and releases harmlessly.
    auto late = catalog->Load("Table/tbhero.json", ContentKind::Text);
    Frames(2);
    ContentHandle kept = late.Result().Duplicate();
    // The handle shares ownership of the data, so it stays readable, and its later release must
    // not reach for the catalogue that is gone.
    catalog.reset();
    EXPECT_EQ(kept->Text(), "[{\"id\":1}]");
    kept.Release();
}

// The fake is what every screen test runs on: a completion may drop the catalogue that polls it.
TEST_F(FakeCatalogTest, ACallbackThatDropsTheCatalogueEndsItsPoll)
{
    auto first = catalog->Load("Table/tbhero.json", ContentKind::Text);
    auto second = catalog->Load("Hero/guan.png", ContentKind::Image);
    auto third = catalog->GetDownloadSize({"Table/tbhero.json"});
    first.OnComplete([this](const Async<ContentHandle>&) { catalog.reset(); });
    // The callback destroys the object whose Poll is still running, so Poll must not touch its
    // members or go on to the next operation after that.
    ContentCatalog* polled = catalog.get();
    polled->Poll();
    EXPECT_FALSE(catalog);
    EXPECT_TRUE(first.Succeeded());
    EXPECT_FALSE(second.IsDone()) << "work of the dropped catalogue is dropped with it";
    EXPECT_FALSE(third.IsDone());
}

TEST_F(FakeCatalogTest, FailedLoadsAreNotCachedAndTriedAgain)
{
    fake->FailRead("Table/tbhero.json", "disk on fire");
    auto failed = catalog->Load("Table/tbhero.json", ContentKind::Text);
    Frames(1);
    EXPECT_TRUE(failed.HasFailed());
    EXPECT_EQ(failed.Error(), "disk on fire");
    EXPECT_FALSE(catalog->IsLoaded("Table/tbhero.json"));

    fake->FailRead("Table/tbhero.json", "");
    auto again = catalog->Load("Table/tbhero.json", ContentKind::Text);
    // Had the failure been cached, this would be done at once like any cached load; instead it
    // waits for a second read.
    EXPECT_FALSE(again.IsDone());
    Frames(1);
    EXPECT_TRUE(again.Succeeded());
    EXPECT_EQ(fake->ReadCount("Table/tbhero.json"), 2);
}

TEST_F(FakeCatalogTest, WrongKindAndRefusedAddressFail)
{
    auto notText = catalog->Load("Hero/guan.png", ContentKind::Text);
    auto notImage = catalog->Load("Table/tbhero.json", ContentKind::Image);
    auto notTemplate = catalog->Load("Table/tbhero.json", ContentKind::Template);
    auto climbing = catalog->Load("../prefs.sqlite", ContentKind::Bytes);
    auto missing = catalog->Load("Table/none.json", ContentKind::Text);
    // Even an address refused without asking the back end keeps the rule that callbacks don't run
    // inside Load.
    EXPECT_FALSE(climbing.IsDone()) << "refusals answer in a later frame like any load";
    Frames(1);
    EXPECT_NE(notText.Error().find("is not UTF-8 text"), std::string::npos) << notText.Error();
    EXPECT_NE(notImage.Error().find("not a PNG or JPEG"), std::string::npos) << notImage.Error();
    EXPECT_NE(notTemplate.Error().find("not a template"), std::string::npos) << notTemplate.Error();
    EXPECT_NE(climbing.Error().find("\"..\""), std::string::npos) << climbing.Error();
    EXPECT_NE(missing.Error().find("not in the catalogue"), std::string::npos) << missing.Error();
    EXPECT_EQ(fake->ReadCount("../prefs.sqlite"), 0) << "a refused address never reaches the back end";

    auto cached = catalog->Load("Table/tbhero.json", ContentKind::Text);
    Frames(1);
    ASSERT_TRUE(cached.Succeeded());
    // No poll is needed here: the asset is cached, its kind is still checked, and the mismatch
    // fails at once.
    auto cachedWrongKind = catalog->Load("Table/tbhero.json", ContentKind::Image);
    EXPECT_TRUE(cachedWrongKind.HasFailed());
}

TEST_F(FakeCatalogTest, InitialisationRunsOnce)
{
    fake->SetFailure(Op::Initialize, "no catalogue");
    auto first = catalog->Initialize();
    Frames(1);
    auto second = catalog->Initialize();
    EXPECT_EQ(first.Error(), "no catalogue");
    EXPECT_EQ(second.Error(), "no catalogue");
    // The outcome of the first call is kept, a failure included, and given to later callers
    // without asking the back end again.
    EXPECT_EQ(fake->Calls(Op::Initialize), 1);
}

TEST_F(FakeCatalogTest, UpdateOperationsAnswerAsConfigured)
{
    fake->SetDelayFrames(2);
    fake->SetCatalogUpdates({"remote"});
    // Maps a catalogue id to the content keys it brings; UpdateCatalogs returns them, and they are
    // fed to GetDownloadSize below.
    fake->SetLocators({{"remote", {"Table/tbhero.json", "big"}}});
    fake->SetDownloadSize("big", 1000);

    auto init = catalog->Initialize();
    auto check = catalog->CheckForCatalogUpdates();
    Frames(1);
    // With a delay of two frames neither may be done after the first.
    EXPECT_FALSE(init.IsDone() || check.IsDone());
    Frames(1);
    ASSERT_TRUE(init.Succeeded());
    EXPECT_EQ(check.Result(), std::vector<std::string>{"remote"});

    auto update = catalog->UpdateCatalogs(check.Result());
    Frames(2);
    ASSERT_TRUE(update.Succeeded());
    ASSERT_EQ(update.Result().size(), 1u);
    EXPECT_EQ(update.Result()[0].keys, (std::vector<std::string>{"Table/tbhero.json", "big"}));

    auto size = catalog->GetDownloadSize(update.Result()[0].keys);
    auto unknown = catalog->GetDownloadSize({"nothing"});
    auto refused = catalog->GetDownloadSize({"/etc"});
    Frames(2);
    // The file added by the fixture counts as already on the device and adds 0, so the sum is the
    // 1000 of big alone.
    EXPECT_EQ(size.Result(), 1000);
    EXPECT_NE(unknown.Error().find("unknown content key"), std::string::npos);
    EXPECT_NE(refused.Error().find("absolute"), std::string::npos);

    // From here the three operations fail with the given message, whatever keys they are asked
    // for.
    for (Op op : {Op::CheckForCatalogUpdates, Op::UpdateCatalogs, Op::GetDownloadSize}) fake->SetFailure(op, "down");
    auto failedCheck = catalog->CheckForCatalogUpdates();
    auto failedUpdate = catalog->UpdateCatalogs({"remote"});
    auto failedSize = catalog->GetDownloadSize({"big"});
    Frames(2);
    EXPECT_EQ(failedCheck.Error(), "down");
    EXPECT_EQ(failedUpdate.Error(), "down");
    EXPECT_EQ(failedSize.Error(), "down");
}

TEST_F(FakeCatalogTest, UpdatingCataloguesDropsLoadedAssets)
{
    auto held = catalog->Load("Table/tbhero.json", ContentKind::Text);
    Frames(1);
    ASSERT_TRUE(catalog->IsLoaded("Table/tbhero.json"));
    catalog->UpdateCatalogs({"remote"});
    Frames(1);
    // The entry leaves the cache although held still has its handle, so a load after an update
    // reads the new content.
    EXPECT_FALSE(catalog->IsLoaded("Table/tbhero.json"));
}

TEST_F(FakeCatalogTest, DownloadProgressesFrameByFrame)
{
    fake->SetDownloadSize("a", 250);
    fake->SetDownloadSize("b", 50);
    fake->SetDownloadBytesPerFrame(100);
    ContentDownload download = catalog->DownloadDependencies({"a", "b"});
    std::vector<std::int64_t> seen;
    // The limit of ten turns a download that never ends into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 10 && !download.IsDone(); ++i) {
        Frames(1);
        seen.push_back(download.DownloadedBytes());
    }
    // The sizes add up to 250 + 50 = 300 and 100 arrive per frame, across the border between the
    // two keys. The frame that brings the last bytes also ends the download.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(download.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(download.TotalBytes(), 300);
    EXPECT_TRUE(download.Completion().Succeeded());
    EXPECT_FALSE(download.DebugName().empty());

    ContentDownload onDevice = catalog->DownloadDependencies({"Table/tbhero.json"});
    // Even with nothing to fetch, the download has no status until the first poll.
    EXPECT_EQ(onDevice.Status(), ContentStatus::None);
    Frames(1);
    EXPECT_TRUE(onDevice.IsDone());
    EXPECT_EQ(onDevice.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(onDevice.DownloadedBytes(), 0);
}

TEST_F(FakeCatalogTest, DownloadFailuresEndDoneOrReportWhileRunning)
{
    fake->SetDownloadSize("ends-badly", 10);
    fake->SetDownloadSize("breaks", 10);
    fake->FailDownload("ends-badly", "lost");
    // With the third argument true the failure shows in the status a frame before the download is
    // done. Without it both come together.
    fake->FailDownload("breaks", "cut", true);

    ContentDownload endsBadly = catalog->DownloadDependencies({"ends-badly"});
    ContentDownload breaks = catalog->DownloadDependencies({"breaks"});
    Frames(1);
    EXPECT_TRUE(endsBadly.IsDone());
    EXPECT_EQ(endsBadly.Status(), ContentStatus::Failed);
    EXPECT_EQ(endsBadly.Error(), "lost");
    EXPECT_TRUE(endsBadly.Completion().HasFailed());

    EXPECT_FALSE(breaks.IsDone());
    // Code that waits for IsDone alone would learn of this failure late, so the status can be read
    // while the download is still running.
    EXPECT_EQ(breaks.Status(), ContentStatus::Failed);
    EXPECT_EQ(breaks.Error(), "cut");
    Frames(1);
    EXPECT_TRUE(breaks.IsDone());

    ContentDownload unknown = catalog->DownloadDependencies({"nothing"});
    Frames(1);
    EXPECT_EQ(unknown.Status(), ContentStatus::Failed);
}

TEST_F(FakeCatalogTest, ReleasedDownloadStops)
{
    fake->SetDownloadSize("a", 1000);
    fake->SetDownloadBytesPerFrame(10);
    ContentDownload download = catalog->DownloadDependencies({"a"});
    // A second handle to the same download, kept to watch what the release does to it.
    ContentDownload held = download;
    Frames(2);
    catalog->Release(download);
    EXPECT_FALSE(download.IsDone());
    EXPECT_EQ(download.Status(), ContentStatus::None) << "the released handle is emptied";
    Frames(1);
    EXPECT_TRUE(held.IsDone());
    // The work ends at the next poll, as done with an error, and keeps the two frames of 10 bytes
    // it had received.
    EXPECT_EQ(held.Error(), "released");
    EXPECT_EQ(held.DownloadedBytes(), 20);
}

// The local folder back end, over a folder made by the build's manifest script.
class LocalCatalogTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = AppData::Folder() + "/local-content";
        std::filesystem::remove_all(folder);
        Write("Table/tbhero.json", "[{\"id\":1}]");
        Write("UIPrefabs/A/A.prefab", "{\"name\":\"A\"}");
        // An address outside ASCII has to come through the manifest script and the file lookup
        // unchanged.
        Write("Hero/关羽.png", Png);
        const std::string script =
            (std::filesystem::path(KINGDOMS_TEST_DATA) / "../../scripts/make_manifest.py").lexically_normal();
        // The script needs python3 on the path and must run after the files are written, because
        // the manifest lists what is in the folder at that moment. The single quotes keep paths
        // with spaces in one piece.
        ASSERT_EQ(std::system(("python3 '" + script + "' '" + folder + "'").c_str()), 0);
        catalog = std::make_unique<ContentCatalog>(std::make_unique<LocalContentBackend>(folder));
    }
    void Write(const std::string& address, const std::string& data)
    {
        const std::filesystem::path path = folder + "/" + address;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << data;
    }

    std::string folder;
    std::unique_ptr<ContentCatalog> catalog;
};

TEST_F(LocalCatalogTest, LoadsWhatTheManifestLists)
{
    auto table = catalog->Load("Table/tbhero.json", ContentKind::Text);
    auto panel = catalog->Load("UIPrefabs/A/A.prefab", ContentKind::Template);
    auto hero = catalog->Load("Hero/关羽.png", ContentKind::Image);
    EXPECT_FALSE(table.IsDone());
    catalog->Poll();
    catalog->Poll();
    ASSERT_TRUE(table.Succeeded()) << table.Error();
    ASSERT_TRUE(panel.Succeeded()) << panel.Error();
    ASSERT_TRUE(hero.Succeeded()) << hero.Error();
    EXPECT_EQ(table.Result()->Text(), "[{\"id\":1}]");
    EXPECT_EQ(hero.Result()->data, Png);

    // Written after the manifest was made: the file is there, but an address the manifest doesn't
    // list is refused.
    Write("Table/unlisted.json", "[]");
    auto unlisted = catalog->Load("Table/unlisted.json", ContentKind::Text);
    // This resolves to the manifest inside the folder, yet an address containing a climb is
    // refused wherever it would end.
    auto manifest = catalog->Load("../local-content/catalog.json", ContentKind::Text);
    catalog->Poll();
    EXPECT_NE(unlisted.Error().find("not in the catalogue"), std::string::npos) << unlisted.Error();
    EXPECT_TRUE(manifest.HasFailed());
}

// A link in the content folder may point anywhere on the device; only one that stays inside serves.
TEST_F(LocalCatalogTest, LinksLeadingOutOfTheFolderAreRefused)
{
    const std::string outside = AppData::Folder() + "/local-content-secret.json";
    std::ofstream(outside) << "secret";
    std::filesystem::create_symlink(outside, folder + "/Table/out.json");
    std::filesystem::create_symlink(folder + "/Table/tbhero.json", folder + "/Table/in.json");
    const std::string script =
        (std::filesystem::path(KINGDOMS_TEST_DATA) / "../../scripts/make_manifest.py").lexically_normal();
    // The manifest is made again so that it lists both links; otherwise they would fail as
    // unlisted and the check on the link target would not be reached.
    ASSERT_EQ(std::system(("python3 '" + script + "' '" + folder + "'").c_str()), 0);
    // A new catalogue, so that the new manifest is read.
    catalog = std::make_unique<ContentCatalog>(std::make_unique<LocalContentBackend>(folder));

    auto out = catalog->Load("Table/out.json", ContentKind::Text);
    auto in = catalog->Load("Table/in.json", ContentKind::Text);
    catalog->Poll();
    catalog->Poll();
    ASSERT_TRUE(out.HasFailed()) << "the file outside was served";
    EXPECT_NE(out.Error().find("leads out of the catalogue folder"), std::string::npos) << out.Error();
    ASSERT_TRUE(in.Succeeded()) << in.Error();
    EXPECT_EQ(in.Result()->Text(), "[{\"id\":1}]");
    // Lies next to the content folder, so the cleaning in SetUp would not remove it.
    std::filesystem::remove(outside);
}

TEST_F(LocalCatalogTest, HasNoUpdatesAndNoDownloads)
{
    auto check = catalog->CheckForCatalogUpdates();
    auto size = catalog->GetDownloadSize({"Table/tbhero.json", "Hero/关羽.png"});
    auto unknown = catalog->GetDownloadSize({"Table/none.json"});
    ContentDownload download = catalog->DownloadDependencies({"Table/tbhero.json"});
    catalog->Poll();
    ASSERT_TRUE(check.Succeeded());
    EXPECT_TRUE(check.Result().empty());
    // Known content needs no download and has size 0, while an unknown address is an error and not
    // a size of 0.
    EXPECT_EQ(size.Result(), 0);
    EXPECT_TRUE(unknown.HasFailed());
    EXPECT_TRUE(download.IsDone()) << "content on the device is done at the first poll";
    EXPECT_EQ(download.Status(), ContentStatus::Succeeded);
}

TEST_F(LocalCatalogTest, ACallbackThatDropsTheCatalogueEndsItsPoll)
{
    auto first = catalog->CheckForCatalogUpdates();
    auto second = catalog->GetDownloadSize({"Table/tbhero.json"});
    first.OnComplete([this](const Async<std::vector<std::string>>&) { catalog.reset(); });
    // The same rule as for the fake, checked on the real back end: once the callback has destroyed
    // the catalogue, the running Poll has to stop.
    ContentCatalog* polled = catalog.get();
    polled->Poll();
    EXPECT_FALSE(catalog);
    EXPECT_TRUE(first.Succeeded());
    EXPECT_FALSE(second.IsDone()) << "work of the dropped catalogue is dropped with it";
}

TEST_F(LocalCatalogTest, MissingManifestFailsInitialisation)
{
    std::filesystem::remove(folder + "/catalog.json");
    // A catalogue of its own, first used after the manifest is gone. Initialisation reports the
    // unreadable file and the load fails along with it.
    ContentCatalog bare(std::make_unique<LocalContentBackend>(folder));
    auto init = bare.Initialize();
    auto load = bare.Load("Table/tbhero.json", ContentKind::Text);
    bare.Poll();
    EXPECT_NE(init.Error().find("cannot read"), std::string::npos) << init.Error();
    EXPECT_TRUE(load.HasFailed());
}

TEST(ContentCatalogMain, DefaultsToTheAssetsBesideTheBinary)
{
    EXPECT_EQ(LocalContentBackend::DefaultFolder(), AppData::BinaryFolder() + "/assets");
    ContentCatalog catalog(std::make_unique<LocalContentBackend>());
    auto init = catalog.Initialize();
    catalog.Poll();
    // Needs an assets folder with a readable manifest beside the test binary, since a missing
    // manifest fails initialisation.
    EXPECT_TRUE(init.Succeeded()) << init.Error();
}

TEST(ContentCatalogMain, TheFrameLoopPollsTheMainCatalogue)
{
    auto fake = std::make_unique<FakeContentBackend>();
    fake->AddFile("Table/tbhero.json", "[]");
    fake->SetDelayFrames(2);
    ContentCatalog::SetMain(std::move(fake));
    auto load = ContentCatalog::Main().Load("Table/tbhero.json", ContentKind::Text);
    // Replacing the catalogue from inside its own callback is safe: the old one lives to the next frame.
    load.OnComplete(
        [](const Async<ContentHandle>&) { ContentCatalog::SetMain(std::make_unique<LocalContentBackend>()); });
    FrameLoop loop;
    // Nothing here calls Poll: the load can finish only because RunFrame polls the main catalogue,
    // once per frame for the delay of two.
    loop.RunFrame();
    EXPECT_FALSE(load.IsDone());
    loop.RunFrame();
    EXPECT_TRUE(load.Succeeded()) << load.Error();
    // Runs the first frame after the swap, in which the old catalogue is no longer needed.
    loop.RunFrame();
    auto init = ContentCatalog::Main().Initialize();
    loop.RunFrame();
    EXPECT_TRUE(init.Succeeded()) << "the local folder is the main catalogue again: " << init.Error();
}

// Replacing the main catalogue asks the new one for the loads still running on the old one and
// fails its other operations, so no caller waits for ever.
TEST(ContentCatalogMain, ReplacingTheMainCatalogueHandsOverWhatIsRunning)
{
    auto old = std::make_unique<FakeContentBackend>();
    old->AddFile("Table/tbhero.json", "[\"old\"]");
    // Long enough that after the single frame below the load, the check and the download are all
    // still running.
    old->SetDelayFrames(5);
    ContentCatalog::SetMain(std::move(old));
    auto load = ContentCatalog::Main().Load("Table/tbhero.json", ContentKind::Text);
    auto check = ContentCatalog::Main().CheckForCatalogUpdates();
    ContentDownload download = ContentCatalog::Main().DownloadDependencies({"Table/tbhero.json"});
    FrameLoop loop;
    loop.RunFrame();

    auto next = std::make_unique<FakeContentBackend>();
    next->AddFile("Table/tbhero.json", "[\"new\"]");
    // Owned by the main catalogue after SetMain, so it is valid only until the next replacement.
    FakeContentBackend* fresh = next.get();
    ContentCatalog::SetMain(std::move(next));
    // Fails inside SetMain, with no frame in between.
    EXPECT_EQ(check.Error(), "the content catalogue was replaced");
    EXPECT_EQ(download.Status(), ContentStatus::Failed);
    for (int i = 0; i < 3 && !load.IsDone(); ++i) loop.RunFrame();
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    // The caller's operation is the same object as before, but its answer comes from the new back
    // end, read once.
    EXPECT_EQ(load.Result()->Text(), "[\"new\"]");
    EXPECT_EQ(fresh->ReadCount("Table/tbhero.json"), 1);
    EXPECT_TRUE(ContentCatalog::Main().IsLoaded("Table/tbhero.json"));
    // The handover adds no hold of its own, so dropping the operation empties the cache as usual.
    load = {};
    EXPECT_FALSE(ContentCatalog::Main().IsLoaded("Table/tbhero.json"));
    // Leaves the local folder as the main catalogue for whatever runs next; the frame after it
    // lets the replaced one go.
    ContentCatalog::SetMain(std::make_unique<LocalContentBackend>());
    loop.RunFrame();
}

}  // namespace
