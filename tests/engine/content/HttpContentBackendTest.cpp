/*
 * Runs the content catalogue and its HTTP backend against a loopback server whose manifest can
 * promise other bytes than the server hands out. Operations are started first and finish while the
 * catalogue is polled, so the tests wait on them through Await or PollUntil. Each test has its own
 * cache folder, and a second catalogue on that folder plays the part of a restarted program. The
 * server counts requests by path, which is how the tests tell a file read from disk from one
 * fetched again.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>

#include <httplib.h>

#include "engine/AppData.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/HttpContentBackend.h"
#include "engine/net/Http.h"
#include "engine/net/LoopbackServer.h"

using namespace engine;
using testing_net::LoopbackServer;

namespace {

// 8 signature bytes plus 11 characters make 19 bytes; the signature lets it load as an image.
const std::string Png = std::string("\x89PNG\r\n\x1a\n", 8) + "hero pixels";

// A content server: a manifest built from `listed` (what the manifest claims) and `served` (what
// the server hands out), counting the requests for every path.
class ContentServer {
public:
    ContentServer()
        : server([this](httplib::Server& s) {
              s.Get("/content/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
                  // Held for the whole handler, so the count and the answer belong to one state of
                  // the server. It is let go before a held body is streamed, which leaves the test
                  // free to call Requests() or Put() meanwhile.
                  std::lock_guard lock(mutex);
                  const std::string address = req.matches[1];
                  // Counted before the status is chosen, so a request that ends in 404 counts as
                  // well.
                  ++requests[address];
                  if (address == "catalog.json" && manifestStatus != 200) {
                      res.status = manifestStatus;
                      return;
                  }
                  // The manifest's name is kept out of the lookup, so a served file called
                  // catalog.json could not take its place.
                  const auto it = address == "catalog.json" ? served.end() : served.find(address);
                  if (address == "catalog.json")
                      res.set_content(ManifestLocked(), "application/json");
                  else if (it != served.end() && address == heldAddress)
                      ServeHeld(it->second, res);
                  else if (it != served.end())
                      res.set_content(it->second, "application/octet-stream");
                  else
                      res.status = 404;
              });
          })
    {}

    void Put(const std::string& address, const std::string& data) { Put(address, data, data); }
    // The manifest gets the size and hash of listedData while a request gets servedData; differing
    // arguments make a file that fails verification.
    void Put(const std::string& address, const std::string& listedData, const std::string& servedData)
    {
        std::lock_guard lock(mutex);
        listed[address] = listedData;
        served[address] = servedData;
    }
    // Drops the file from both maps, so it leaves the next manifest and a request for it gives
    // 404.
    void Remove(const std::string& address)
    {
        std::lock_guard lock(mutex);
        listed.erase(address);
        served.erase(address);
    }
    // The file's first `bytes` go out at once, the rest once Release() is called.
    void Hold(const std::string& address, std::size_t bytes)
    {
        std::lock_guard lock(mutex);
        heldAddress = address;
        heldBytes = bytes;
    }
    // The flag is set under holdMutex so that a waiting response cannot miss the wake-up between
    // testing the flag and going to sleep. It stays set, so a later Hold() in the same test no
    // longer delays anything.
    void Release()
    {
        std::lock_guard lock(holdMutex);
        released = true;
        wake.notify_all();
    }
    void SetManifestStatus(int status)
    {
        std::lock_guard lock(mutex);
        manifestStatus = status;
    }
    // Replaces the generated manifest word for word, which allows sizes and addresses that Put()
    // could not produce. An empty text brings the generated one back.
    void SetManifestText(std::string text)
    {
        std::lock_guard lock(mutex);
        manifestOverride = std::move(text);
    }
    int Requests(const std::string& address)
    {
        std::lock_guard lock(mutex);
        // A path that was not requested yet is inserted with a count of 0.
        return requests[address];
    }
    std::string Base() const { return server.Url("/content"); }

private:
    // Called with mutex held, but the provider runs after the handler has returned. It therefore
    // captures its own copies of the data and the split point instead of reading the guarded
    // members. The split point must not exceed the data's length.
    void ServeHeld(std::string data, httplib::Response& res)
    {
        const std::size_t first = heldBytes;
        res.set_content_provider(data.size(), "application/octet-stream",
                                 [this, data, first](size_t offset, size_t, httplib::DataSink& sink) {
                                     // With 200000 bytes held at 50000, the call at offset 0
                                     // writes 50000 and the call at offset 50000 waits, then
                                     // writes the other 150000.
                                     if (offset < first) return sink.write(data.data(), first);
                                     std::unique_lock lock(holdMutex);
                                     // The wait is bounded, so a test that stops early cannot
                                     // block the server's thread for good; after five seconds the
                                     // rest goes out anyway.
                                     wake.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
                                     return sink.write(data.data() + offset, data.size() - offset);
                                 });
    }

    // The caller must hold mutex. Entries follow the map's byte order of addresses, which the key
    // lists expected by the tests rely on.
    std::string ManifestLocked() const
    {
        if (!manifestOverride.empty()) return manifestOverride;
        std::string text = R"({"version":1,"files":[)";
        bool first = true;
        for (const auto& [address, data] : listed) {
            if (!first) text += ",";
            first = false;
            // Size and hash come from the listed data, not the served data. Addresses are pasted
            // in without JSON escaping, so they must not contain quotes or backslashes.
            text += R"({"address":")" + address + R"(","size":)" + std::to_string(data.size()) + R"(,"sha256":")" +
                    Sha256Hex(data) + R"("})";
        }
        return text + "]}";
    }

    // Guards the maps, the hold settings and the manifest settings, which the test changes while
    // requests may be running.
    std::mutex mutex;
    std::map<std::string, std::string> listed;
    std::map<std::string, std::string> served;
    std::map<std::string, int> requests;
    std::string heldAddress;
    std::size_t heldBytes = 0;
    // Guards only the released flag. Waiting on mutex instead would tie a stalled download to the
    // lock that every request needs.
    std::mutex holdMutex;
    std::condition_variable wake;
    bool released = false;
    int manifestStatus = 200;
    std::string manifestOverride;
    // Declared last so that it is built after, and destroyed before, the members its handlers use.
    LoopbackServer server;
};

// Gives each test a server with two good files and one whose bytes do not match the manifest, plus
// an empty cache folder.
class HttpContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        // Named after the running test so tests do not share a cache. Leftovers of an earlier run
        // are deleted, since they would upset the request counts.
        cacheFolder =
            AppData::Folder() + "/http-content-" + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(cacheFolder);
        content.Put("Table/good.json", "[1,2,3]");
        content.Put("Hero/关羽.png", Png);
        // Both texts are 12 bytes long, so the size agrees and only the hash can tell them apart.
        content.Put("Table/bad.json", "[\"original\"]", "[\"tampered\"]");
    }
    void TearDown() override
    {
        // Released first, so that a response still held by a failed test does not sit out its
        // timeout while the fixture is torn down.
        content.Release();
        Http::CancelAll();
        Log::SetEcho(true);
    }

    // Every call builds a new backend on the same folder, so only what is on disk passes from one
    // catalogue to the next.
    std::unique_ptr<ContentCatalog> MakeCatalog(const std::string& base)
    {
        return std::make_unique<ContentCatalog>(std::make_unique<HttpContentBackend>(base, cacheFolder));
    }
    template <class Op>
    void Await(ContentCatalog& catalog, const Op& op)
    {
        // Polling the catalogue between checks is what moves the operation forward. A timeout is
        // recorded as a failure but does not end the test, so later lines still run.
        EXPECT_TRUE(testing_net::PollUntil([&] { return op.IsDone(); }, 10, [&] { catalog.Poll(); }));
    }
    // Brings the catalogue up to date the way start-up does; returns the keys of the update.
    std::vector<std::string> Update(ContentCatalog& catalog)
    {
        // Each step is awaited before the next because UpdateCatalogs takes the list that the
        // check found.
        auto init = catalog.Initialize();
        Await(catalog, init);
        EXPECT_TRUE(init.Succeeded()) << init.Error();
        auto check = catalog.CheckForCatalogUpdates();
        Await(catalog, check);
        EXPECT_TRUE(check.Succeeded()) << check.Error();
        auto update = catalog.UpdateCatalogs(check.Result());
        Await(catalog, update);
        EXPECT_TRUE(update.Succeeded()) << update.Error();
        // Only the first updated catalogue is looked at; with no update the result is an empty
        // list.
        return update.Result().empty() ? std::vector<std::string>{} : update.Result()[0].keys;
    }

    ContentServer content;
    std::string cacheFolder;
};

TEST_F(HttpContentTest, UpdatesDownloadsAndServesFromTheCache)
{
    auto catalog = MakeCatalog(content.Base());
    const std::vector<std::string> keys = Update(*catalog);
    // The whole manifest in its sorted order, including the file that will fail verification,
    // since nothing has been downloaded yet.
    EXPECT_EQ(keys, (std::vector<std::string>{"Hero/关羽.png", "Table/bad.json", "Table/good.json"}));

    const std::vector<std::string> wanted{"Table/good.json", "Hero/关羽.png"};
    auto size = catalog->GetDownloadSize(wanted);
    Await(*catalog, size);
    // 7 bytes of "[1,2,3]" plus 19 of the image make 26.
    EXPECT_EQ(size.Result(), static_cast<std::int64_t>(7 + Png.size()));

    ContentDownload download = catalog->DownloadDependencies(wanted);
    // The catalogue has not been polled since the call, so the download cannot have finished yet.
    EXPECT_FALSE(download.IsDone());
    Await(*catalog, download);
    EXPECT_EQ(download.Status(), ContentStatus::Succeeded) << download.Error();
    EXPECT_EQ(download.DownloadedBytes(), size.Result());
    EXPECT_EQ(content.Requests("Table/good.json"), 1);
    EXPECT_EQ(content.Requests("Hero/关羽.png"), 1);

    auto sizeAfter = catalog->GetDownloadSize(wanted);
    auto check = catalog->CheckForCatalogUpdates();
    Await(*catalog, sizeAfter);
    Await(*catalog, check);
    EXPECT_EQ(sizeAfter.Result(), 0);
    EXPECT_TRUE(check.Succeeded() && check.Result().empty()) << "the applied manifest is current";

    // A fresh start on the same cache: the files come from disk, not the server.
    auto restarted = MakeCatalog(content.Base());
    // Loaded without calling Initialize() or Update() first, so Load has to work on a catalogue
    // that was only just made.
    auto table = restarted->Load("Table/good.json", ContentKind::Text);
    auto hero = restarted->Load("Hero/关羽.png", ContentKind::Image);
    Await(*restarted, table);
    Await(*restarted, hero);
    ASSERT_TRUE(table.Succeeded()) << table.Error();
    ASSERT_TRUE(hero.Succeeded()) << hero.Error();
    EXPECT_EQ(table.Result()->Text(), "[1,2,3]");
    EXPECT_EQ(hero.Result()->data, Png);
    // Still the single request from the first download.
    EXPECT_EQ(content.Requests("Table/good.json"), 1);
    EXPECT_EQ(content.Requests("Hero/关羽.png"), 1);
}

TEST_F(HttpContentTest, DownloadCountsBytesWhileAFileComesIn)
{
    const std::string big(200000, 'b');
    content.Put("Big/file.bin", big);
    // Set before the download starts, so the response is split from its first byte.
    content.Hold("Big/file.bin", 50000);
    auto catalog = MakeCatalog(content.Base());
    Update(*catalog);
    ContentDownload download = catalog->DownloadDependencies({"Table/good.json", "Big/file.bin"});
    // 50007 is the whole small file plus the first part of the big one. Reaching it shows that
    // bytes count as they arrive, not once a file is complete.
    EXPECT_TRUE(
        testing_net::PollUntil([&] { return download.DownloadedBytes() >= 7 + 50000; }, 10, [&] { catalog->Poll(); }));
    // The remaining 150000 bytes are waiting for Release(), so the count is at 50007 of 200007.
    EXPECT_FALSE(download.IsDone());
    EXPECT_LT(download.DownloadedBytes(), download.TotalBytes());
    EXPECT_EQ(download.TotalBytes(), static_cast<std::int64_t>(7 + big.size()));
    content.Release();
    Await(*catalog, download);
    EXPECT_EQ(download.Status(), ContentStatus::Succeeded) << download.Error();
    EXPECT_EQ(download.DownloadedBytes(), download.TotalBytes());
}

TEST_F(HttpContentTest, CachedContentLoadsWithoutTheServer)
{
    {
        // Lives only inside this block, so the offline catalogue below can share nothing with it
        // but the folder.
        auto catalog = MakeCatalog(content.Base());
        Update(*catalog);
        auto download = catalog->DownloadDependencies({"Table/good.json"});
        Await(*catalog, download);
        ASSERT_EQ(download.Status(), ContentStatus::Succeeded) << download.Error();
    }
    // A port with no server behind it, so anything that needs the network must fail.
    auto offline = MakeCatalog("http://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/content/");
    auto init = offline->Initialize();
    auto check = offline->CheckForCatalogUpdates();
    auto table = offline->Load("Table/good.json", ContentKind::Text);
    auto notCached = offline->Load("Hero/关羽.png", ContentKind::Image);
    Await(*offline, init);
    Await(*offline, check);
    Await(*offline, table);
    Await(*offline, notCached);
    EXPECT_TRUE(init.Succeeded()) << init.Error();
    // The check has to reach the server and fails, yet that must not spoil Initialize() or the
    // load of a cached file started beside it.
    EXPECT_TRUE(check.HasFailed());
    ASSERT_TRUE(table.Succeeded()) << table.Error();
    EXPECT_EQ(table.Result()->Text(), "[1,2,3]");
    // Listed in the saved manifest but not downloaded, so there is no copy to fall back on.
    EXPECT_TRUE(notCached.HasFailed());
}

TEST_F(HttpContentTest, FileThatDoesNotMatchItsHashIsRefused)
{
    auto catalog = MakeCatalog(content.Base());
    Update(*catalog);
    ContentDownload download = catalog->DownloadDependencies({"Table/good.json", "Table/bad.json"});
    Await(*catalog, download);
    // One bad file fails the download as a whole, and the error has to name that file and not the
    // good one beside it.
    EXPECT_EQ(download.Status(), ContentStatus::Failed);
    EXPECT_NE(download.Error().find("Table/bad.json"), std::string::npos) << download.Error();
    EXPECT_NE(download.Error().find("SHA-256"), std::string::npos) << download.Error();

    // Load fetches by itself, so the same verification has to hold on this path too.
    auto load = catalog->Load("Table/bad.json", ContentKind::Text);
    Await(*catalog, load);
    EXPECT_TRUE(load.HasFailed());
    EXPECT_NE(load.Error().find("SHA-256"), std::string::npos) << load.Error();
    // Refused bytes must not be left under the file's cached name, where a later start could find
    // them.
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "/files/Table/bad.json"));
}

TEST_F(HttpContentTest, DamagedCachedFileIsFetchedAgain)
{
    auto catalog = MakeCatalog(content.Base());
    Update(*catalog);
    auto first = catalog->Load("Table/good.json", ContentKind::Text);
    Await(*catalog, first);
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    // The replacement is 7 bytes long like the original, so a size check alone would miss it. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // next catalogue starts.
    std::ofstream(cacheFolder + "/files/Table/good.json", std::ios::trunc) << "[6,6,6]";

    auto restarted = MakeCatalog(content.Base());
    auto size = restarted->GetDownloadSize({"Table/good.json"});
    auto again = restarted->Load("Table/good.json", ContentKind::Text);
    Await(*restarted, size);
    Await(*restarted, again);
    // The damaged copy does not count as cached, so its full 7 bytes are due again.
    EXPECT_EQ(size.Result(), 7);
    ASSERT_TRUE(again.Succeeded()) << again.Error();
    EXPECT_EQ(again.Result()->Text(), "[1,2,3]");
    // One request for the first load and one to replace the damaged copy.
    EXPECT_EQ(content.Requests("Table/good.json"), 2);
}

TEST_F(HttpContentTest, ChangedManifestIsAnUpdate)
{
    auto catalog = MakeCatalog(content.Base());
    Update(*catalog);
    // Both files are loaded first so that the cache holds an old version of one and a copy of the
    // other when the manifest changes.
    auto old = catalog->Load("Table/good.json", ContentKind::Text);
    auto hero = catalog->Load("Hero/关羽.png", ContentKind::Image);
    Await(*catalog, old);
    Await(*catalog, hero);
    ASSERT_TRUE(std::filesystem::exists(cacheFolder + "/files/Hero/关羽.png"));

    content.Put("Table/good.json", "[4,5]");
    content.Put("Table/new.json", "{}");
    content.Remove("Hero/关羽.png");
    const auto keys = Update(*catalog);
    // The keys are the complete new manifest rather than the differences: Table/bad.json did not
    // change and is still listed.
    EXPECT_EQ(keys, (std::vector<std::string>{"Table/bad.json", "Table/good.json", "Table/new.json"}));
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "/files/Hero/关羽.png")) << "an unlisted file stays cached";
    auto size = catalog->GetDownloadSize({"Table/good.json", "Table/new.json"});
    auto fresh = catalog->Load("Table/good.json", ContentKind::Text);
    Await(*catalog, size);
    Await(*catalog, fresh);
    // 5 bytes of "[4,5]" and 2 of "{}"; the cached old version of good.json earns no reduction.
    EXPECT_EQ(size.Result(), 5 + 2);
    EXPECT_EQ(fresh.Result()->Text(), "[4,5]");
}

TEST_F(HttpContentTest, DownloadSizesPastTheIntegerRangeSaturate)
{
    // One below the maximum, so a total equal to the maximum can only come from capping the sum,
    // not from the size of a single file.
    const std::string huge = std::to_string(std::numeric_limits<std::int64_t>::max() - 1);
    std::string files;
    for (const char* address : {"Table/a.json", "Table/b.json"}) {
        if (!files.empty()) files += ",";
        files += R"({"address":")" + std::string(address) + R"(","size":)" + huge + R"(,"sha256":")" +
                 std::string(64, 'a') + R"("})";
    }
    // Written by hand because Put() takes sizes from real data. Neither file is in the served map,
    // so both requests give 404.
    content.SetManifestText(R"({"version":1,"files":[)" + files + "]}");
    auto catalog = MakeCatalog(content.Base());
    Update(*catalog);
    auto size = catalog->GetDownloadSize({"Table/a.json", "Table/b.json"});
    auto download = catalog->DownloadDependencies({"Table/a.json", "Table/b.json"});
    Await(*catalog, size);
    EXPECT_EQ(size.Result(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(testing_net::PollUntil([&] { return download.IsDone(); }, 10, [&] { catalog->Poll(); }));
    // The capped total must still stand after the download has failed.
    EXPECT_EQ(download.TotalBytes(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(download.Status(), ContentStatus::Failed) << "the server has neither file";
}

TEST_F(HttpContentTest, ManifestAndAddressFaultsAreErrors)
{
    auto catalog = MakeCatalog(content.Base());
    content.SetManifestStatus(404);
    auto missing = catalog->CheckForCatalogUpdates();
    Await(*catalog, missing);
    EXPECT_NE(missing.Error().find("HTTP 404"), std::string::npos) << missing.Error();

    content.SetManifestStatus(200);
    content.SetManifestText(R"({"version":1,"files":[{"address":"../../x","size":1,"sha256":")" + std::string(64, 'a') +
                            R"("}]})");
    // The bad address makes the check itself fail, before any update could be applied.
    auto climbing = catalog->CheckForCatalogUpdates();
    Await(*catalog, climbing);
    EXPECT_NE(climbing.Error().find("\"..\""), std::string::npos) << climbing.Error();

    // Back to the generated manifest. The same catalogue must still update normally after the two
    // failed checks.
    content.SetManifestText("");
    Update(*catalog);
    // An address outside the manifest is turned down without asking the server, which the request
    // count of 0 below confirms.
    auto unlisted = catalog->Load("Table/none.json", ContentKind::Text);
    auto unknownCatalog = catalog->UpdateCatalogs({"elsewhere"});
    Await(*catalog, unlisted);
    Await(*catalog, unknownCatalog);
    EXPECT_NE(unlisted.Error().find("not in the catalogue"), std::string::npos) << unlisted.Error();
    EXPECT_TRUE(unknownCatalog.HasFailed());
    EXPECT_EQ(content.Requests("Table/none.json"), 0);

    // The constructor takes the unsuitable base and the error shows up in Initialize(). The
    // separate folder keeps this catalogue away from the cache used above.
    ContentCatalog notHttp(std::make_unique<HttpContentBackend>("file:///etc/", cacheFolder + "-file"));
    auto init = notHttp.Initialize();
    Await(notHttp, init);
    EXPECT_NE(init.Error().find("not http or https"), std::string::npos) << init.Error();
}

}  // namespace
