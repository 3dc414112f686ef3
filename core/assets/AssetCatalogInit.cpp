/*
 * Brings the content up to date in a chain of asynchronous catalogue steps: initialise, check,
 * update the catalogues, add up the download sizes, then download one locator after another while
 * a frame hook polls. Each step starts the next when it completes. Succeed ends the run; Fail
 * first tries to go on with the content on the device. The continuations ask the guard from
 * Current before they touch the object, so late answers are dropped.
 */
#include "core/assets/AssetCatalogInit.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/scene/FrameLoop.h"

namespace {

engine::ContentCatalog& Catalog()
{
    return engine::ContentCatalog::Main();
}

}  // namespace

// The shared cell holds this object's address. Guards keep only a weak pointer to it, and the
// destructor sets it to null.
AssetCatalogInit::AssetCatalogInit() : self(std::make_shared<AssetCatalogInit*>(this))
{}

AssetCatalogInit::~AssetCatalogInit()
{
    StopPolling();
    if (running) Catalog().Release(download);
    *self = nullptr;
}

// The guard holds true while the object lives, the same run is current and that run has not ended.
// The run number matters after a restart: an answer to run 1 is dropped in run 2 although running
// is true again.
std::function<bool()> AssetCatalogInit::Current()
{
    std::weak_ptr<AssetCatalogInit*> token = self;
    const int started = run;
    return [token, started] {
        auto alive = token.lock();
        return alive && *alive && (*alive)->run == started && (*alive)->running;
    };
}

void AssetCatalogInit::Init(std::function<void()> callBack_)
{
    // A call during a run is ignored together with its callback.
    if (running) return;
    ++run;
    // Both run and running must be set before Current is called and its guard is asked, or the
    // first answer would be dropped.
    running = true;
    finished = false;
    downLoadDataSum = 0;
    downDataNum = 0;
    doneBytes = 0;
    locators.clear();
    callBack = std::move(callBack_);
    auto current = Current();
    Catalog().Initialize().OnComplete([this, current](const engine::Async<>& op) {
        if (!current()) return;
        if (op.HasFailed()) return Fail("logs Down Error：" + op.Error());
        Check();
    });
}

void AssetCatalogInit::Check()
{
    auto current = Current();
    Catalog().CheckForCatalogUpdates().OnComplete([this, current](const engine::Async<std::vector<std::string>>& op) {
        if (!current()) return;
        if (op.HasFailed()) return Fail("logs Down Error：" + op.Error());
        // With no catalogue to update, the run ends here without sizing or downloading.
        if (op.Result().empty()) return Succeed();
        Update(op.Result());
    });
}

void AssetCatalogInit::Update(std::vector<std::string> catalogs)
{
    auto current = Current();
    Catalog()
        .UpdateCatalogs(std::move(catalogs))
        .OnComplete([this, current](const engine::Async<std::vector<engine::ResourceLocator>>& op) {
            if (!current()) return;
            if (op.HasFailed()) return Fail("logs Down Error：" + op.Error());
            locators = op.Result();
            Size(0);
        });
}

// Handles one locator per call and moves on from the completion. Sizes of 100, 0 and 50 add up to
// 150, then Download(0) starts; a negative size counts as 0.
void AssetCatalogInit::Size(std::size_t index)
{
    if (index >= locators.size()) return Download(0);
    auto current = Current();
    Catalog()
        .GetDownloadSize(locators[index].keys)
        .OnComplete([this, current, index](const engine::Async<std::int64_t>& op) {
            if (!current()) return;
            if (op.HasFailed()) return Fail("Down Load Size Error:" + op.Error());
            downLoadDataSum += std::max<std::int64_t>(op.Result(), 0);
            Size(index + 1);
        });
}

void AssetCatalogInit::Download(std::size_t index)
{
    if (index >= locators.size()) return Succeed();
    downloading = index;
    download = Catalog().DownloadDependencies(locators[index].keys);
    // One hook serves all the locators of a run; Poll reads whichever download is current.
    if (!pollHook) {
        auto current = Current();
        pollHook = engine::AddFrameHook(engine::FramePhase::Tick, "AssetCatalogInit", [this, current] {
            if (current()) Poll();
        });
    }
    // Polled at once, so a download that is already done moves on without waiting for a frame.
    Poll();
}

void AssetCatalogInit::Poll()
{
    if (!download.IsDone()) {
        if (download.Status() == engine::ContentStatus::Failed)
            return Fail("Resources Down Load Error：" + download.Error());
        downDataNum += download.DownloadedBytes();
        return;
    }
    if (download.Status() != engine::ContentStatus::Succeeded) {
        // Skipping it would report missing content as loaded; the assets would fail one by one later.
        return Fail("Resources Down Load Error：" + download.Error());
    }
    engine::Log::Info("Finish:" + download.DebugName());
    // The byte count is read before Release gives the download up.
    doneBytes += download.DownloadedBytes();
    Catalog().Release(download);
    Download(downloading + 1);
}

// Finished bytes plus those of the current download, over the total: 100 done and 50 under way out
// of 200 give 0.75. With a total of 0 there is nothing to divide by, so the answer is 1 once
// finished and 0 before.
float AssetCatalogInit::Progress() const
{
    if (downLoadDataSum <= 0) return finished ? 1.f : 0.f;
    std::int64_t bytes = doneBytes;
    if (running && !download.IsDone()) bytes += download.DownloadedBytes();
    return std::clamp(static_cast<float>(static_cast<double>(bytes) / static_cast<double>(downLoadDataSum)), 0.f, 1.f);
}

void AssetCatalogInit::StopPolling()
{
    if (pollHook) engine::RemoveFrameHook(pollHook);
    // Zero makes a second call do nothing and lets the next run add its own hook.
    pollHook = 0;
}

void AssetCatalogInit::Succeed()
{
    StopPolling();
    running = false;
    // Set before the callback, so Progress read inside it gives 1 even when nothing had to be
    // downloaded.
    finished = true;
    engine::Log::Info("init Succeeded");
    if (callBack) callBack();
}

// Logs the line in either case, but passes it to onFailed only if the local content does not
// verify. Until that answer comes running stays true, which keeps the guard valid and makes Init
// refuse a new run.
void AssetCatalogInit::Fail(const std::string& line)
{
    StopPolling();
    engine::Log::Error(line);
    Catalog().Release(download);
    auto current = Current();
    // The content already on the device may be enough to play with.
    Catalog().VerifyLocalContent().OnComplete([this, current, line](const engine::Async<bool>& op) {
        if (!current()) return;
        if (op.Succeeded() && op.Result()) {
            engine::Log::Warning("the content catalogue could not be updated; going on with the content on the device");
            running = false;
            finished = true;
            if (callBack) callBack();
            return;
        }
        running = false;
        if (onFailed) onFailed(line);
    });
}
