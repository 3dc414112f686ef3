/*
 * Loads a JSON list into a map from name to sprite, with the sprites cut from one shared bitmap.
 * Parse checks each entry, hands its numbers to Sprite::Create for clipping and stores the result
 * through Add; GetSprite and Names then read the map. A document of the wrong shape fails the
 * load, while a bad entry is skipped and noted.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// JSON numbers are doubles; past the float range they saturate instead of an undefined narrowing.
float ToFloat(const nlohmann::json& v)
{
    // 1e300 becomes the largest float, about 3.4e38, which Sprite::Create can still clip to the
    // bitmap.
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v.get<double>(), -limit, limit));
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, std::shared_ptr<Bitmap> page, std::string* error)
{
    // The false turns parse exceptions off: bad syntax comes back as a discarded value, tested
    // below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        if (error) *error = "atlas: expected an object with a \"sprites\" array";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    std::string problems;
    for (const auto& entry : doc["sprites"]) {
        // contains comes first because entry is const, and operator[] on a const json needs the
        // key to exist.
        auto num = [&](const char* key, float& out) {
            if (!entry.contains(key) || !entry[key].is_number()) return false;
            out = ToFloat(entry[key]);
            return true;
        };
        Rect r;
        std::string name = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                               ? entry["name"].get<std::string>()
                               : std::string();
        if (name.empty() || !num("x", r.x) || !num("y", r.y) || !num("w", r.width) || !num("h", r.height)) {
            problems += "atlas: skipped an entry without name, x, y, w, h; ";
            continue;
        }
        SpriteBorder border;
        if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4) {
            const auto& b = entry["border"];
            // One element that is not a number drops the whole border to zeros, but the entry
            // still loads.
            if (std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); }))
                border = {ToFloat(b[0]), ToFloat(b[1]), ToFloat(b[2]), ToFloat(b[3])};
        }
        Vector2 pivot{0.5f, 0.5f};
        if (entry.contains("pivot") && entry["pivot"].is_array() && entry["pivot"].size() == 2 &&
            entry["pivot"][0].is_number() && entry["pivot"][1].is_number())
            pivot = {ToFloat(entry["pivot"][0]), ToFloat(entry["pivot"][1])};
        if (auto sprite = Sprite::Create(page, name, r, pivot, border)) atlas->Add(std::move(sprite));
    }
    if (error) *error = problems;
    return atlas;
}

void SpriteAtlas::Add(SpritePtr sprite)
{
    if (!sprite) return;
    std::string name = sprite->Name();
    // A repeated name replaces the earlier sprite, so the last entry in a file wins; holders of
    // the old one keep it alive.
    sprites[std::move(name)] = std::move(sprite);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const
{
    auto it = sprites.find(std::string(name));
    return it == sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites) names.push_back(name);
    // The map has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
