#pragma once
// The rank board (panel 5): three tabs (day, month, week), the podium of the first three, the
// recycled list of the whole page, the own row or the "not ranked" hint, help and, while the server
// offers it, the weekly reward button. It draws what the ranking client keeps and redraws on its
// RefreshView while shown. Template properties: "btnBack", "btnDay", "btnMonth", "btnWeek", "view"
// (LoopScrollList), "objTips", "myRankItem", "top3RankItems", "btnRankReward", "btnHelp", "curIdx".
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine
class LoopScrollList;
class UIRankItem;

class UIRankPanel : public UIBase {
public:
    static constexpr const char* HelpText =
        "1.排名规则：州郡/"
        "回合＞关卡＞单次最高伤害\n2.每周日根据上周排名数据结算并发放排名奖励\n3.请注意每周奖励内容会变化";

    engine::Handle<engine::Button> btnBack;
    engine::Handle<engine::Toggle> btnDay, btnMonth, btnWeek;
    engine::Handle<LoopScrollList> view;
    engine::Handle<engine::SceneObject> objTips;
    engine::Handle<UIRankItem> myRankItem;
    std::vector<engine::Handle<UIRankItem>> top3RankItems;
    engine::Handle<engine::Button> btnRankReward, btnHelp;
    int curIdx = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void OnClickBack();
    void OnRankReward();
    void OnClickHelp();
    void OnClickDay(bool on);
    void OnClickMonth(bool on);
    void OnClickWeek(bool on);
    void ShowUI();
    void RankItemCallBack(int index, engine::SceneObject* row);
    int ItemCountFunc() const;
    void OnRefreshView();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int backListener = 0, dayListener = 0, monthListener = 0, weekListener = 0, rewardListener = 0, helpListener = 0;
    int refreshListener = 0;
};
