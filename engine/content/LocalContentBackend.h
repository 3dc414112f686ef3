#pragma once
// Content from a folder on disk holding a catalog.json: by default the assets/ folder that the
// build copies beside the binary. It never has updates and nothing to download.
#include <memory>
#include <string>

#include "engine/content/ContentBackend.h"
#include "engine/content/ContentManifest.h"
#include "engine/content/NextFrameQueue.h"

namespace engine {

class LocalContentBackend : public ContentBackend {
public:
    // The default folder: "assets" beside the binary.
    static std::string DefaultFolder();

    explicit LocalContentBackend(std::string folder = DefaultFolder());

    Async<> Initialize() override;
    Async<std::vector<std::string>> CheckForCatalogUpdates() override;
    Async<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> catalogs) override;
    Async<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override;
    ContentDownload DownloadDependencies(std::vector<std::string> keys) override;
    Async<bool> VerifyLocalContent() override;
    Async<std::string> Read(std::string address) override;
    void Poll() override;

private:
    // Reads the manifest the first time something needs it; empty on success.
    std::string EnsureManifest();

    std::string folder;
    bool loaded = false;
    std::string loadError;
    ContentManifest manifest;
    NextFrameQueue later;
};

}  // namespace engine
