#pragma once
// A pollable download of content: a cheap copyable handle to shared state that the back end moves
// forward on the main thread and holders read once a frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Async.h"

namespace engine {

enum class ContentStatus { None = 0, Succeeded = 1, Failed = 2 };

class ContentDownload {
public:
    explicit ContentDownload(std::string debugName = {});

    bool IsDone() const { return state->done; }
    ContentStatus Status() const { return state->status; }
    // Bytes brought in so far by this download (content already on the device counts nothing).
    std::int64_t DownloadedBytes() const { return state->downloaded; }
    std::int64_t TotalBytes() const { return state->total; }
    const std::string& DebugName() const { return state->debugName; }
    // Empty unless the status is Failed.
    const std::string& Error() const { return state->error; }
    // Completes when the download succeeds, fails when it fails.
    Async<> Completion() const { return state->completion; }
    // Set by ContentCatalog::Release; the producer stops at its next step.
    bool Released() const { return state->released; }

    // Producer side.
    void SetTotalBytes(std::int64_t bytes) const;
    void AddDownloadedBytes(std::int64_t bytes) const;
    void Succeed() const;
    void Fail(std::string error) const;
    // Reports the status Failed while the download has not yet finished (a back end that notices a
    // fault before it has wound down); Fail() still has to follow.
    void ReportFailure(std::string error) const;
    void MarkReleased() const { state->released = true; }

private:
    struct State {
        bool done = false;
        bool released = false;
        ContentStatus status = ContentStatus::None;
        std::int64_t downloaded = 0;
        std::int64_t total = 0;
        std::string debugName;
        std::string error;
        Async<> completion;
    };
    std::shared_ptr<State> state;
};

}  // namespace engine
