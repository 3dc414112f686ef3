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

// Copies share the asset; releasing any one copy releases the load once.
struct ContentHandle {
    std::uint64_t id = 0;
    std::shared_ptr<const ContentAsset> asset;

    explicit operator bool() const { return asset != nullptr; }
    const ContentAsset* operator->() const { return asset.get(); }
};

}  // namespace engine
