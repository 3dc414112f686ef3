#pragma once
// The currency fly overlay (panel 46), open for the whole session: on CoinbarPileAni (target icon,
// currency) it takes an idle pile, or makes one from the pile template, and flies it to the target.
// Template properties: "coinbarPileAsset" (the pile object to copy; kept inactive in the template).
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

class UICoinbarPilePanel : public UIBase {
public:
    engine::Handle<engine::SceneObject> coinbarPileAsset;
    std::vector<engine::Handle<engine::SceneObject>> coinbarPileObj;

    void Init() override;
    void Show(const engine::Args&) override {}
    void Hide() override {}
    void Dispose() override;

    void CoinbarPileAni(const engine::Args& args);
    engine::SceneObject* GetCoinbarPileObj();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnDestroy() override;

private:
    std::optional<EventBinding> binding;
};
