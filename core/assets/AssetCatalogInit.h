#pragma once
// The start-up content download: initialises the catalogue, checks for newer catalogues, applies
// them, adds up the size of their content and downloads it locator by locator, then calls back once.
// A plain object kept by its owner (the entry panel); its steps run over later frames, and nothing
// runs once it is gone.
//
// Failures: every failed step is logged through the engine's error log ("logs Down Error：…",
// "Down Load Size Error:…", "Resources Down Load Error：…"). A download that ends without success is a
// failure too, never a success. After a failure the content already on the device is checked: when
// it is complete and verified the start-up goes on with it (the callback runs); otherwise onFailed
// receives the error, and Init may be called again to retry.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentBackend.h"
#include "engine/content/ContentDownload.h"

class AssetCatalogInit {
public:
    AssetCatalogInit();
    ~AssetCatalogInit();
    AssetCatalogInit(const AssetCatalogInit&) = delete;
    AssetCatalogInit& operator=(const AssetCatalogInit&) = delete;

    // Starts the sequence (again, after a failure) and returns at once.
    void Init(std::function<void()> callBack);

    // Bytes of the updated catalogues' content still to fetch when the sequence began.
    std::int64_t downLoadDataSum = 0;
    // At every polled frame of a download, the bytes it has brought in so far are added.
    std::int64_t downDataNum = 0;
    std::function<void()> callBack;
    std::function<void(const std::string& error)> onFailed;

    bool Running() const { return running; }
    // Share of downLoadDataSum brought in, 0..1; 1 when there was nothing to download and done.
    float Progress() const;

private:
    void Check();
    void Update(std::vector<std::string> catalogs);
    void Size(std::size_t index);
    void Download(std::size_t index);
    void Poll();
    void Succeed();
    void Fail(const std::string& line);
    void StopPolling();
    // A guard for the asynchronous steps: answers of an earlier run or a gone object are dropped.
    std::function<bool()> Current();

    std::vector<engine::ResourceLocator> locators;
    engine::ContentDownload download;
    std::size_t downloading = 0;
    std::int64_t doneBytes = 0;  // of the downloads already finished
    bool running = false;
    bool finished = false;
    int pollHook = 0;
    int run = 0;
    std::shared_ptr<AssetCatalogInit*> self;
};
