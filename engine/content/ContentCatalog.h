#pragma once
// The content catalogue: files by address ("Table/tbhero.json") from one back end, loaded as a kind,
// plus the catalogue-update operations the start-up download drives.
//
// - Every operation answers on the main thread in a later frame, except a load of an address that
//   is already loaded: it completes inside Load, so its callbacks run before Load returns.
// - Addresses and keys are confined (see ContentAddress.h); a refused one fails its operation.
// - A loaded asset stays cached until every handle to it is released (or catalogues are updated).
// - The update, size and initialise operations hold nothing to release: dropping them is enough.
//   A download is released with Release(ContentDownload&), which also stops it.
#include <cstdint>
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

class ContentCatalog {
public:
    // The app's catalogue: the local folder beside the binary until SetMain gives another back end.
    // The frame loop polls it (from the first call of Main or SetMain on).
    static ContentCatalog& Main();
    // Replaces the app's catalogue; operations still running on the old one never complete.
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
    void Release(ContentDownload& download);

    Async<ContentHandle> Load(std::string address, ContentKind kind);
    // Releasing a handle (or any copy of it) twice counts once; the handle is emptied.
    void Release(ContentHandle& handle);
    bool IsLoaded(std::string_view address) const;

    // Once a frame: moves the back end on. Main() is polled by the frame loop; others by their owner.
    void Poll();
    ContentBackend& Backend() { return *backend; }

private:
    struct Loaded {
        std::shared_ptr<const ContentAsset> asset;
        std::set<std::uint64_t> handles;
    };
    ContentHandle Hold(Loaded& loaded);
    static std::string KeysError(const std::vector<std::string>& keys);

    std::unique_ptr<ContentBackend> backend;
    bool initializing = false;
    Async<> initialized;
    std::map<std::string, Loaded, std::less<>> loaded;
    std::uint64_t nextHandle = 1;
    NextFrameQueue later;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace engine
