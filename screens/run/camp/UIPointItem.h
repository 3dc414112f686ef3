#pragma once
// One camp point of the camp choice: the selected or unselected look.
// Template properties: "selectedObj", "unSelectedObj".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

class UIPointItem : public engine::Component {
public:
    int campId = 0;
    engine::Handle<engine::SceneObject> selectedObj, unSelectedObj;

    void SetData(int id)
    {
        campId = id;
        Refresh(false);
    }
    void Refresh(bool selected)
    {
        if (engine::SceneObject* on = selectedObj.Get()) on->SetActive(selected);
        if (engine::SceneObject* off = unSelectedObj.Get()) off->SetActive(!selected);
    }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
