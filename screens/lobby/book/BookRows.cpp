/*
 * Fills the header of a kind and makes or destroys the rows of lists that do not pool them.
 * Templates and sprites are delivered to callbacks, which hold handles and look the object up
 * again on arrival.
 */
#include "screens/lobby/book/BookRows.h"

#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/BookPicture.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"

namespace BookRows {

void ShowHeader(const engine::Handle<engine::Text>& title, const engine::Handle<engine::Text>& counter,
                const engine::Handle<engine::Image>& icon, const std::vector<std::string>& sprites, EBookType type,
                std::string_view counterFormat)
{
    const auto layout = BookKinds::Of(type);
    // A type without a layout, such as heroes, leaves title, counter and icon as they were.
    if (!layout) return;
    if (engine::Text* t = title.Get()) t->SetText(std::string(layout->title));
    if (engine::Text* c = counter.Get())
        c->SetText(BookKinds::CountText(counterFormat, UIBookManager::Instance().BookDatas(type).size()));
    // Kind 3 takes sprites[2]; a list too short for the kind leaves the icon unchanged.
    const int index = static_cast<int>(type) - 1;
    if (!icon || index < 0 || index >= static_cast<int>(sprites.size())) return;
    const std::string name = sprites[static_cast<size_t>(index)];
    engine::SpriteSource::Resolve(
        name, [icon, name](engine::SpritePtr sprite) { BookPicture::Show(icon.Get(), sprite, name); });
}

}  // namespace BookRows

namespace BookRows {

void MakeItemRow(const std::string& path, engine::SceneObject* parent, std::function<void(UIBookItem*)> made)
{
    // The parent may be destroyed while the template loads; the handle then gives null and no row
    // is made.
    engine::Handle<engine::SceneObject> under(parent);
    AaMgr::Instance().LoadGameObjectAsync(path, [under, made](TemplatePtr source) {
        engine::SceneObject* at = under.Get();
        if (!source || !at) return;
        EngineUtils::InstantiateGameObject(*source, at, [made](engine::SceneObject& row) {
            if (UIBookItem* item = row.GetComponent<UIBookItem>(); item && made) made(item);
        });
    });
}

void DestroyAll(std::vector<engine::Handle<UIBookItem>>& rows)
{
    while (!rows.empty()) {
        // A row already destroyed elsewhere gives null and is only dropped from the list. Dispose
        // runs first, while the row's object still exists.
        if (UIBookItem* row = rows.back().Get()) {
            row->Dispose();
            engine::Destroy(&row->Object());
        }
        rows.pop_back();
    }
}

}  // namespace BookRows
