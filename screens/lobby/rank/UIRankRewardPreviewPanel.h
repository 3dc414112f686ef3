#pragma once
// The weekly reward preview (panel 47): the reward bands of the server configuration on one tab, last
// week's final ranking (fetched at the tab's first choice of each opening) on the other; a tap on a
// shopping-card or ad-free voucher icon shows its tip. Template properties: "rewardPreviewToggle",
// "rankToggle", "rewardPreviewObj", "rankObj", "tipsObj", "rewardPreviewRoot", "rankRoot",
// "rewardPreviewText", "rankText", "dateLb", "desLb", "dragView".
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/RankRecords.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
class UIIntroductionDragView;
class UIRankItem;
class UIRankRewardPreviewItem;

class UIRankRewardPreviewPanel : public UIBase {
public:
    static constexpr int VoucherType = 6;
    static constexpr int ShoppingCardType = 5;

    engine::Handle<engine::Toggle> rewardPreviewToggle, rankToggle;
    engine::Handle<engine::SceneObject> rewardPreviewObj, rankObj, tipsObj;
    engine::Handle<engine::SceneObject> rewardPreviewRoot, rankRoot;
    engine::Handle<engine::Text> rewardPreviewText, rankText, dateLb, desLb;
    engine::Handle<UIIntroductionDragView> dragView;
    bool rewardInit = false, rankInit = false;
    std::vector<engine::Handle<UIRankRewardPreviewItem>> ltRewardsItems;
    std::vector<engine::Handle<UIRankItem>> ltRankItems;

    // Monday to Sunday of last week (of this week on a Sunday) as "yyyy.MM.dd-yyyy.MM.dd", from a
    // UTC moment in milliseconds.
    static std::string GetDateFormat(int64_t nowMillis);

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnToggleRewardPreview(bool on);
    void OnToggleRank(bool on);
    void LoadRewardPreview();
    void LoadRank();
    void OnClickItem(const engine::Args& args);
    void ClickItem();
    void OnBeginDrag();
    void OnEndDrag() {}

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void DestroyRows();
    void PlaceLabel(engine::Text* label, bool on);
    void PlaceRankRows(std::string dateFrom, std::string dateTo, std::vector<S2CRankItem> items);
    std::optional<EventBinding> itemBinding;
    int rewardToggleListener = 0, rankToggleListener = 0, beginDragListener = 0, endDragListener = 0;
};
