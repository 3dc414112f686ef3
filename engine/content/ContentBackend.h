#pragma once
// Where the content catalogue's files come from. A back end answers on the main thread, from its
// Poll() (called once a frame) or from the HTTP client's, never inside the call that asked: an
// operation made in one frame completes in a later one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Async.h"
#include "engine/content/ContentDownload.h"

namespace engine {

// A catalogue as an update hands it back: its name and the keys (addresses) of its content.
struct ResourceLocator {
    std::string name;
    std::vector<std::string> keys;
};

class ContentBackend {
public:
    virtual ~ContentBackend() = default;

    virtual Async<> Initialize() = 0;
    // The names of the catalogues that changed; empty when all are current.
    virtual Async<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual Async<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> catalogs) = 0;
    // Bytes still to fetch for these keys; an unknown key is an error.
    virtual Async<std::int64_t> GetDownloadSize(std::vector<std::string> keys) = 0;
    virtual ContentDownload DownloadDependencies(std::vector<std::string> keys) = 0;
    // True when every file of the catalogue now applied is on the device and matches its manifest, so
    // the game can go on with it when an update cannot be had; false (or a failure) otherwise.
    virtual Async<bool> VerifyLocalContent() = 0;
    // The file at a confined address, as stored.
    virtual Async<std::string> Read(std::string address) = 0;

    virtual void Poll() = 0;
};

}  // namespace engine
