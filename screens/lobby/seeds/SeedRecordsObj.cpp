/*
 * Fills one row of the played-challenge list from a PkHistory record. UIMySeedBattleRecords calls
 * RefreshMyBattleSeedObj for the entries DrawRows hands it, so a reused row is refilled in place.
 * A text whose handle yields nothing is skipped on its own and the other fields are still drawn.
 */
#include "screens/lobby/seeds/SeedRecordsObj.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/helpers/GameUtils.h"
#include "engine/BigInteger.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/lobby/common/AvatarImage.h"
#include "screens/lobby/seeds/SeedEntries.h"

namespace {

// Scores arrive as text and go through BigInteger, so their size is not bound by a built-in
// integer. Text that does not parse is formatted as zero.
std::string Score(const std::string& text)
{
    return GameUtils::GetNumFormatChina(engine::BigInteger::TryParse(text).value_or(engine::BigInteger()));
}

}  // namespace

void SeedRecordsObj::Deserialize(const engine::Properties& properties)
{
    properties.Read("headFrane", headFrane);
    properties.Read("playerNameTxt", playerNameTxt);
    properties.Read("endTimeTxt", endTimeTxt);
    properties.Read("levelNameTxt", levelNameTxt);
    properties.Read("flagIcon", flagIcon);
    properties.Read("campIcon", campIcon);
    properties.Read("winTxt", winTxt);
    properties.Read("awardCountTxt", awardCountTxt);
    properties.Read("levelTxt", levelTxt);
    properties.Read("scoreTxt", scoreTxt);
    properties.Read("myLevelTxt", myLevelTxt);
    properties.Read("myScoreTxt", myScoreTxt);
}

void SeedRecordsObj::RefreshMyBattleSeedObj(const PkHistory& record)
{
    AvatarImage::Show(headFrane, record.creatorInfo.avatar, this, true);
    if (engine::Text* t = playerNameTxt.Get()) {
        // Rich text goes off before the name is set, so markup in a player's name shows as
        // characters instead of styling the label.
        t->SetRichText(false);
        t->SetText(record.creatorInfo.name);
    }
    if (engine::Text* t = endTimeTxt.Get()) t->SetText(SeedEntries::ShortDate(record.gmtCreated));
    // A stageType the table lacks clears the label, so a reused row cannot keep the previous
    // entry's difficulty.
    const Table::DifficultyCfg* difficulty = Table::Find<Table::TbDifficulty>(record.pkInfo.stageType);
    if (engine::Text* t = levelNameTxt.Get()) t->SetText(difficulty ? difficulty->Name : std::string());
    // Status 1 is the win: a diamNum of 50 then reads "+50", and with every other status "-50".
    const bool won = record.status == 1;
    if (engine::Text* t = winTxt.Get()) t->SetText(won ? "胜利" : "失败");
    if (engine::Text* t = awardCountTxt.Get()) t->SetText((won ? "+" : "-") + std::to_string(record.diamNum));
    if (engine::Text* t = levelTxt.Get())
        t->SetText(std::to_string(record.pkInfo.stage) + "/" + std::to_string(record.pkInfo.level));
    if (engine::Text* t = myLevelTxt.Get())
        t->SetText(std::to_string(record.stage) + "/" + std::to_string(record.level));
    if (engine::Text* t = scoreTxt.Get()) t->SetText(Score(record.pkInfo.maxScore));
    if (engine::Text* t = myScoreTxt.Get()) t->SetText(record.maxScore.empty() ? "0" : Score(record.maxScore));
    // The row is switched on last and only when the camp is known; otherwise the texts are set but
    // the row's active state stays as it was.
    if (SeedEntries::ShowCamp(flagIcon, campIcon, record.pkInfo.country)) Object().SetActive(true);
}
