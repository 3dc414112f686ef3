#pragma once
// Loads the picture of a book entry (Record of BookEntry) for a row or the item tips. Pictures arrive
// later; a widget that may be redrawn or pooled before its picture arrives stamps each draw with a
// number and keeps only the picture of its latest draw (DrawStamp), so a late picture never lands on
// an entry it no longer shows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/BookEntry.h"

namespace engine {
class Image;
}

namespace BookPicture {

// The widget's own pictures for the kinds drawn from sprite lists.
struct SpriteLists {
    const std::vector<std::string>& strength;
    const std::vector<std::string>& waxSeal;
    const std::vector<std::string>& heroWeapon;
    const std::vector<std::string>& soldierWeapon;
};

// The name of a listed picture of the record (strength, wax seal, weapons); empty for the others or
// when the list is too short (logged).
std::string ListedName(const BookEntry::Record& record, const SpriteLists& lists);

// Atlas kinds and listed pictures: `deliver` gets the sprite (none for a listed name that does not
// resolve). Bosses: `deliver` gets the boss picture, then `frame` the frame sprite of its level.
void Load(const BookEntry::Record& record, const SpriteLists& lists, std::function<void(engine::SpritePtr)> deliver,
          std::function<void(engine::SpritePtr)> frame = nullptr);

// Puts the sprite on the image; a missing sprite shows the image's labelled placeholder instead.
void Show(engine::Image* image, const engine::SpritePtr& sprite, const std::string& name);

}  // namespace BookPicture

// The number of a widget's latest draw; a callback carries the number of its draw and is dropped
// when a later draw (or a return to the pool) has come since, or when the widget is gone.
class DrawStamp {
public:
    int Next() { return ++*latest; }
    void Invalidate() { ++*latest; }
    bool IsLatest(int stamp) const { return stamp == *latest; }
    // True while `draw` is still the latest draw of a widget that still lives.
    std::function<bool()> Guard(int draw) const;
    // Puts a delivered sprite on the image while `draw` is the latest draw; a none is ignored.
    std::function<void(engine::SpritePtr)> Into(int draw, engine::Handle<engine::Image> image) const;

private:
    std::shared_ptr<int> latest = std::make_shared<int>(0);
};
