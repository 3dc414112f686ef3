#pragma once
// A loaded content file and the handle through which its holder reaches and releases it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What a load expects at the address; a file that is not of the kind fails the load.
enum class ContentKind {
    Bytes,     // anything
    Text,      // UTF-8
    Template,  // UTF-8 JSON object (a template in the engine's format)
    Image,     // PNG or JPEG bytes of a sprite, atlas page or texture
};

const char* ContentKindName(ContentKind kind);
// Empty when `data` is of the kind; otherwise why not.
std::string ContentKindError(ContentKind kind, std::string_view data);

struct ContentAsset {
    std::string address;
    std::string data;

    std::string_view Text() const { return data; }
    std::span<const std::uint8_t> Bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
    }
};

namespace detail {
struct ContentHolds;
}

// One hold on a loaded asset. Move-only and self-releasing: a handle that is destroyed, or an
// operation that completes after its requester dropped it, lets go of the asset, so nothing pins an
// asset for the session by accident. Duplicate() takes a second hold of the same asset.
class ContentHandle {
public:
    ContentHandle() = default;
    ~ContentHandle() { Release(); }
    ContentHandle(ContentHandle&& other) noexcept;
    ContentHandle& operator=(ContentHandle&& other) noexcept;
    ContentHandle(const ContentHandle&) = delete;
    ContentHandle& operator=(const ContentHandle&) = delete;

    explicit operator bool() const { return asset != nullptr; }
    const ContentAsset* operator->() const { return asset.get(); }
    const ContentAsset* Get() const { return asset.get(); }
    // A new hold of the same asset, released on its own; empty from an empty handle.
    ContentHandle Duplicate() const;
    // Lets go now; the handle is emptied. Releasing twice counts once.
    void Release();

private:
    friend struct detail::ContentHolds;
    ContentHandle(std::weak_ptr<detail::ContentHolds> holds, std::uint64_t id,
                  std::shared_ptr<const ContentAsset> asset);

    std::weak_ptr<detail::ContentHolds> holds;  // the catalogue's record; gone with the catalogue
    std::uint64_t id = 0;
    std::shared_ptr<const ContentAsset> asset;
};

}  // namespace engine
