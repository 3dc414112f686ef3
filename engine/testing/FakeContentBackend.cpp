/*
 * Queues every content operation as a step that Poll counts down and runs, so answers arrive
 * frames after the call. Each operation counts its call, captures its arguments and returns a
 * handle at once; After puts the step into pending, and nothing completes until Poll runs. Most
 * answers are looked up in the setters' maps when the step runs, so setup changed while an
 * operation waits still counts, but a download fixes its error and total when it starts. A
 * finished download sets its sizes to 0, which later size queries and the local content check then
 * see.
 */
#include "engine/testing/FakeContentBackend.h"

#include <algorithm>

namespace engine {

void FakeContentBackend::SetDelayFrames(int frames)
{
    delayFrames = std::max(frames, 1);
}

void FakeContentBackend::AddFile(std::string address, std::string data)
{
    // emplace leaves a size that is already there, so SetDownloadSize may come before or after
    // AddFile. It must also copy the address before the next line moves it away.
    sizes.emplace(address, 0);
    files[std::move(address)] = std::move(data);
}

void FakeContentBackend::SetDownloadSize(std::string key, std::int64_t bytes)
{
    sizes[std::move(key)] = std::max<std::int64_t>(bytes, 0);
}

void FakeContentBackend::SetCatalogUpdates(std::vector<std::string> catalogs)
{
    updates = std::move(catalogs);
}

void FakeContentBackend::SetLocators(std::vector<ResourceLocator> list)
{
    locators = std::move(list);
}

void FakeContentBackend::SetDownloadBytesPerFrame(std::int64_t bytes)
{
    bytesPerFrame = std::max<std::int64_t>(bytes, 0);
}

void FakeContentBackend::SetFailure(Operation operation, std::string error)
{
    if (error.empty())
        failures.erase(operation);
    else
        failures[operation] = std::move(error);
}

void FakeContentBackend::FailRead(std::string address, std::string error)
{
    if (error.empty())
        readFailures.erase(address);
    else
        readFailures[std::move(address)] = std::move(error);
}

void FakeContentBackend::FailDownload(std::string key, std::string error, bool whileRunning)
{
    if (error.empty()) {
        downloadFailures.erase(key);
        return;
    }
    downloadFailures[std::move(key)] = {std::move(error), whileRunning};
}

int FakeContentBackend::Calls(Operation operation) const
{
    const auto it = calls.find(operation);
    return it == calls.end() ? 0 : it->second;
}

int FakeContentBackend::ReadCount(const std::string& address) const
{
    const auto it = reads.find(address);
    return it == reads.end() ? 0 : it->second;
}

void FakeContentBackend::After(std::function<bool()> step)
{
    // The delay is copied into the step, so a later SetDelayFrames affects only operations started
    // after it.
    pending.push_back({delayFrames, std::move(step)});
}

std::string FakeContentBackend::Failure(Operation operation) const
{
    const auto it = failures.find(operation);
    return it == failures.end() ? std::string() : it->second;
}

std::string FakeContentBackend::UnknownKey(const std::vector<std::string>& keys) const
{
    for (const auto& key : keys)
        if (!sizes.count(key)) return "unknown content key \"" + key + "\"";
    return {};
}

Async<> FakeContentBackend::Initialize()
{
    ++calls[Operation::Initialize];
    Async<> op;
    After([this, op] {
        if (std::string error = Failure(Operation::Initialize); !error.empty())
            op.Fail(error);
        else
            op.Complete();
        return true;
    });
    return op;
}

Async<std::vector<std::string>> FakeContentBackend::CheckForCatalogUpdates()
{
    ++calls[Operation::CheckForCatalogUpdates];
    Async<std::vector<std::string>> op;
    After([this, op] {
        if (std::string error = Failure(Operation::CheckForCatalogUpdates); !error.empty())
            op.Fail(error);
        else
            op.Complete(updates);
        return true;
    });
    return op;
}

Async<std::vector<ResourceLocator>> FakeContentBackend::UpdateCatalogs(std::vector<std::string> catalogs)
{
    ++calls[Operation::UpdateCatalogs];
    Async<std::vector<ResourceLocator>> op;
    After([this, op, catalogs = std::move(catalogs)] {
        if (std::string error = Failure(Operation::UpdateCatalogs); !error.empty())
            op.Fail(error);
        else
            op.Complete(catalogs.empty() ? std::vector<ResourceLocator>{} : locators);
        return true;
    });
    return op;
}

Async<std::int64_t> FakeContentBackend::GetDownloadSize(std::vector<std::string> keys)
{
    ++calls[Operation::GetDownloadSize];
    Async<std::int64_t> op;
    After([this, op, keys = std::move(keys)] {
        std::string error = Failure(Operation::GetDownloadSize);
        if (error.empty()) error = UnknownKey(keys);
        if (!error.empty()) {
            op.Fail(error);
            return true;
        }
        std::int64_t bytes = 0;
        // Every key has passed UnknownKey, so operator[] adds no entry here; a key listed twice is
        // counted twice.
        for (const auto& key : keys) bytes += sizes[key];
        op.Complete(bytes);
        return true;
    });
    return op;
}

Async<bool> FakeContentBackend::VerifyLocalContent()
{
    ++calls[Operation::VerifyLocalContent];
    Async<bool> op;
    After([this, op] {
        if (std::string error = Failure(Operation::VerifyLocalContent); !error.empty()) {
            op.Fail(error);
            return true;
        }
        bool complete = true;
        // One key with bytes left is enough for false; with no keys at all the answer is true.
        for (const auto& [key, bytes] : sizes) complete = complete && bytes <= 0;
        op.Complete(complete);
        return true;
    });
    return op;
}

ContentDownload FakeContentBackend::DownloadDependencies(std::vector<std::string> keys)
{
    ++calls[Operation::DownloadDependencies];
    ContentDownload download(keys.empty() ? std::string("fake download") : "fake download of " + keys.front());
    // Settled at the call, and the first match wins: the operation's failure, then an unknown key,
    // then the first listed key that has a download failure.
    std::string error = Failure(Operation::DownloadDependencies);
    if (error.empty()) error = UnknownKey(keys);
    bool whileRunning = false;
    std::int64_t total = 0;
    for (const auto& key : keys) {
        if (error.empty()) {
            const auto failure = downloadFailures.find(key);
            if (failure != downloadFailures.end()) {
                error = failure->second.error;
                whileRunning = failure->second.whileRunning;
            }
        }
        const auto size = sizes.find(key);
        if (size != sizes.end()) total += size->second;
    }
    download.SetTotalBytes(total);
    After([this, download, error, whileRunning, total, keys] {
        if (download.Released()) {
            download.Fail("released");
            return true;
        }
        // Takes two steps: the first reports the failure and asks to be stepped again, the next
        // finds the status Failed and ends the download. No bytes are added on this path.
        if (!error.empty() && whileRunning) {
            if (download.Status() == ContentStatus::Failed) {
                download.Fail(error);
                return true;
            }
            download.ReportFailure(error);
            return false;
        }
        // With 250 bytes in total and 100 per frame the steps add 100, 100 and 50, and the third
        // one finishes. A failure without whileRunning also ends only here, after all bytes have
        // come in, and leaves the sizes as they were.
        const std::int64_t left = total - download.DownloadedBytes();
        download.AddDownloadedBytes(bytesPerFrame > 0 ? std::min(bytesPerFrame, left) : left);
        if (download.DownloadedBytes() < total) return false;
        if (error.empty()) {
            // Done before Succeed, because a completion may ask for the sizes or drop this object.
            for (const auto& key : keys) sizes[key] = 0;  // on the device now
            download.Succeed();
        } else
            download.Fail(error);
        return true;
    });
    return download;
}

Async<std::string> FakeContentBackend::Read(std::string address)
{
    ++calls[Operation::Read];
    ++reads[address];
    Async<std::string> op;
    After([this, op, address = std::move(address)] {
        std::string error = Failure(Operation::Read);
        if (const auto failure = readFailures.find(address); error.empty() && failure != readFailures.end())
            error = failure->second;
        const auto file = files.find(address);
        // Checked last, so a failure set for the operation or the address is the one reported even
        // when the file is missing. After this line an empty error means that file points at an
        // entry.
        if (error.empty() && file == files.end()) error = "\"" + address + "\" is not in the catalogue";
        if (!error.empty())
            op.Fail(error);
        else
            op.Complete(file->second);
        return true;
    });
    return op;
}

void FakeContentBackend::Poll()
{
    // Taking the list out first lets a completion start operations, which push onto pending,
    // without disturbing the loop. The running step also stays alive in this local list if the
    // back end is destroyed.
    std::vector<Pending> now = std::move(pending);
    pending.clear();
    std::vector<Pending> again;
    // A completion may drop the catalogue that owns this back end: then stop at once.
    std::weak_ptr<bool> token = alive;
    for (auto& item : now) {
        // A delay of 3 counts down to 2, then 1, and the step runs on the third Poll.
        if (--item.frames > 0) {
            again.push_back(std::move(item));
            continue;
        }
        const bool finished = item.step();
        if (token.expired()) return;
        // An unfinished step waits one frame from now on, not the full delay again.
        if (!finished) again.push_back({1, std::move(item.step)});
    }
    // Operations started by a completion above were queued into `pending` meanwhile.
    again.insert(again.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending = std::move(again);
}

}  // namespace engine
