#pragma once
// A row of the decree page: a decree and, behind the arrow, the decree it unlocks. Pooled.
// Template properties: "bookItem1", "bookItem2" (UIBookItem), "arrow".
#include <string>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"

class UIBookItem;

class UIBookZhengLingGroupItem : public engine::Component, public IPoolItem {
public:
    engine::Handle<UIBookItem> bookItem1, bookItem2;
    engine::Handle<engine::SceneObject> arrow;

    void SetData(const UIBookDataPtr& bookData1, const UIBookDataPtr& bookData2);
    // Lets go of both entry widgets' taps before the row is pooled.
    void Dispose();

    std::string GetAssetPath() const override { return "UIBookPanel/UIBookZhengLingGroupItem"; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
