/*
 * Reads the server's reply to a draw and carries its results into the saved data, the shared draw
 * state and the interface events. Parse turns the text into a plain DrawAnswer without throwing;
 * Apply then works through it: heroes first, then the user record, the wallet, the free draws and
 * finally the events.
 */
#include "screens/lobby/draw/DrawAnswer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/events/EventMgr.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/book/UIBookManager.h"

namespace {

int64_t IntAt(const nlohmann::json& node, const char* key)
{
    auto it = node.find(key);
    // A number sent as text or with a fraction, such as 5.0, is not an integer here and reads as
    // 0.
    return it != node.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

}  // namespace

DrawAnswer DrawAnswer::Parse(const std::string& data)
{
    DrawAnswer answer;
    // With exceptions off, bad text gives a discarded value, which is_object() rejects.
    const nlohmann::json root = nlohmann::json::parse(data, nullptr, false);
    if (!root.is_object()) return answer;
    if (auto ids = root.find("heroIds"); ids != root.end() && ids->is_array())
        for (const auto& id : *ids)
            if (id.is_number_integer()) answer.heroIds.push_back(id.get<int32_t>());
    if (auto assets = root.find("assets"); assets != root.end() && assets->is_object()) {
        answer.ingot = IntAt(*assets, "ingot");
        answer.diamond = IntAt(*assets, "diamond");
        answer.lxFu = IntAt(*assets, "lxFu");
    }
    answer.freeHeroNum = static_cast<int32_t>(IntAt(root, "freeHeroNum"));
    return answer;
}

namespace LuckyDraw {

void RemainRemoveHeroID(int32_t heroId)
{
    std::vector<int32_t>& remain = GameConfiguredMgr::Instance().remain;
    // A hero absent from the list is still unlocked and marked new below.
    if (auto at = std::find(remain.begin(), remain.end(), heroId); at != remain.end()) remain.erase(at);
    UIBookManager::Instance().UnlockHero(heroId);
    PlayerDataManager::Instance().UnlockPlayerNewHero(heroId);
}

void Apply(const DrawAnswer& answer, bool single)
{
    PlayerDataManager& save = PlayerDataManager::Instance();
    for (int32_t heroId : answer.heroIds) RemainRemoveHeroID(heroId);
    UserSaveData user = save.GetUserSaveData();
    // Read after the loop above, so the record saved once includes the new marks of all heroes in
    // this answer.
    user.PlayerUnlockNewHero = save.PlayerUnlockNewHero().value_or(std::vector<int32_t>{});
    save.SaveByJsonEx(PlayerDataConst::User, user);
    if (GlobalConfigSavaData* wallet = save.GlobalConfigSaveData()) {
        // These are totals that replace the old amounts, not sums to add.
        wallet->CoinBar = answer.ingot;
        wallet->Diamond = answer.diamond;
        wallet->LanXingFu = answer.lxFu;
    }
    EventMgr& events = EventMgr::Instance();
    if (single) {
        GameConfiguredMgr::Instance().freeHeroLimit = answer.freeHeroNum;
        // The dot is only on or off: 3 free draws give 1, none give 0.
        RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_LuckyDraw, answer.freeHeroNum >= 1 ? 1 : 0);
        events.PushEvent(EventEnum::OnRefreshMainUIRedPoint);
    }
    events.PushEvent(EventEnum::RefreshMoneyNumber);
    events.PushEvent(EventEnum::SetBtnLuckyDraw);
}

}  // namespace LuckyDraw
