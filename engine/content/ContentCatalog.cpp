/*
 * Serves files by address from one back end and tracks who holds each one. Load answers from the
 * table of loaded assets when it can; otherwise it records a pending load, asks the back end,
 * checks the bytes against the kind and enters them in the table. Initialise, update, size and
 * download operations are listed so that a replacement catalogue can fail them. Handles reach the
 * table weakly, and releasing the last one removes its entry. Poll has to be called regularly,
 * since queued refusals and the back end's own poll run from there.
 */
#include "engine/content/ContentCatalog.h"

#include <utility>

#include "engine/content/ContentAddress.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

struct MainCatalog {
    std::unique_ptr<ContentCatalog> current;
    // Catalogues replaced by SetMain, kept until the next frame's poll: SetMain may be called from
    // inside a callback that the old catalogue is running.
    std::vector<std::unique_ptr<ContentCatalog>> retired;
};

MainCatalog& MainSlot()
{
    // Both statics are set up on the first call alone, so one hook is added however often the
    // catalogue is replaced.
    static MainCatalog main;
    static const int hook = AddFrameHook(FramePhase::Poll, "ContentCatalog.Poll", [] {
        main.retired.clear();
        if (main.current) main.current->Poll();
    });
    (void)hook;
    return main;
}

}  // namespace

ContentCatalog& ContentCatalog::Main()
{
    auto& main = MainSlot();
    if (!main.current) main.current = std::make_unique<ContentCatalog>(std::make_unique<LocalContentBackend>());
    return *main.current;
}

void ContentCatalog::SetMain(std::unique_ptr<ContentBackend> backend)
{
    auto& main = MainSlot();
    std::unique_ptr<ContentCatalog> old = std::move(main.current);
    main.current = std::make_unique<ContentCatalog>(std::move(backend));
    if (old) {
        // The new catalogue is already in place here, because callbacks run by the hand-over may
        // call Main().
        old->HandOver(*main.current);
        main.retired.push_back(std::move(old));
    }
}

ContentCatalog::ContentCatalog(std::unique_ptr<ContentBackend> b)
    : backend(std::move(b)), holds(std::make_shared<detail::ContentHolds>())
{}

ContentCatalog::~ContentCatalog() = default;

void ContentCatalog::HandOver(ContentCatalog& next)
{
    // Answers the old back end still gives are dropped from now on.
    alive = std::make_shared<bool>(true);
    auto loads = std::move(pendingLoads);
    pendingLoads.clear();
    for (auto& pending : loads) {
        if (pending.op.IsDone()) continue;
        // The new operation keeps its own handle, so the old one gets a separate hold that can
        // outlive it.
        next.Load(pending.address, pending.kind).OnComplete([op = pending.op](const Async<ContentHandle>& again) {
            if (again.HasFailed())
                op.Fail(again.Error());
            else
                op.Complete(again.Result().Duplicate());
        });
    }
    // The list is moved out before the loop, since a failure's callback may start another
    // operation here and change it.
    auto others = std::move(running);
    running.clear();
    for (auto& op : others)
        if (!op.done()) op.fail("the content catalogue was replaced");
}

// Gives the caller an operation separate from the back end's, so a hand-over can fail it at once;
// the expired token then keeps the late answer from finishing it a second time.
template <class T>
Async<T> ContentCatalog::Track(Async<T> fromBackend)
{
    Async<T> op;
    std::erase_if(running, [](const Running& r) { return r.done(); });
    running.push_back({[op] { return op.IsDone(); }, [op](const std::string& error) { op.Fail(error); }});
    std::weak_ptr<bool> token = alive;
    fromBackend.OnComplete([token, op](const Async<T>& done) {
        if (token.expired()) return;
        if (done.HasFailed())
            op.Fail(done.Error());
        else
            op.Complete(done.Result());
    });
    return op;
}

std::string ContentCatalog::KeysError(const std::vector<std::string>& keys)
{
    for (const auto& key : keys)
        if (std::string error = ContentAddressError(key); !error.empty()) return error;
    return {};
}

Async<> ContentCatalog::Initialize()
{
    // The flag is not reset on failure, so a failed start is final: later calls get the same
    // failed operation.
    if (!initializing) {
        initializing = true;
        Track(backend->Initialize()).OnComplete([op = initialized](const Async<>& done) {
            if (done.HasFailed())
                op.Fail(done.Error());
            else
                op.Complete();
        });
    }
    return initialized;
}

Async<std::vector<std::string>> ContentCatalog::CheckForCatalogUpdates()
{
    return Track(backend->CheckForCatalogUpdates());
}

Async<std::vector<ResourceLocator>> ContentCatalog::UpdateCatalogs(std::vector<std::string> catalogs)
{
    Async<std::vector<ResourceLocator>> op = Track(backend->UpdateCatalogs(std::move(catalogs)));
    std::weak_ptr<detail::ContentHolds> weakHolds = holds;
    // Assets loaded before the update may be stale: later loads read them anew. This runs before any
    // callback the caller adds.
    op.OnComplete([weakHolds](const auto& done) {
        if (auto h = weakHolds.lock(); h && done.Succeeded()) h->loaded.clear();
    });
    return op;
}

Async<std::int64_t> ContentCatalog::GetDownloadSize(std::vector<std::string> keys)
{
    if (std::string error = KeysError(keys); !error.empty()) {
        Async<std::int64_t> op;
        // Queued rather than failed here, so the caller can add its callbacks before the failure
        // arrives.
        later.Add([op, error] { op.Fail(error); });
        return op;
    }
    return Track(backend->GetDownloadSize(std::move(keys)));
}

ContentDownload ContentCatalog::DownloadDependencies(std::vector<std::string> keys)
{
    if (std::string error = KeysError(keys); !error.empty()) {
        ContentDownload download("refused download");
        later.Add([download, error] { download.Fail(error); });
        return download;
    }
    // The back end's own handle is returned with no token around it: once a hand-over has failed
    // it, its done flag makes a later Succeed or Fail do nothing.
    ContentDownload download = backend->DownloadDependencies(std::move(keys));
    std::erase_if(running, [](const Running& r) { return r.done(); });
    running.push_back(
        {[download] { return download.IsDone(); }, [download](const std::string& error) { download.Fail(error); }});
    return download;
}

void ContentCatalog::Release(ContentDownload& download)
{
    download.MarkReleased();
    download = ContentDownload();
}

Async<ContentHandle> ContentCatalog::Load(std::string address, ContentKind kind)
{
    Async<ContentHandle> op;
    if (std::string error = ContentAddressError(address); !error.empty()) {
        later.Add([op, error] { op.Fail(error); });
        return op;
    }
    if (auto it = holds->loaded.find(address); it != holds->loaded.end()) {
        // The kind is checked again because the table does not record it: a file loaded as Text
        // and then asked for as Image fails, while the cached asset stays.
        if (std::string error = ContentKindError(kind, it->second.asset->data); !error.empty())
            op.Fail("\"" + address + "\" is " + error);
        else
            op.Complete(holds->Hold(it->second));
        return op;
    }
    const std::uint64_t id = nextLoad++;
    pendingLoads.push_back({id, address, kind, op});
    std::weak_ptr<bool> token = alive;
    backend->Read(address).OnComplete([this, token, id, op, address, kind](const Async<std::string>& read) {
        // Has to come before any member is touched: the token also expires when the catalogue is
        // destroyed, and then "this" dangles.
        if (token.expired()) return;
        std::erase_if(pendingLoads, [id](const PendingLoad& p) { return p.id == id; });
        const std::shared_ptr<detail::ContentHolds>& h = holds;
        if (read.HasFailed()) return op.Fail(read.Error());
        if (std::string error = ContentKindError(kind, read.Result()); !error.empty())
            return op.Fail("\"" + address + "\" is " + error);
        // Two loads of one address may both be reading; the second to arrive finds the first one's
        // entry and shares its asset.
        auto it = h->loaded.find(address);
        if (it == h->loaded.end()) {
            auto asset = std::make_shared<ContentAsset>();
            asset->address = address;
            asset->data = read.Result();
            it = h->loaded.emplace(address, detail::ContentHolds::Loaded{std::move(asset), {}}).first;
        }
        op.Complete(h->Hold(it->second));
    });
    return op;
}

void ContentCatalog::Release(ContentHandle& handle)
{
    handle.Release();
}

bool ContentCatalog::IsLoaded(std::string_view address) const
{
    return holds->loaded.find(address) != holds->loaded.end();
}

void ContentCatalog::Poll()
{
    if (later.Run()) backend->Poll();
}

namespace detail {

ContentHandle ContentHolds::Hold(Loaded& entry)
{
    std::uint64_t id = nextHandle++;
    entry.handles.insert(id);
    return ContentHandle(weak_from_this(), id, entry.asset);
}

void ContentHolds::Release(const ContentAsset& asset, std::uint64_t id)
{
    auto it = loaded.find(asset.address);
    // erase returns 0 for an id the entry lacks, as after an update and a reload, so a stale
    // handle cannot drop the newer asset. With ids 1 and 2 held, releasing 1 keeps the entry and
    // releasing 2 removes it.
    if (it != loaded.end() && it->second.handles.erase(id) && it->second.handles.empty()) loaded.erase(it);
}

}  // namespace detail

ContentHandle::ContentHandle(std::weak_ptr<detail::ContentHolds> h, std::uint64_t i,
                             std::shared_ptr<const ContentAsset> a)
    : holds(std::move(h)), id(i), asset(std::move(a))
{}

ContentHandle::ContentHandle(ContentHandle&& other) noexcept
    : holds(std::move(other.holds)), id(std::exchange(other.id, 0)), asset(std::move(other.asset))
{}

ContentHandle& ContentHandle::operator=(ContentHandle&& other) noexcept
{
    if (this != &other) {
        Release();
        holds = std::move(other.holds);
        id = std::exchange(other.id, 0);
        asset = std::move(other.asset);
    }
    return *this;
}

ContentHandle ContentHandle::Duplicate() const
{
    auto h = holds.lock();
    if (!asset || !h) return ContentHandle();
    auto it = h->loaded.find(asset->address);
    // Pointers are compared because the address may have been loaded anew as a different asset.
    if (it == h->loaded.end() || it->second.asset != asset) {
        // The catalogue let go of this asset (an update): the copy holds the data alone.
        return ContentHandle({}, 0, asset);
    }
    return h->Hold(it->second);
}

void ContentHandle::Release()
{
    // Must come before the resets: the record looks up the address through this handle's asset,
    // which also keeps it alive while the entry is erased.
    if (auto h = holds.lock(); h && asset) h->Release(*asset, id);
    holds.reset();
    asset.reset();
    id = 0;
}

}  // namespace engine
