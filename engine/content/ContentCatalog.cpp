#include "engine/content/ContentCatalog.h"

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
    if (main.current) main.retired.push_back(std::move(main.current));
    main.current = std::make_unique<ContentCatalog>(std::move(backend));
}

ContentCatalog::ContentCatalog(std::unique_ptr<ContentBackend> b) : backend(std::move(b))
{}

ContentCatalog::~ContentCatalog() = default;

std::string ContentCatalog::KeysError(const std::vector<std::string>& keys)
{
    for (const auto& key : keys)
        if (std::string error = ContentAddressError(key); !error.empty()) return error;
    return {};
}

Async<> ContentCatalog::Initialize()
{
    if (!initializing) {
        initializing = true;
        backend->Initialize().OnComplete([op = initialized](const Async<>& done) {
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
    return backend->CheckForCatalogUpdates();
}

Async<std::vector<ResourceLocator>> ContentCatalog::UpdateCatalogs(std::vector<std::string> catalogs)
{
    Async<std::vector<ResourceLocator>> op;
    std::weak_ptr<bool> token = alive;
    backend->UpdateCatalogs(std::move(catalogs)).OnComplete([this, token, op](const auto& done) {
        if (token.expired()) return;
        if (done.HasFailed()) return op.Fail(done.Error());
        // Assets loaded before the update may be stale: later loads read them anew.
        loaded.clear();
        op.Complete(done.Result());
    });
    return op;
}

Async<std::int64_t> ContentCatalog::GetDownloadSize(std::vector<std::string> keys)
{
    if (std::string error = KeysError(keys); !error.empty()) {
        Async<std::int64_t> op;
        later.Add([op, error] { op.Fail(error); });
        return op;
    }
    return backend->GetDownloadSize(std::move(keys));
}

ContentDownload ContentCatalog::DownloadDependencies(std::vector<std::string> keys)
{
    if (std::string error = KeysError(keys); !error.empty()) {
        ContentDownload download("refused download");
        later.Add([download, error] { download.Fail(error); });
        return download;
    }
    return backend->DownloadDependencies(std::move(keys));
}

void ContentCatalog::Release(ContentDownload& download)
{
    download.MarkReleased();
    download = ContentDownload();
}

ContentHandle ContentCatalog::Hold(Loaded& entry)
{
    ContentHandle handle{nextHandle++, entry.asset};
    entry.handles.insert(handle.id);
    return handle;
}

Async<ContentHandle> ContentCatalog::Load(std::string address, ContentKind kind)
{
    Async<ContentHandle> op;
    if (std::string error = ContentAddressError(address); !error.empty()) {
        later.Add([op, error] { op.Fail(error); });
        return op;
    }
    if (auto it = loaded.find(address); it != loaded.end()) {
        if (std::string error = ContentKindError(kind, it->second.asset->data); !error.empty())
            op.Fail("\"" + address + "\" is " + error);
        else
            op.Complete(Hold(it->second));
        return op;
    }
    std::weak_ptr<bool> token = alive;
    backend->Read(address).OnComplete([this, token, op, address, kind](const Async<std::string>& read) {
        if (token.expired()) return;
        if (read.HasFailed()) return op.Fail(read.Error());
        if (std::string error = ContentKindError(kind, read.Result()); !error.empty())
            return op.Fail("\"" + address + "\" is " + error);
        auto it = loaded.find(address);
        if (it == loaded.end()) {
            auto asset = std::make_shared<ContentAsset>();
            asset->address = address;
            asset->data = read.Result();
            it = loaded.emplace(address, Loaded{std::move(asset), {}}).first;
        }
        op.Complete(Hold(it->second));
    });
    return op;
}

void ContentCatalog::Release(ContentHandle& handle)
{
    if (handle.asset) {
        auto it = loaded.find(handle.asset->address);
        if (it != loaded.end() && it->second.handles.erase(handle.id) && it->second.handles.empty()) loaded.erase(it);
    }
    handle = {};
}

bool ContentCatalog::IsLoaded(std::string_view address) const
{
    return loaded.find(address) != loaded.end();
}

void ContentCatalog::Poll()
{
    if (later.Run()) backend->Poll();
}

}  // namespace engine
