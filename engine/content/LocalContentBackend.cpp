/*
 * Serves files straight from a folder whose catalog.json lists them. Calls queue their work in
 * `later`, and Poll delivers the results; work that needs the catalogue goes through
 * EnsureManifest, which shares one loaded manifest between them. Update and download calls finish
 * with nothing to do, though keys are still checked against the catalogue.
 */
#include "engine/content/LocalContentBackend.h"

#include <filesystem>

#include "engine/AppData.h"
#include "engine/FolderConfinement.h"
#include "engine/content/ContentAddress.h"
#include "engine/content/ContentFile.h"

namespace engine {

std::string LocalContentBackend::DefaultFolder()
{
    return AppData::BinaryFolder() + "/assets";
}

LocalContentBackend::LocalContentBackend(std::string folder) : folder(std::move(folder))
{}

// Reads once and remembers the outcome: after a failure each later call returns the same loadError
// without touching the disk, so a catalogue repaired meanwhile is not noticed by this object. A
// missing catalogue is an error here.
std::string LocalContentBackend::EnsureManifest()
{
    if (loaded) return loadError;
    loaded = true;
    const std::string path = folder + "/catalog.json";
    std::string text;
    if (!ReadContentFile(path, text)) return loadError = "cannot read " + path;
    if (std::string error = ContentManifest::Parse(text, manifest); !error.empty())
        return loadError = path + ": " + error;
    return {};
}

Async<> LocalContentBackend::Initialize()
{
    Async<> op;
    later.Add([this, op] {
        if (std::string error = EnsureManifest(); !error.empty())
            op.Fail(error);
        else
            op.Complete();
    });
    return op;
}

Async<std::vector<std::string>> LocalContentBackend::CheckForCatalogUpdates()
{
    Async<std::vector<std::string>> op;
    // Does not load the catalogue, so this completes even when catalog.json cannot be read.
    later.Add([op] { op.Complete({}); });
    return op;
}

Async<std::vector<ResourceLocator>> LocalContentBackend::UpdateCatalogs(std::vector<std::string> catalogs)
{
    Async<std::vector<ResourceLocator>> op;
    later.Add([op, catalogs = std::move(catalogs)] {
        // No name is valid here, so the first one given is reported; an empty list succeeds.
        if (!catalogs.empty())
            op.Fail("unknown catalogue \"" + catalogs.front() + "\"");
        else
            op.Complete({});
    });
    return op;
}

Async<std::int64_t> LocalContentBackend::GetDownloadSize(std::vector<std::string> keys)
{
    Async<std::int64_t> op;
    later.Add([this, op, keys = std::move(keys)] {
        std::string error = EnsureManifest();
        // An unknown key fails the whole query, even though the answer for known keys is 0.
        if (error.empty()) error = manifest.UnknownKeyError(keys);
        if (!error.empty())
            op.Fail(error);
        else
            op.Complete(0);
    });
    return op;
}

Async<bool> LocalContentBackend::VerifyLocalContent()
{
    Async<bool> op;
    later.Add([this, op] {
        std::string error = EnsureManifest();
        if (!error.empty())
            op.Fail(error);
        else
            op.Complete(true);
    });
    return op;
}

ContentDownload LocalContentBackend::DownloadDependencies(std::vector<std::string> keys)
{
    ContentDownload download(folder);
    later.Add([this, download, keys = std::move(keys)] {
        std::string error = EnsureManifest();
        if (error.empty()) error = manifest.UnknownKeyError(keys);
        if (!error.empty())
            download.Fail(error);
        else
            download.Succeed();
    });
    return download;
}

Async<std::string> LocalContentBackend::Read(std::string address)
{
    Async<std::string> op;
    later.Add([this, op, address = std::move(address)] {
        // Each later step runs only while `error` is empty, so the first failure is the one
        // reported. The address is checked before the path built from it is used on disk.
        std::string error = ContentAddressError(address);
        if (error.empty()) error = EnsureManifest();
        if (error.empty() && !manifest.Find(address)) error = "\"" + address + "\" is not in the catalogue";
        std::string data;
        const std::string path = folder + "/" + address;
        // A link in the folder may lead anywhere on the device; the catalogue serves its folder only.
        if (error.empty() && std::filesystem::exists(path) && !ResolvesInside(folder, path))
            error = "\"" + address + "\" refused: it leads out of the catalogue folder";
        if (error.empty() && !ReadContentFile(path, data)) error = "cannot read " + path;
        if (!error.empty())
            op.Fail(error);
        else
            op.Complete(std::move(data));
    });
    return op;
}

void LocalContentBackend::Poll()
{
    // The result of Run can be ignored because no member is touched after it, even if an action
    // destroyed this object.
    later.Run();
}

}  // namespace engine
