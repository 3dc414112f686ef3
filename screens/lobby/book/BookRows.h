#pragma once
// Steps the book's pages share: the header of a kind (title, counter, icon) and giving pooled rows
// back, last row first, each disposed before it goes back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIBookItem;

namespace BookRows {

// Title of the kind, counter format filled with the kind's count, icon sprites[kind - 1].
void ShowHeader(const engine::Handle<engine::Text>& title, const engine::Handle<engine::Text>& counter,
                const engine::Handle<engine::Image>& icon, const std::vector<std::string>& sprites, EBookType type,
                std::string_view counterFormat);

// A row handed over after its page went goes straight back to the pool.
template <class Row>
void Park(Row* row)
{
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->Despawn(row);
}

template <class Row>
void ReturnAll(std::vector<engine::Handle<Row>>& rows)
{
    while (!rows.empty()) {
        if (Row* row = rows.back().Get()) {
            row->Dispose();
            Park(row);
        }
        rows.pop_back();
    }
}

}  // namespace BookRows

namespace BookRows {

// A new row of the template at path (below "UIPrefabs/") under parent, for the stand-alone lists
// that make their rows instead of pooling them; `made` gets its UIBookItem once the template is in.
void MakeItemRow(const std::string& path, engine::SceneObject* parent, std::function<void(UIBookItem*)> made);
// Disposes and destroys made rows, last first.
void DestroyAll(std::vector<engine::Handle<UIBookItem>>& rows);

}  // namespace BookRows
