#pragma once
// Content from an HTTP(S) folder: <base>catalog.json lists every file with its size and SHA-256,
// and <base><address> serves it. Every download is checked against the manifest before it is kept
// in the cache folder; a cached file is checked again whenever it is read, and fetched anew when it
// no longer matches. The last applied manifest is kept in the cache too, so content already on the
// device loads without the network; applying a manifest deletes the cached files it no longer lists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentBackend.h"
#include "engine/content/ContentManifest.h"
#include "engine/content/NextFrameQueue.h"
#include "engine/net/Http.h"

namespace engine {

class HttpContentBackend : public ContentBackend {
public:
    // A folder of the app data folder, one per base address.
    static std::string DefaultCacheFolder(const std::string& baseUrl);

    // baseUrl: an http:// or https:// address; a missing final "/" is added.
    explicit HttpContentBackend(std::string baseUrl, std::string cacheFolder = {});
    ~HttpContentBackend() override;

    // The one catalogue this back end serves, as CheckForCatalogUpdates names it.
    const std::string& CatalogName() const { return catalogName; }
    const std::string& CacheFolder() const { return cacheFolder; }
    void SetTimeoutSeconds(double seconds) { timeoutSeconds = seconds; }

    Async<> Initialize() override;
    Async<std::vector<std::string>> CheckForCatalogUpdates() override;
    Async<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> catalogs) override;
    Async<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override;
    ContentDownload DownloadDependencies(std::vector<std::string> keys) override;
    Async<bool> VerifyLocalContent() override;
    Async<std::string> Read(std::string address) override;
    void Poll() override;

private:
    using FetchDone = std::function<void(const std::string& error, std::string data)>;
    using ManifestDone = std::function<void(const std::string& error)>;

    std::string EnsureManifest();
    std::string CachePath(const std::string& address) const;
    bool CachedCopyValid(const ContentEntry& entry, std::string* data = nullptr);
    std::vector<const ContentEntry*> Missing(const std::vector<std::string>& keys);
    void FetchManifest(ManifestDone done);
    std::string ApplyPending();
    // Files of earlier manifests that the applied one no longer lists.
    void PruneCache();
    Async<HttpResponse> Fetch(const ContentEntry& entry, FetchDone done);
    void DownloadNext(ContentDownload download, std::vector<ContentEntry> queue, std::size_t next);

    std::string baseUrl;
    std::string cacheFolder;
    std::string catalogName;
    std::string urlError;
    double timeoutSeconds = 60;
    bool loaded = false;
    ContentManifest manifest;
    bool hasPending = false;
    ContentManifest pending;
    std::string pendingText;
    // Cached files checked in this run (address -> the SHA-256 they matched), so that size queries
    // need not hash every file again; a read always checks.
    std::unordered_map<std::string, std::string> verified;
    NextFrameQueue later;
    // The file each running download is fetching, so that Poll can count its bytes as they come.
    struct Running {
        ContentDownload download;
        Async<HttpResponse> request;
        std::int64_t before = 0;  // bytes of the download's earlier files
        std::int64_t size = 0;
    };
    std::vector<Running> running;
    // HTTP completions outlive nothing: they check this first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace engine
