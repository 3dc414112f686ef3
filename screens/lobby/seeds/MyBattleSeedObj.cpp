/*
 * Fills a row for a challenge the player created and opens the panels its buttons lead to.
 * RefreshMyBattleSeedObj stores the entry and its id; the buttons use these, so they are
 * meaningful only after a refresh. The detail and challenger buttons send the same request through
 * OpenDetail and differ only in the panel that receives the reply.
 */
#include "screens/lobby/seeds/MyBattleSeedObj.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/NetManager.h"
#include "screens/lobby/seeds/SeedEntries.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void MyBattleSeedObj::Deserialize(const engine::Properties& properties)
{
    properties.Read("awardImg", awardImg);
    properties.Read("awardCountTxt", awardCountTxt);
    properties.Read("flagIcon", flagIcon);
    properties.Read("campIcon", campIcon);
    properties.Read("levelNameTxt", levelNameTxt);
    properties.Read("roundNumTxt", roundNumTxt);
    properties.Read("peopleNumTxt", peopleNumTxt);
    properties.Read("allPeopleNumTxt", allPeopleNumTxt);
    properties.Read("remainTimeTxt", remainTimeTxt);
    properties.Read("againCreateBtn", againCreateBtn);
    properties.Read("battleListBtn", battleListBtn);
    properties.Read("seedInfoBtn", seedInfoBtn);
    properties.Read("sprites", sprites);
}

void MyBattleSeedObj::OnEnable()
{
    // The listeners are added on the first enable only, so showing the row again does not double
    // the requests a tap sends.
    if (bound) return;
    bound = true;
    if (engine::Button* b = againCreateBtn.Get()) b->onClick.AddListener(this, [this] { AgainCreateBtn(); });
    if (engine::Button* b = battleListBtn.Get())
        b->onClick.AddListener(this, [this] { OpenDetail(UIID::UISeedBattlePeople); });
    if (engine::Button* b = seedInfoBtn.Get())
        b->onClick.AddListener(this, [this] { OpenDetail(UIID::UISeedBattleInfo); });
}

void MyBattleSeedObj::RefreshMyBattleSeedObj(const PkListSeedInfo& entry)
{
    // The icons stay hidden until ShowCamp has loaded the new sprites; otherwise a reused row
    // would show the old camp meanwhile.
    if (engine::Image* i = campIcon.Get()) i->Object().SetActive(false);
    if (engine::Image* i = flagIcon.Get()) i->Object().SetActive(false);
    pkListSeedInfo = entry;
    id = entry.pkInfo.id;
    // Index 1 is read directly, so the list needs at least two names; with fewer the image keeps
    // its present sprite.
    if (sprites.size() > 1)
        engine::SpriteSource::Resolve(sprites[1], [image = awardImg](engine::SpritePtr sprite) {
            if (engine::Image* target = image.Get()) target->SetSprite(sprite);
        });
    // Open places times the cost of one attempt: 10 places, 3 taken and a cost of 20 give "×140".
    // The maximum keeps the amount at zero when more challengers than places are reported.
    if (engine::Text* t = awardCountTxt.Get())
        t->SetText("×" + std::to_string(std::max(0, entry.totalChlgNum - entry.chlgNum) * entry.pkCost));
    const Table::DifficultyCfg* difficulty = Table::Find<Table::TbDifficulty>(entry.pkInfo.stageType);
    if (engine::Text* t = levelNameTxt.Get()) t->SetText(difficulty ? difficulty->Name : std::string());
    if (engine::Text* t = roundNumTxt.Get())
        t->SetText("州郡：" + std::to_string(entry.pkInfo.stage) + "/" + std::to_string(entry.pkInfo.level));
    if (engine::Text* t = peopleNumTxt.Get()) t->SetText(std::to_string(entry.chlgNum) + "次");
    if (engine::Text* t = allPeopleNumTxt.Get()) t->SetText(std::to_string(entry.totalChlgNum) + "次");
    if (engine::Text* t = remainTimeTxt.Get())
        t->SetText(SeedEntries::DaysLeft(entry.expireDate, EngineUtils::GetTimeStamp()));
    // With an unknown camp the row is not activated here and keeps the state it had.
    if (SeedEntries::ShowCamp(flagIcon, campIcon, entry.pkInfo.country)) Object().SetActive(true);
}

// The arguments follow the same order as in OldBattleInfo::CreateBtn, since both open the same
// panel; change them together. The first is recordId, not the challenge's own id, and ReadList
// fills it only for Column::Own.
void MyBattleSeedObj::AgainCreateBtn()
{
    const PkInfo& pk = pkListSeedInfo.pkInfo;
    UIManager::Instance().Show(UIID::UICreateSeedMode, {pk.recordId, pk.stageType, pk.stage, pk.level, pk.heroes},
                               nullptr, true);
}

void MyBattleSeedObj::OpenDetail(int panel)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // Only the panel number is captured, so a reply that outlives the row can still open its
    // panel.
    net->PkDetail(PkDetailReq{id}, [panel](const std::string& data) {
        UIManager::Instance().Show(panel, {SeedEntries::ReadDetail(data)}, nullptr, true);
    });
}
