/*
 * Fills the reward dialog from positional arguments, spawns one pooled UICommonItem per reward and
 * runs the claim action. Button listeners last from Init to Dispose, while the item-tap binding
 * and the icons last from Show to Hide. Icon taps come back through the event manager rather than
 * from the icons directly, and OnClickItem decides whether the bubble opens.
 */
#include "ui/widgets/UICommonRewardPanel.h"

#include <string>

#include "config/TableLookup.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "protocol/records/RunRecords.h"
#include "ui/widgets/UICommonItem.h"

void UICommonRewardPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("root", root);
    properties.Read("btnGet", btnGet);
    properties.Read("btnBg", btnBg);
    properties.Read("tipsObj", tipsObj);
    properties.Read("desLb", desLb);
    properties.Read("title", title);
    properties.Read("tipsLb", tipsLb);
}

void UICommonRewardPanel::Init()
{
    if (engine::Button* get = btnGet.Get()) getListener = get->onClick.AddListener(this, [this] { OnClickGet(); });
    if (engine::Button* bg = btnBg.Get()) bgListener = bg->onClick.AddListener(this, [this] { OnClickBg(); });
}

void UICommonRewardPanel::Dispose()
{
    if (engine::Button* get = btnGet.Get()) get->onClick.RemoveListener(getListener);
    if (engine::Button* bg = btnBg.Get()) bg->onClick.RemoveListener(bgListener);
}

void UICommonRewardPanel::Show(const engine::Args& args)
{
    if (engine::SceneObject* bubble = tipsObj.Get()) bubble->SetActive(false);
    // The filled optional marks a live registration, so a second Show without a Hide between them
    // does not register the tap twice.
    if (!itemBinding) {
        itemBinding.emplace(engine::Handle<UICommonRewardPanel>(this), &UICommonRewardPanel::OnClickItem);
        EventMgr::Instance().RegistEvent(EventEnum::OnClickItem, *itemBinding);
    }
    ltItem.clear();
    if (engine::Text* t = title.Get()) t->SetText(args.Is<std::string>(0) ? args.Get<std::string>(0) : std::string());
    const std::string hint = args.Is<std::string>(1) ? args.Get<std::string>(1) : std::string();
    canGet = args.Is<bool>(2) && args.Get<bool>(2);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
    // must be exactly a std::function<void()>; a bare lambda stored there counts as no action.
    const auto* action = std::any_cast<std::function<void()>>(&args.At(4));
    OnGetAction = action ? *action : nullptr;
    if (engine::Text* hintLabel = tipsLb.Get()) {
        // The hint is for rewards that cannot be claimed yet: with canGet true it stays hidden
        // even when a text was passed.
        hintLabel->Object().SetActive(!hint.empty() && !canGet);
        if (!hint.empty()) hintLabel->SetText(hint);
    }
    if (engine::Button* get = btnGet.Get()) get->Object().SetActive(canGet);
    // Title, hint and button are already set here, so a call without a reward vector still gives a
    // usable dialog with no icons.
    if (!args.Is<std::vector<RewardsInfo>>(3)) return;
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return;
    engine::Handle<UICommonRewardPanel> self(this);
    for (const RewardsInfo& reward : args.Get<std::vector<RewardsInfo>>(3)) {
        // The callback keeps its own copy of the reward and a handle to the panel, so it relies on
        // neither the loop variable nor a raw panel pointer. Recording the item in ltItem is what
        // lets Hide return it to the pool.
        pool->Spawn<UICommonItem>(UICommonItem::AssetPath, root.Get(), [self, reward](UICommonItem* item) {
            item->SetData(reward, false);
            if (UICommonRewardPanel* panel = self.Get()) panel->ltItem.emplace_back(item);
        });
    }
}

void UICommonRewardPanel::Hide()
{
    // Removal needs the same binding that was registered, so it must come before the reset.
    if (itemBinding) EventMgr::Instance().RemoveEvent(EventEnum::OnClickItem, *itemBinding);
    itemBinding.reset();
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    // Returns the icons last to first; a handle whose item is gone is skipped.
    for (auto it = ltItem.rbegin(); it != ltItem.rend(); ++it) {
        if (UICommonItem* item = it->Get(); item && pool) pool->Despawn(item);
    }
    ltItem.clear();
}

void UICommonRewardPanel::OnClickGet()
{
    if (engine::SceneObject* bubble = tipsObj.Get()) bubble->SetActive(false);
    // The action runs before the panel closes. When canGet is false the panel just closes without
    // claiming.
    if (canGet && OnGetAction) OnGetAction();
    CloseUI(true);
}

void UICommonRewardPanel::OnClickBg()
{
    if (engine::SceneObject* bubble = tipsObj.Get()) bubble->SetActive(false);
}

void UICommonRewardPanel::OnClickItem(const engine::Args& args)
{
    engine::SceneObject* bubble = tipsObj.Get();
    if (!bubble) return;
    // Hidden first, so tapping an item that has no bubble also closes the one left by an earlier
    // tap.
    bubble->SetActive(false);
    const RewardsInfo reward = args.Get<RewardsInfo>(0);
    engine::SceneObject* tapped = args.Get<engine::SceneObject*>(1);
    const Table::ItemCfg* row = Table::Find<Table::TbItem>(static_cast<int32_t>(reward.type));
    if (!row || row->Type != UICommonItem::TwoPartType || !tapped) return;
    bubble->SetActive(true);
    if (engine::Text* text = desLb.Get()) text->SetText(row->Description);
    engine::SceneObject* parent = bubble->Parent();
    if (!parent) return;
    // The anchored position is measured within the bubble's parent, so the tapped icon's position
    // is converted to that space first. A result of (100, -20) puts the bubble at (135, 15).
    const engine::Vector2 local = EngineUtils::Screen2UIPos(*parent, engine::WorldPosition(*tapped));
    bubble->Rect().SetAnchoredPosition({local.x + 35.f, local.y + 35.f});
}
