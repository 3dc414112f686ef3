#pragma once
// The content catalogue: files by address ("Table/tbhero.json") from one back end, loaded as a kind,
// plus the catalogue-update operations the start-up download drives.
//
// - Every operation answers on the main thread in a later frame, except a load of an address that
//   is already loaded: it completes inside Load, so its callbacks run before Load returns.
// - Addresses and keys are confined (see ContentAddress.h); a refused one fails its operation.
// - A loaded asset stays cached while a ContentHandle holds it: until every handle is released or
//   destroyed (or catalogues are updated). An operation keeps its handle as long as a copy of the
//   operation lives; take a hold of your own with Result().Duplicate() to keep the asset longer.
// - SetMain: loads still running on the old catalogue are asked again of the new one and complete
//   from it; its other running operations fail with "the content catalogue was replaced".
// - The update, size and initialise operations hold nothing to release: dropping them is enough.
//   A download is released with Release(ContentDownload&), which also stops it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Async.h"
#include "engine/content/ContentAsset.h"
#include "engine/content/ContentBackend.h"
#include "engine/content/ContentDownload.h"
#include "engine/content/NextFrameQueue.h"

namespace engine {

namespace detail {
// Who holds which loaded asset; handles reach it weakly, so a handle may outlive its catalogue.
struct ContentHolds : std::enable_shared_from_this<ContentHolds> {
    struct Loaded {
        std::shared_ptr<const ContentAsset> asset;
        std::set<std::uint64_t> handles;
    };
    std::map<std::string, Loaded, std::less<>> loaded;
    std::uint64_t nextHandle = 1;

    ContentHandle Hold(Loaded& entry);
    void Release(const ContentAsset& asset, std::uint64_t id);
};
}  // namespace detail

class ContentCatalog {
public:
    // The app's catalogue: the local folder beside the binary until SetMain gives another back end.
    // The frame loop polls it (from the first call of Main or SetMain on).
    static ContentCatalog& Main();
    // Replaces the app's catalogue (see above for what happens to the old one's operations).
    static void SetMain(std::unique_ptr<ContentBackend> backend);

    explicit ContentCatalog(std::unique_ptr<ContentBackend> backend);
    ~ContentCatalog();
    ContentCatalog(const ContentCatalog&) = delete;
    ContentCatalog& operator=(const ContentCatalog&) = delete;

    // Runs once; later calls return the same operation. Loads do not wait for it: a back end reads
    // what it needs on first use.
    Async<> Initialize();
    Async<std::vector<std::string>> CheckForCatalogUpdates();
    Async<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> catalogs);
    Async<std::int64_t> GetDownloadSize(std::vector<std::string> keys);
    ContentDownload DownloadDependencies(std::vector<std::string> keys);
    Async<bool> VerifyLocalContent() { return backend->VerifyLocalContent(); }
    void Release(ContentDownload& download);

    Async<ContentHandle> Load(std::string address, ContentKind kind);
    // The same as handle.Release(): twice counts once; the handle is emptied.
    void Release(ContentHandle& handle);
    bool IsLoaded(std::string_view address) const;

    // Once a frame: moves the back end on. Main() is polled by the frame loop; others by their owner.
    void Poll();
    ContentBackend& Backend() { return *backend; }

private:
    struct PendingLoad {
        std::uint64_t id;
        std::string address;
        ContentKind kind;
        Async<ContentHandle> op;
    };
    template <class T>
    Async<T> Track(Async<T> fromBackend);
    // Hands what is still running to the catalogue that replaces this one.
    void HandOver(ContentCatalog& next);
    static std::string KeysError(const std::vector<std::string>& keys);

    std::unique_ptr<ContentBackend> backend;
    bool initializing = false;
    Async<> initialized;
    std::shared_ptr<detail::ContentHolds> holds;
    std::vector<PendingLoad> pendingLoads;  // waiting for the back end; asked again at a hand-over
    std::uint64_t nextLoad = 1;
    struct Running {
        std::function<bool()> done;
        std::function<void(const std::string& error)> fail;
    };
    std::vector<Running> running;  // operations other than loads, failed at a hand-over
    NextFrameQueue later;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace engine
