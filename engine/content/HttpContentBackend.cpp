/*
 * Serves content from a disk cache that an applied manifest describes, and fills that cache over
 * HTTP. Asynchronous calls hand back a handle at once and queue their work in `later`, which Poll
 * runs; that work calls EnsureManifest before it looks up a key. A fetched manifest waits in
 * `pending` until ApplyPending stores it and swaps it in, so lookups see only the applied one.
 * CachedCopyValid decides whether a file must come from the network, and Fetch compares size and
 * hash before passing bytes on. HTTP callbacks test `alive` before touching a member.
 */
#include "engine/content/HttpContentBackend.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "engine/AppData.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/content/ContentAddress.h"
#include "engine/content/ContentFile.h"

namespace engine {

namespace {

// 8 MiB (8,388,608 bytes). Http::Get takes this as its limit, so a larger catalogue fails the
// fetch and the applied manifest stays.
constexpr std::size_t MaxManifestBytes = 8u << 20;

// Written beside the target and renamed over it, so a crash never leaves half a file under its name.
bool WriteFileAtomically(const std::string& path, std::string_view data)
{
    namespace fs = std::filesystem;
    static unsigned counter = 0;
    std::error_code ec;
    // An address may contain folders, so the target's parent need not exist yet.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The process id keeps two processes sharing a cache apart, the counter two writes within one.
    const std::string temp = path + ".part" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int fd = AppData::OpenPrivate(temp, O_WRONLY | O_TRUNC);
    if (fd < 0) return false;
    bool written = true;
    // write may take fewer bytes than offered: of 10 bytes a first call may take 6, and the next
    // offers the 4 from offset 6. EINTR retries, another error or a zero count ends the loop as a
    // failure, and empty data skips it.
    for (std::size_t done = 0; written && done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // close stands first in the test because the descriptor must be closed after a failed write
    // too, and close itself can report a write error.
    if (::close(fd) != 0 || !written) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

// Each byte outside the unreserved set is escaped; "/" keeps separating the address's folders.
std::string PercentEncodePath(std::string_view path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: with a negative char, c >> 4 would index before the table. A
    // space (0x20) becomes %20.
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Sizes come from the manifest, which the server writes: their sums saturate instead of overflowing.
std::int64_t AddSizes(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // Overflow needs two operands of one sign, so b alone tells the side: the maximum plus 1 stays
    // at the maximum, and a sum below the minimum becomes 0.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    return sum;
}

}  // namespace

// Hashes the text as given, so an address with and without its final "/" gets two different
// folders; the constructor must add the slash before calling this.
std::string HttpContentBackend::DefaultCacheFolder(const std::string& baseUrl)
{
    return AppData::Folder() + "/content/" + Sha256Hex(baseUrl).substr(0, 16);
}

HttpContentBackend::HttpContentBackend(std::string base, std::string cache) : baseUrl(std::move(base))
{
    if (!baseUrl.empty() && baseUrl.back() != '/') baseUrl.push_back('/');
    // The error is kept for EnsureManifest to return, which stops an operation before a request
    // goes out.
    if (baseUrl.rfind("http://", 0) != 0 && baseUrl.rfind("https://", 0) != 0)
        urlError = "content address \"" + baseUrl + "\" is not http or https";
    cacheFolder = cache.empty() ? DefaultCacheFolder(baseUrl) : std::move(cache);
    catalogName = baseUrl + "catalog.json";
}

HttpContentBackend::~HttpContentBackend() = default;

// Joins the address as it stands. Callers pass addresses of manifest entries, which Parse has
// already held to ContentAddressError.
std::string HttpContentBackend::CachePath(const std::string& address) const
{
    return cacheFolder + "/files/" + address;
}

// Reads the cached catalogue once, on first need. Only a bad base address is an error: a missing
// or malformed cached catalogue leaves `manifest` empty and still counts as success, so an update
// can supply a new one.
std::string HttpContentBackend::EnsureManifest()
{
    if (!urlError.empty()) return urlError;
    if (loaded) return {};
    loaded = true;
    const std::string path = cacheFolder + "/catalog.json";
    std::string text;
    if (!ReadContentFile(path, text)) return {};  // nothing applied yet: an empty catalogue
    if (std::string error = ContentManifest::Parse(text, manifest); !error.empty())
        Log::Warning("cached content manifest " + path + " ignored: " + error);
    return {};
}

// Without `data`, a file that already matched this same hash in this run is only checked for
// existence; with `data` the file is always read and hashed, and `data` is filled only on true.
// Comparing the recorded hash matters after an update: if the new manifest lists another hash for
// the address, the old record no longer counts.
bool HttpContentBackend::CachedCopyValid(const ContentEntry& entry, std::string* data)
{
    const auto it = verified.find(entry.address);
    if (!data && it != verified.end() && it->second == entry.sha256)
        return std::filesystem::exists(CachePath(entry.address));
    std::string text;
    const bool valid = ReadContentFile(CachePath(entry.address), text) &&
                       static_cast<std::int64_t>(text.size()) == entry.size && Sha256Hex(text) == entry.sha256;
    if (!valid) {
        verified.erase(entry.address);
        return false;
    }
    verified[entry.address] = entry.sha256;
    if (data) *data = std::move(text);
    return true;
}

// Returns pointers obtained from `manifest`, so they must be used or copied before another
// manifest is applied. Unknown keys are skipped, and a repeated key counts once: "a" listed twice
// at 100 bytes adds 100, not 200.
std::vector<const ContentEntry*> HttpContentBackend::Missing(const std::vector<std::string>& keys)
{
    std::vector<const ContentEntry*> missing;
    std::set<std::string> seen;
    for (const auto& key : keys) {
        const ContentEntry* entry = manifest.Find(key);
        if (!entry || !seen.insert(key).second) continue;
        if (!CachedCopyValid(*entry)) missing.push_back(entry);
    }
    return missing;
}

// Leaves `manifest` alone, and replaces `pending` only once the answer has parsed, so a failed
// fetch keeps an earlier pending manifest. The raw text is kept as well, because ApplyPending
// stores it as served.
void HttpContentBackend::FetchManifest(ManifestDone done)
{
    std::weak_ptr<bool> token = alive;
    Http::Get(catalogName, timeoutSeconds, MaxManifestBytes)
        .OnComplete([this, token, done = std::move(done)](const Async<HttpResponse>& op) {
            if (token.expired()) return;
            if (op.HasFailed()) return done("cannot fetch " + catalogName + ": " + op.Error());
            const HttpResponse& response = op.Result();
            if (response.status != 200)
                return done("cannot fetch " + catalogName + ": HTTP " + std::to_string(response.status));
            ContentManifest fetched;
            if (std::string error = ContentManifest::Parse(response.body, fetched); !error.empty())
                return done(catalogName + ": " + error);
            pending = std::move(fetched);
            pendingText = response.body;
            hasPending = true;
            done({});
        });
}

std::string HttpContentBackend::ApplyPending()
{
    // Disk comes before memory: when this reports failure, `manifest` and `pending` are unchanged
    // and hasPending still holds, so UpdateCatalogs can be called again without a new fetch.
    if (!WriteFileAtomically(cacheFolder + "/catalog.json", pendingText))
        return "cannot write " + cacheFolder + "/catalog.json";
    manifest = std::move(pending);
    pending = {};
    pendingText.clear();
    hasPending = false;
    // Must follow the swap, since pruning keeps what `manifest` lists.
    PruneCache();
    return {};
}

void HttpContentBackend::PruneCache()
{
    namespace fs = std::filesystem;
    const fs::path root = cacheFolder + "/files";
    std::error_code ec;
    // Paths are collected first and deleted afterwards, so the folder tree does not change under
    // the iterator. Temporary files left by a crash are not listed either and go too.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string address = it->path().lexically_relative(root).generic_string();
        if (!manifest.Find(address)) stale.push_back(it->path());
    }
    for (const auto& path : stale) {
        verified.erase(path.lexically_relative(root).generic_string());
        fs::remove(path, ec);
    }
}

Async<HttpResponse> HttpContentBackend::Fetch(const ContentEntry& entry, FetchDone done)
{
    std::weak_ptr<bool> token = alive;
    // Http::Send reads a limit of 0 as its default maximum, so an empty file asks for 1 byte
    // instead.
    const std::size_t cap = entry.size > 0 ? static_cast<std::size_t>(entry.size) : 1;
    Async<HttpResponse> request = Http::Get(baseUrl + PercentEncodePath(entry.address), timeoutSeconds, cap);
    // The entry is captured by value, because an update may replace the manifest while the request
    // runs.
    request.OnComplete([this, token, entry, done = std::move(done)](const Async<HttpResponse>& op) {
        if (token.expired()) return;
        const std::string what = "download of \"" + entry.address + "\" failed: ";
        if (op.HasFailed()) return done(what + op.Error(), {});
        const HttpResponse& response = op.Result();
        if (response.status != 200) return done(what + "HTTP " + std::to_string(response.status), {});
        if (static_cast<std::int64_t>(response.body.size()) != entry.size || Sha256Hex(response.body) != entry.sha256)
            return done(what + "the file does not match its SHA-256 in the manifest", {});
        // A failed cache write costs only a warning: the checked bytes still reach the caller, and
        // a later Read fetches them again.
        if (WriteFileAtomically(CachePath(entry.address), response.body))
            verified[entry.address] = entry.sha256;
        else
            Log::Warning("cannot cache " + CachePath(entry.address));
        done({}, response.body);
    });
    return request;
}

Async<> HttpContentBackend::Initialize()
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

Async<std::vector<std::string>> HttpContentBackend::CheckForCatalogUpdates()
{
    Async<std::vector<std::string>> op;
    later.Add([this, op] {
        if (std::string error = EnsureManifest(); !error.empty()) return op.Fail(error);
        FetchManifest([this, op](const std::string& error) {
            if (!error.empty()) return op.Fail(error);
            // Nothing new: clearing the flag makes a later UpdateCatalogs fetch afresh instead of
            // applying this copy.
            if (pending == manifest) {
                hasPending = false;
                return op.Complete({});
            }
            op.Complete({catalogName});
        });
    });
    return op;
}

Async<std::vector<ResourceLocator>> HttpContentBackend::UpdateCatalogs(std::vector<std::string> catalogs)
{
    Async<std::vector<ResourceLocator>> op;
    later.Add([this, op, catalogs = std::move(catalogs)] {
        if (std::string error = EnsureManifest(); !error.empty()) return op.Fail(error);
        for (const auto& name : catalogs)
            if (name != catalogName) return op.Fail("unknown catalogue \"" + name + "\"");
        if (catalogs.empty()) return op.Complete({});
        auto apply = [this, op](const std::string& error) {
            if (!error.empty()) return op.Fail(error);
            if (std::string failure = ApplyPending(); !failure.empty()) return op.Fail(failure);
            op.Complete({ResourceLocator{catalogName, manifest.Addresses()}});
        };
        // A manifest found by CheckForCatalogUpdates is applied without a second request;
        // otherwise it is fetched now.
        if (hasPending)
            apply({});
        else
            FetchManifest(apply);
    });
    return op;
}

Async<std::int64_t> HttpContentBackend::GetDownloadSize(std::vector<std::string> keys)
{
    Async<std::int64_t> op;
    later.Add([this, op, keys = std::move(keys)] {
        std::string error = EnsureManifest();
        if (error.empty()) error = manifest.UnknownKeyError(keys);
        if (!error.empty()) return op.Fail(error);
        std::int64_t bytes = 0;
        for (const ContentEntry* entry : Missing(keys)) bytes = AddSizes(bytes, entry->size);
        op.Complete(bytes);
    });
    return op;
}

Async<bool> HttpContentBackend::VerifyLocalContent()
{
    Async<bool> op;
    later.Add([this, op] {
        // Only the manifest already applied counts: a pending one names content not yet fetched.
        std::string error = EnsureManifest();
        if (!error.empty()) return op.Fail(error);
        for (const ContentEntry& entry : manifest.Entries()) {
            // Stops at the first absent or mismatching file. An empty catalogue has none and
            // completes with true.
            if (!CachedCopyValid(entry)) return op.Complete(false);
        }
        op.Complete(true);
    });
    return op;
}

ContentDownload HttpContentBackend::DownloadDependencies(std::vector<std::string> keys)
{
    ContentDownload download(catalogName);
    later.Add([this, download, keys = std::move(keys)] {
        std::string error = EnsureManifest();
        if (error.empty()) error = manifest.UnknownKeyError(keys);
        if (!error.empty()) return download.Fail(error);
        std::vector<ContentEntry> queue;
        std::int64_t total = 0;
        for (const ContentEntry* entry : Missing(keys)) {
            // Entries are copied, as the downloads outlast this action and the manifest may change
            // meanwhile.
            queue.push_back(*entry);
            total = AddSizes(total, entry->size);
        }
        download.SetTotalBytes(total);
        DownloadNext(download, std::move(queue), 0);
    });
    return download;
}

// Fetches one file, and its callback calls this again for the next. A release is noticed between
// files, and an empty queue succeeds at once.
void HttpContentBackend::DownloadNext(ContentDownload download, std::vector<ContentEntry> queue, std::size_t next)
{
    if (download.Released()) return download.Fail("released");
    if (next >= queue.size()) return download.Succeed();
    // Copied before the queue moves into the callback below.
    const ContentEntry entry = queue[next];
    const std::int64_t before = download.DownloadedBytes();
    Async<HttpResponse> request =
        Fetch(entry, [this, download, queue = std::move(queue), next, end = AddSizes(before, entry.size)](
                         const std::string& error, std::string) mutable {
            if (!error.empty()) return download.Fail(error);
            // Poll may have counted part of this file: with 100 bytes before it, a size of 50 and
            // 130 counted, this adds the remaining 20.
            download.AddDownloadedBytes(end - download.DownloadedBytes());
            DownloadNext(download, std::move(queue), next + 1);
        });
    if (!request.IsDone()) running.push_back({download, request, before, entry.size});
}

Async<std::string> HttpContentBackend::Read(std::string address)
{
    Async<std::string> op;
    later.Add([this, op, address = std::move(address)] {
        std::string error = ContentAddressError(address);
        if (error.empty()) error = EnsureManifest();
        if (!error.empty()) return op.Fail(error);
        const ContentEntry* entry = manifest.Find(address);
        if (!entry) return op.Fail("\"" + address + "\" is not in the catalogue");
        std::string data;
        // The bytes returned are the very ones just hashed, not a second read.
        if (CachedCopyValid(*entry, &data)) return op.Complete(std::move(data));
        Fetch(*entry, [op](const std::string& failure, std::string fetched) {
            if (!failure.empty())
                op.Fail(failure);
            else
                op.Complete(std::move(fetched));
        });
    });
    return op;
}

void HttpContentBackend::Poll()
{
    // False means an action destroyed this object, so `running` must not be touched.
    if (!later.Run()) return;
    std::erase_if(running, [](const Running& r) { return r.request.IsDone() || r.download.IsDone(); });
    for (const Running& r : running) {
        const double share = static_cast<double>(r.request.Progress()) * static_cast<double>(r.size);
        // Compared as doubles before the cast, since a size near the 64-bit maximum rounds up to a
        // value the cast cannot hold.
        const auto received = share >= static_cast<double>(r.size) ? r.size : static_cast<std::int64_t>(share);
        // Adds only what is new: 100 before, size 50 and progress 0.5 make 125, so with 110
        // counted it adds 15.
        r.download.AddDownloadedBytes(AddSizes(r.before, received) - r.download.DownloadedBytes());
    }
}

}  // namespace engine
