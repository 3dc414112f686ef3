#pragma once
// The app's content folder with a few extra files served from memory, so shell tests can give the
// panels the lobby will bring a template of their own; `offline` makes the update check fail and the
// content on the device count as incomplete, as on a first start without a network.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/LocalContentBackend.h"
#include "engine/content/NextFrameQueue.h"

class OverlayContentBackend : public engine::ContentBackend {
public:
    void AddFile(std::string address, std::string data) { files[std::move(address)] = std::move(data); }

    engine::Async<> Initialize() override { return local.Initialize(); }
    engine::Async<std::vector<std::string>> CheckForCatalogUpdates() override
    {
        if (!offline) return local.CheckForCatalogUpdates();
        engine::Async<std::vector<std::string>> op;
        later.Add([op] { op.Fail("no network"); });
        return op;
    }
    engine::Async<std::vector<engine::ResourceLocator>> UpdateCatalogs(std::vector<std::string> catalogs) override
    {
        return local.UpdateCatalogs(std::move(catalogs));
    }
    engine::Async<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override
    {
        return local.GetDownloadSize(std::move(keys));
    }
    engine::ContentDownload DownloadDependencies(std::vector<std::string> keys) override
    {
        return local.DownloadDependencies(std::move(keys));
    }
    engine::Async<bool> VerifyLocalContent() override
    {
        if (!offline) return local.VerifyLocalContent();
        engine::Async<bool> op;
        later.Add([op] { op.Complete(false); });
        return op;
    }
    engine::Async<std::string> Read(std::string address) override
    {
        auto it = files.find(address);
        if (it == files.end()) return local.Read(std::move(address));
        engine::Async<std::string> op;
        later.Add([op, data = it->second] { op.Complete(data); });
        return op;
    }
    void Poll() override
    {
        local.Poll();
        later.Run();
    }

    bool offline = false;

private:
    engine::LocalContentBackend local;
    std::map<std::string, std::string> files;
    engine::NextFrameQueue later;
};
