/*
 * Moves a download's shared state forward, seen by every copy of the handle; once done is set, the
 * outcome, error and byte count no longer change.
 */
#include "engine/content/ContentDownload.h"

#include <limits>

namespace engine {

ContentDownload::ContentDownload(std::string debugName) : state(std::make_shared<State>())
{
    state->debugName = std::move(debugName);
}

void ContentDownload::SetTotalBytes(std::int64_t bytes) const
{
    state->total = bytes < 0 ? 0 : bytes;
}

void ContentDownload::AddDownloadedBytes(std::int64_t bytes) const
{
    if (bytes <= 0 || state->done) return;
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // The test subtracts instead of adding, so it cannot overflow: at 5 below the maximum, 10 more
    // bytes give the maximum.
    state->downloaded = bytes > max - state->downloaded ? max : state->downloaded + bytes;
    if (state->total > 0) state->completion.SetProgress(static_cast<float>(state->downloaded) / state->total);
}

void ContentDownload::Succeed() const
{
    if (state->done) return;
    state->done = true;
    state->status = ContentStatus::Succeeded;
    state->error.clear();
    state->completion.Complete();
}

void ContentDownload::Fail(std::string error) const
{
    if (state->done) return;
    // Has to run before done is set, because ReportFailure ignores a finished download and the
    // error would be lost.
    ReportFailure(std::move(error));
    state->done = true;
    state->completion.Fail(state->error);
}

void ContentDownload::ReportFailure(std::string error) const
{
    if (state->done) return;
    state->status = ContentStatus::Failed;
    state->error = error.empty() ? "download failed" : std::move(error);
}

}  // namespace engine
