/*
 * Turns sprite names into sprites loaded from a content catalogue, with one running load shared by
 * the requests for an address. Resolve sends a name to LoadPicture or LoadAtlas; an atlas loads
 * its JSON text first, then its page through LoadPicture. Both ask Await whether to start a load,
 * and Finish settles the entry and calls those waiting. The maps, catalogue pointer and generation
 * counter sit in one static State used without locking, so calls and load completions must not
 * overlap on different threads.
 */
#include "engine/ui/CatalogSprites.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/render/Bitmap.h"

namespace engine::CatalogSprites {

namespace {

// One load shared by every request of an address while it runs. Atlases stay once loaded (a fixed,
// small set); pictures are kept weakly, so a decoded picture goes when nothing shows it and the next
// request reads it again. A failed load answers null to those waiting and leaves no entry, so a later
// request tries again.
template <class Stored>
struct Entry {
    bool done = false;
    Stored value;
    std::vector<std::function<void(std::shared_ptr<typename Stored::element_type>)>> waiting;
};

struct State {
    ContentCatalog* catalog = nullptr;
    std::map<std::string, Entry<std::shared_ptr<SpriteAtlas>>> atlases;
    std::map<std::string, Entry<std::weak_ptr<const Sprite>>> pictures;
    std::uint64_t generation = 0;  // bumped by Clear so late answers of old loads are dropped
};

State& S()
{
    static State state;
    return state;
}

ContentCatalog& Catalog()
{
    // Main() is asked at each load, so with nothing installed the loads follow whichever catalogue
    // is the main one at that moment.
    return S().catalog ? *S().catalog : ContentCatalog::Main();
}

bool EndsWith(const std::string& s, std::string_view end)
{
    // The size test comes first because the unsigned subtraction would wrap for a string shorter
    // than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool IsPicture(const std::string& name)
{
    return EndsWith(name, ".png") || EndsWith(name, ".jpg") || EndsWith(name, ".jpeg");
}

// The two overloads let Await treat atlases and pictures alike: a shared pointer comes back as it
// is, a weak one gives null once the sprite is gone.
template <class T>
std::shared_ptr<T> Strong(const std::shared_ptr<T>& value)
{
    return value;
}
template <class T>
std::shared_ptr<T> Strong(const std::weak_ptr<T>& value)
{
    return value.lock();
}

// Ends a load. The callbacks are moved out and the entry is settled before one of them runs, so a
// callback that asks for the same address again meets a finished entry or, after a failure, can
// start a new load. A picture's entry holds just a weak pointer, so the value parameter is what
// keeps the sprite alive until the callbacks have had it.
template <class Stored, class T>
void Finish(std::map<std::string, Entry<Stored>>& entries, const std::string& address, std::shared_ptr<T> value)
{
    auto it = entries.find(address);
    if (it == entries.end()) return;
    auto waiting = std::move(it->second.waiting);
    if (value) {
        it->second.done = true;
        it->second.value = value;
        it->second.waiting.clear();
    } else {
        entries.erase(it);
    }
    for (auto& fn : waiting) Guard("sprite load", [&] { fn(value); });
}

// Answers at once from a finished entry, else queues done; true for the first request, the one
// that starts the load.
template <class Stored, class Done>
bool Await(std::map<std::string, Entry<Stored>>& entries, const std::string& address, Done done)
{
    Entry<Stored>& entry = entries[address];
    if (entry.done) {
        if (auto value = Strong(entry.value)) {
            done(value);
            return false;
        }
        entry = Entry<Stored>();  // let go of by everyone: read it again
    }
    entry.waiting.push_back(std::move(done));
    // The queue length tells who starts the load: the first caller makes it 1, a second makes it 2
    // and simply waits.
    return entry.waiting.size() == 1;
}

// Loads the picture at address once; done(bitmap or null).
void LoadPicture(const std::string& address, std::function<void(SpritePtr)> done)
{
    State& s = S();
    if (!Await(s.pictures, address, std::move(done))) return;
    std::uint64_t generation = s.generation;
    Catalog().Load(address, ContentKind::Image).OnComplete([address, generation](const Async<ContentHandle>& op) {
        State& st = S();
        // An answer from before Clear must not settle an entry that a newer load of the same
        // address has since created.
        if (st.generation != generation) return;
        SpritePtr sprite;
        if (op.Succeeded() && op.Result()) {
            std::string error;
            auto bitmap = Bitmap::Decode(op.Result()->Bytes(), &error);
            if (bitmap)
                sprite = Sprite::FromBitmap(std::move(bitmap), address);
            else
                Log::Warning("sprites: " + address + " does not decode: " + error);
        } else {
            Log::Warning("sprites: cannot load " + address + ": " + op.Error());
        }
        Finish(st.pictures, address, sprite);
    });
}

std::string PageOf(const std::string& atlasAddress, const nlohmann::json& doc)
{
    if (doc.is_object() && doc.contains("page") && doc["page"].is_string()) return doc["page"].get<std::string>();
    std::size_t dot = atlasAddress.find_last_of('.');
    std::size_t slash = atlasAddress.find_last_of('/');
    // A dot before the last slash belongs to a folder, not an extension:
    // "Atlas/Common.spriteatlasv2" gives "Atlas/Common.png", while "v1.2/Common" gives
    // "v1.2/Common.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return atlasAddress + ".png";
    return atlasAddress.substr(0, dot) + ".png";
}

}  // namespace

void Install(ContentCatalog* catalog)
{
    // The pointer is kept without ownership, so the catalogue has to outlive its use here or be
    // replaced by another Install.
    S().catalog = catalog;
    SpriteSource::SetResolver([](const std::string& name, SpriteSource::Done done) { Resolve(name, std::move(done)); });
}

void LoadAtlas(const std::string& address, std::function<void(std::shared_ptr<SpriteAtlas>)> done)
{
    State& s = S();
    if (!Await(s.atlases, address, std::move(done))) return;
    std::uint64_t generation = s.generation;
    Catalog().Load(address, ContentKind::Text).OnComplete([address, generation](const Async<ContentHandle>& op) {
        if (S().generation != generation) return;
        if (!op.Succeeded() || !op.Result()) {
            Log::Warning("sprites: cannot load atlas " + address + ": " + op.Error());
            Finish(S().atlases, address, std::shared_ptr<SpriteAtlas>());
            return;
        }
        std::string text(op.Result()->Text());
        // With exceptions off, bad JSON gives a discarded value that is not an object, so PageOf
        // falls back to the derived name.
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        std::string page = PageOf(address, doc);
        // This second wait needs its own generation test, since Clear may run between the two
        // loads. A page that fails leaves atlas null, which Finish treats as a failed atlas.
        LoadPicture(page, [address, text, generation](SpritePtr picture) {
            if (S().generation != generation) return;
            std::shared_ptr<SpriteAtlas> atlas;
            if (picture) {
                std::string error;
                atlas = SpriteAtlas::Parse(text, picture->GetBitmap(), &error);
                if (!error.empty()) Log::Warning("sprites: " + address + ": " + error);
            }
            Finish(S().atlases, address, atlas);
        });
    });
}

void Resolve(const std::string& name, SpriteSource::Done done)
{
    if (!done) return;
    if (IsPicture(name)) {
        LoadPicture(name, std::move(done));
        return;
    }
    std::string atlas, sprite;
    // The colon form is tried first because its atlas address can contain slashes too. The short
    // form splits at the last slash, so "UI/Shop/buy" means the sprite "buy" in
    // "Atlas/UI/Shop.spriteatlasv2".
    if (std::size_t colon = name.rfind(':'); colon != std::string::npos) {
        atlas = name.substr(0, colon);
        sprite = name.substr(colon + 1);
    } else if (std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        atlas = "Atlas/" + name.substr(0, slash) + ".spriteatlasv2";
        sprite = name.substr(slash + 1);
    } else {
        done(nullptr);
        return;
    }
    LoadAtlas(atlas,
              [sprite, done](std::shared_ptr<SpriteAtlas> found) { done(found ? found->GetSprite(sprite) : nullptr); });
}

void Clear()
{
    State& s = S();
    ++s.generation;
    s.atlases.clear();
    s.pictures.clear();
}

}  // namespace engine::CatalogSprites
