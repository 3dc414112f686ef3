/*
 * Listens for the currency event from Init to Dispose and answers each one with a pile of its own.
 * Piles are kept and reused, and an inactive pile counts as idle, so events that overlap get
 * separate piles and the list grows only when all are busy.
 */
#include "ui/coins/UICoinbarPilePanel.h"

#include "config/ConfigEnums.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/ui/RectMath.h"
#include "ui/coins/CoinbarPileEffect.h"

void UICoinbarPilePanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("coinbarPileAsset", coinbarPileAsset);
}

void UICoinbarPilePanel::Init()
{
    coinbarPileObj.clear();
    // A second Init must not register again, or one event would launch two piles.
    if (binding) return;
    binding.emplace(engine::Handle<UICoinbarPilePanel>(this), &UICoinbarPilePanel::CoinbarPileAni);
    EventMgr::Instance().RegistEvent(EventEnum::CoinbarPileAni, *binding);
}

void UICoinbarPilePanel::Dispose()
{
    if (binding) EventMgr::Instance().RemoveEvent(EventEnum::CoinbarPileAni, *binding);
    binding.reset();
}

void UICoinbarPilePanel::OnDestroy()
{
    // Removes the listener even when the panel is destroyed without a Dispose; after a Dispose
    // this does nothing.
    Dispose();
}

engine::SceneObject* UICoinbarPilePanel::GetCoinbarPileObj()
{
    for (const auto& pile : coinbarPileObj) {
        // Handles of destroyed piles give null and are passed over.
        if (engine::SceneObject* object = pile.Get(); object && !object->ActiveSelf()) return object;
    }
    engine::SceneObject* source = coinbarPileAsset.Get();
    if (!source) return nullptr;
    engine::SceneObject* made = nullptr;
    EngineUtils::InstantiateGameObject(*source, &Object(), [&made](engine::SceneObject& object) { made = &object; });
    if (made) coinbarPileObj.emplace_back(made);
    return made;
}

void UICoinbarPilePanel::CoinbarPileAni(const engine::Args& args)
{
    engine::Handle<engine::SceneObject> target = args.Get<engine::SceneObject*>(0);
    const MoneyEnum money = args.Get<MoneyEnum>(1);
    engine::SceneObject* pile = GetCoinbarPileObj();
    if (!pile) return;
    CoinbarPileEffect* effect = pile->GetComponent<CoinbarPileEffect>();
    if (!effect) return;
    // Must come before the position is read, because it moves the pile to its start anchor.
    effect->StartCoinPos(money);
    effect->ShowCoinbarPileEffect(engine::WorldPosition(*pile), target);
}
