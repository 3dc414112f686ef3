/*
 * Fills one challenge row from a server entry and carries out its three buttons.
 * RefreshBattleSeedObj stores the entry and the confirmation text, and the click handlers read
 * both later, so a refresh must come before a tap. The time left of the player's attempt decides
 * whether join or continue shows. The saved run id from CampManager decides the notice in the
 * dialog, whether a full challenge stays visible and whether a run can be resumed.
 */
#include "screens/lobby/seeds/BattleSeedObj.h"

#include <algorithm>

#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/NetManager.h"
#include "screens/lobby/common/AvatarImage.h"
#include "screens/lobby/seeds/SeedEntries.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

// The keys must match the template's property names letter for letter, odd spellings included.
void BattleSeedObj::Deserialize(const engine::Properties& properties)
{
    properties.Read("headFrane", headFrane);
    properties.Read("playerNameTxt", playerNameTxt);
    properties.Read("awardImg", awardImg);
    properties.Read("awardCountTxt", awardCountTxt);
    properties.Read("flagIcon", flagIcon);
    properties.Read("campIcon", campIcon);
    properties.Read("levelNameTxt", levelNameTxt);
    properties.Read("roundNumTxt", roundNumTxt);
    properties.Read("peopleNumTxt", peopleNumTxt);
    properties.Read("remainTimeTxt", remainTimeTxt);
    properties.Read("expendImg", expendImg);
    properties.Read("expendTxt", expendTxt);
    properties.Read("remainBattleTimeTxt", remainBattleTimeTxt);
    properties.Read("beginBattleBtn", beginBattleBtn);
    properties.Read("goOnBattleBtn", goOnBattleBtn);
    properties.Read("seedInfoBtn", seedInfoBtn);
    properties.Read("sprites", sprites);
}

void BattleSeedObj::OnEnable()
{
    // A row that is hidden and shown again can be enabled more than once; without this guard one
    // tap would run its handler several times.
    if (bound) return;
    bound = true;
    if (engine::Button* b = beginBattleBtn.Get()) b->onClick.AddListener(this, [this] { BeginBattleBtn(); });
    if (engine::Button* b = goOnBattleBtn.Get()) b->onClick.AddListener(this, [this] { GoOnBattleBtn(); });
    if (engine::Button* b = seedInfoBtn.Get()) b->onClick.AddListener(this, [this] { SeedInfoBtn(); });
}

// An index outside the template's icon list leaves the image as it is. The callback holds a handle
// and looks the image up again, because the sprite may arrive after the row is gone.
void BattleSeedObj::SetIcon(engine::Handle<engine::Image> image, int index)
{
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    engine::SpriteSource::Resolve(sprites[static_cast<size_t>(index)], [image](engine::SpritePtr sprite) {
        if (engine::Image* target = image.Get()) target->SetSprite(sprite);
    });
}

std::string BattleSeedObj::ExpendText(int32_t pkCost, bool savedChallengeRun)
{
    std::string text = savedChallengeRun ? "检测到当前有未完成的挑战赛\n\n" : "";
    return text + "发起挑战后必须在1天内挑战完毕，否则视为失败。是否发起挑战消耗：\n钻石×" + std::to_string(pkCost);
}

// Returns whether the row is active afterwards, so a caller can tell shown rows from hidden ones.
// Visibility is decided only when the camp is known; otherwise the row keeps the state it had.
bool BattleSeedObj::RefreshBattleSeedObj(const PkListSeedInfo& entry)
{
    pkListSeedInfo = entry;
    // Both camp icons stay hidden until ShowCamp's sprites arrive, so a reused row does not show
    // the camp of its previous entry.
    if (engine::Image* i = flagIcon.Get()) i->Object().SetActive(false);
    if (engine::Image* i = campIcon.Get()) i->Object().SetActive(false);
    AvatarImage::Show(headFrane, entry.creatorInfo.avatar, this, true);
    if (engine::Text* t = playerNameTxt.Get()) {
        // Rich text goes off before the name is set, so tags typed into a player name appear as
        // plain characters.
        t->SetRichText(false);
        t->SetText(entry.creatorInfo.name);
    }
    SetIcon(awardImg, RewardIcon);
    if (engine::Text* t = awardCountTxt.Get()) t->SetText(std::to_string(entry.pkReward));
    const Table::DifficultyCfg* difficulty = Table::Find<Table::TbDifficulty>(entry.pkInfo.stageType);
    if (engine::Text* t = levelNameTxt.Get()) t->SetText(difficulty ? difficulty->Name : std::string());
    if (engine::Text* t = roundNumTxt.Get())
        t->SetText("州郡：" + std::to_string(entry.pkInfo.stage) + "/" + std::to_string(entry.pkInfo.level));
    // The count is capped at the total: 12 challengers on 10 places read "10/10次".
    if (engine::Text* t = peopleNumTxt.Get())
        t->SetText(std::to_string(std::min(entry.chlgNum, entry.totalChlgNum)) + "/" +
                   std::to_string(entry.totalChlgNum) + "次");
    const int64_t now = EngineUtils::GetTimeStamp();
    if (engine::Text* t = remainTimeTxt.Get()) t->SetText(SeedEntries::DaysLeft(entry.expireDate, now));
    // A saved battle id of -1 means there is no saved challenge run. The text is fixed here, so
    // the dialog shows the state at the last refresh, not at the tap.
    expendStr = ExpendText(entry.pkCost, CampManager::Instance().GetSeedBattleId() != -1);
    SetIcon(expendImg, CostIcon);
    if (engine::Text* t = expendTxt.Get()) t->SetText(std::to_string(entry.pkCost));
    const SeedEntries::AttemptTime attempt = SeedEntries::AttemptLeft(entry.expiredTime, now);
    if (engine::Text* t = remainBattleTimeTxt.Get()) t->SetText(attempt.text);
    if (engine::Button* b = beginBattleBtn.Get()) b->Object().SetActive(!attempt.playing);
    if (engine::Button* b = goOnBattleBtn.Get()) b->Object().SetActive(attempt.playing);
    // A running attempt moves to the top of the list, which changes the sibling order while the
    // list may still be being filled.
    if (attempt.playing) Object().SetAsFirstSibling();
    // A full challenge is hidden unless it is the one with the saved run: at 10 of 10 places only
    // the owner of that save still sees the row.
    if (SeedEntries::ShowCamp(flagIcon, campIcon, entry.pkInfo.country))
        Object().SetActive(entry.pkInfo.id == CampManager::Instance().GetSeedBattleId() ||
                           entry.chlgNum < entry.totalChlgNum);
    return Object().ActiveSelf();
}

void BattleSeedObj::BeginBattleBtn()
{
    if (pkListSeedInfo.myPk == 1) {
        UIManager::Instance().ShowMessage("不能挑战自己创建的种子挑战赛");
        return;
    }
    if (pkListSeedInfo.chlgSuccess == 1) {
        UIManager::Instance().ShowMessage("战胜过的种子挑战赛不能再次挑战");
        return;
    }
    DifficultyManager::Instance().SetDifficultyEx(pkListSeedInfo.pkInfo.stageType);
    // The dialog works on its own copy, so refreshing or destroying the row while the question is
    // open cannot change which challenge is joined or what it costs.
    const PkListSeedInfo entry = pkListSeedInfo;
    UIManager::ShowConfirmPanel(
        EConfirmType::DoubleBtn, "提示", expendStr,
        [entry] {
            RyxDebug::Log("当前难度 : " + std::to_string(DifficultyManager::Instance().CurDifficulty()));
            SeedCollect::Instance().UseSeedInBattle(entry.pkInfo, entry.pkInfo.country, entry.pkCost);
        },
        nullptr, nullptr);
}

void BattleSeedObj::GoOnBattleBtn()
{
    // Only the saved run of this very challenge is resumed.
    if (CampManager::Instance().GetSeedBattleId() != pkListSeedInfo.pkInfo.id) {
        UIManager::Instance().ShowMessage("没有这场挑战的存档，无法继续");
        return;
    }
    // The flag is set before EnterGame so that it is already in place when the game starts up.
    BattleManager::Instance().intiSeed = true;
    if (GameShell* shell = GameShell::Current()) shell->EnterGame(false, EBattleType::Normal);
}

void BattleSeedObj::SeedInfoBtn()
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The callback captures nothing of the row, so the reply may arrive after the row is gone.
    net->PkDetail(PkDetailReq{pkListSeedInfo.pkInfo.id}, [](const std::string& data) {
        UIManager::Instance().Show(UIID::UISeedBattleInfo, {SeedEntries::ReadDetail(data)}, nullptr, true);
    });
}
