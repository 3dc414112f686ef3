#pragma once
// A content back end for tests: files and catalogue answers are set up in code, every operation
// answers after a set number of frames, and any operation can be made to fail. The keys that size
// queries and downloads know are those given to AddFile or SetDownloadSize; others are errors.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentBackend.h"

namespace engine {

class FakeContentBackend : public ContentBackend {
public:
    enum class Operation {
        Initialize,
        CheckForCatalogUpdates,
        UpdateCatalogs,
        GetDownloadSize,
        DownloadDependencies,
        Read,
        VerifyLocalContent
    };

    // Polls before an operation answers (at least 1, the default).
    void SetDelayFrames(int frames);
    // A file that Read serves; it is on the device already (download size 0).
    void AddFile(std::string address, std::string data);
    // A key whose content is still to be downloaded; while one is, the local content is incomplete.
    void SetDownloadSize(std::string key, std::int64_t bytes);
    // What the update check names and what updating those catalogues hands back.
    void SetCatalogUpdates(std::vector<std::string> catalogs);
    void SetLocators(std::vector<ResourceLocator> locators);
    // Bytes a download brings in per frame; 0 (the default): all of them in its first frame.
    void SetDownloadBytesPerFrame(std::int64_t bytes);

    // The operation fails with `error` (a Read: of every address) until cleared with an empty error.
    void SetFailure(Operation operation, std::string error);
    void FailRead(std::string address, std::string error);
    // A download of `key` ends done with the status Failed; with whileRunning it first reports the
    // status Failed for a frame while not yet done. An empty error clears it.
    void FailDownload(std::string key, std::string error, bool whileRunning = false);

    int Calls(Operation operation) const;
    int ReadCount(const std::string& address) const;

    Async<> Initialize() override;
    Async<std::vector<std::string>> CheckForCatalogUpdates() override;
    Async<std::vector<ResourceLocator>> UpdateCatalogs(std::vector<std::string> catalogs) override;
    Async<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override;
    ContentDownload DownloadDependencies(std::vector<std::string> keys) override;
    Async<bool> VerifyLocalContent() override;
    Async<std::string> Read(std::string address) override;
    void Poll() override;

private:
    struct Pending {
        int frames;
        std::function<bool()> step;  // true when finished; otherwise stepped again next frame
    };
    void After(std::function<bool()> step);
    std::string Failure(Operation operation) const;
    std::string UnknownKey(const std::vector<std::string>& keys) const;

    int delayFrames = 1;
    std::int64_t bytesPerFrame = 0;
    std::map<std::string, std::string> files;
    std::map<std::string, std::int64_t> sizes;
    std::map<std::string, std::string> readFailures;
    struct DownloadFailure {
        std::string error;
        bool whileRunning = false;
    };
    std::map<std::string, DownloadFailure> downloadFailures;
    std::vector<std::string> updates;
    std::vector<ResourceLocator> locators;
    std::map<Operation, std::string> failures;
    std::map<Operation, int> calls;
    std::map<std::string, int> reads;
    std::vector<Pending> pending;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace engine
