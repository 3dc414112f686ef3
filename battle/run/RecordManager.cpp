/*
 * Gathers the plays, folds and scores of a round in memory and turns them, with state read from
 * the run, hero, strategy and decree singletons, into one JSON text held in root. RecordData
 * builds the round report and then empties the lists, so it has to run once per round, after the
 * last play. RecordError builds a different report in the same root and hands it to the server
 * client itself. ReportDataToJson thus returns whichever of the two was built last.
 */
#include "battle/run/RecordManager.h"

#include <nlohmann/json.hpp>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/SeedCollect.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "core/codecs/DelimitedText.h"
#include "core/log/RyxDebug.h"
#include "core/shell/GameShell.h"
#include "engine/Time.h"
#include "net/NetManager.h"

namespace {

int32_t SuitNumber(const std::string& color)
{
    if (color == "s") return 1;
    if (color == "h") return 2;
    if (color == "c") return 3;
    return 4;
}

// The third-round defender of the current level from the run's boss grid ("a,b,c;d,e,f;..."); 0 when
// the level lies outside it.
int32_t CurrentLevelBoss()
{
    const BattleManager& run = BattleManager::Instance();
    const auto rows = DelimitedText::Split(run.levelBossStr, ';');
    // Level counts from 1, rows from 0. With the grid "1,2,3;4,5,6", level 2 reads the second row
    // and its third cell gives 6.
    if (run.Level < 1 || run.Level > static_cast<int32_t>(rows.size())) return 0;
    const auto cells = DelimitedText::Split(rows[static_cast<size_t>(run.Level - 1)], ',');
    if (cells.size() < 3) return 0;
    return DelimitedText::ParseInt32(cells[2]).value_or(0);
}

int32_t SpecialCardCount()
{
    int32_t count = 0;
    for (const CardPtr& card : GameCore::Instance().allCardDic) {
        if (card && card->IsLost == 0 && card->waxSealType == EWaxSealType::Red && card->Weapon == 3) ++count;
    }
    return count;
}

}  // namespace

void RecordManager::Init()
{
    // Unlike Dispose, this leaves maxScores and root as they are.
    RyxDebug::Log("---RecordManager Init");
    playCardInfos.clear();
    scores.clear();
}

void RecordManager::Dispose()
{
    maxScores = 0;
    playCardInfos.clear();
    scores.clear();
    root.reset();
}

std::string RecordManager::CardText(const std::vector<CardPtr>& cards)
{
    std::string text;
    for (const CardPtr& card : cards) {
        if (!card) continue;
        // Testing the text, not an index, keeps a null card at the front from leaving a leading
        // comma. A heart of rank 12 followed by a spade of rank 5 gives "2:12,1:5".
        if (!text.empty()) text += ',';
        text += std::to_string(SuitNumber(card->CardColor)) + ":" + std::to_string(card->CardNum);
    }
    return text;
}

void RecordManager::AddPlayCardArr(const std::vector<CardPtr>& cards)
{
    std::string text = CardText(cards);
    RyxDebug::Log("出牌记录 : " + text);
    playCardInfos.emplace_back(0, std::move(text));
}

void RecordManager::AddDrawCardArr(const std::vector<CardPtr>& cards)
{
    std::string text = CardText(cards);
    RyxDebug::Log("弃牌记录 : " + text);
    playCardInfos.emplace_back(1, std::move(text));
}

void RecordManager::AddStepScore(const engine::BigInteger& score)
{
    scores.push_back(score);
    // Kept with the run at once, so that a resume within the round keeps the plays made before it.
    BattleManager::Instance().SetMaxScore(score);
}

std::vector<std::string> RecordManager::GetCardTypeInfo() const
{
    std::vector<std::string> entries;
    for (const auto& [type, info] : BattleManager::Instance().DicPlayCardTypeInfo) {
        // The level comes before the count here, while PlayCardTypeDicToString saves the count
        // first. Type 2 at level 3 with 5 plays reads "2:3:5" here and "2:5:3" in the save, so the
        // two texts must not be exchanged.
        entries.push_back(std::to_string(static_cast<int32_t>(type)) + ":" + std::to_string(info.PlayCardLevel) + ":" +
                          std::to_string(info.PlayCardTypeCount));
    }
    return entries;
}

void RecordManager::RecordData(bool isPassed)
{
    BattleManager& run = BattleManager::Instance();
    // maxScores may already hold the best of earlier rounds that were passed, so these scores can
    // only raise it.
    for (const engine::BigInteger& score : scores) {
        if (score > maxScores) maxScores = score;
    }
    // The value SetMaxScore returns replaces the local one, so the report carries the figure the
    // run settled on.
    maxScores = run.SetMaxScore(maxScores);

    engine::BigInteger total;
    nlohmann::ordered_json scoreTexts = nlohmann::ordered_json::array();
    for (const engine::BigInteger& score : scores) {
        total += score;
        scoreTexts.push_back(score.ToString());
    }
    nlohmann::ordered_json plays = nlohmann::ordered_json::array();
    // The double braces make an object with a single key, such as {"play":"2:12"}; the array keeps
    // plays and folds in the order they were made.
    for (const PlayCardInfo& info : playCardInfos) plays.push_back({{info.name(), info.cardInfo}});
    nlohmann::ordered_json jokers = nlohmann::ordered_json::array();
    for (const HeroInfoPtr& hero : HeroCollect::Instance().heroCardList) {
        if (hero) jokers.push_back(hero->tableId);
    }

    nlohmann::ordered_json round;
    round["ts"] = engine::Time::UtcNowMillis();
    round["seed"] = std::to_string(SeedCollect::Instance().Seed());
    round["uniqueId"] = run.uniqueId;
    round["pass"] = isPassed;
    round["stageType"] = run.DifficultyId;
    round["stageMode"] = static_cast<int32_t>(run.CurBattleType);
    // The report's names are shifted against the run's: "stage" carries Level and "level" carries
    // Round.
    round["stage"] = run.Level;
    round["level"] = run.Round;
    // Camp 3 is reported as country 10003; OnChallengeJoined in SeedCollect takes the same 10000
    // off again.
    round["country"] = run.CampId + 10000;
    round["stage1stPass"] = DifficultyManager::Instance().GetCurStatus();
    round["totalScore"] = total.ToString();
    round["maxScore"] = maxScores.ToString();
    round["scores"] = std::move(scoreTexts);
    round["playInfos"] = std::move(plays);
    round["jokers"] = std::move(jokers);
    round["strategies"] = JinNangCollect::Instance().GetOwnJinNangList();
    round["orderFlags"] = ZhengLingCollect::Instance().buyZhengLings;
    round["levelInfos"] = GetCardTypeInfo();
    round["specialCards"] = "1:" + std::to_string(SpecialCardCount());

    nlohmann::ordered_json report;
    report["stageInfos"] = nlohmann::ordered_json::array({std::move(round)});
    report["loginInfos"] = nlohmann::ordered_json::array();
    root = report.dump();

    // Cleared only after the dump, so the next round starts from empty lists. The best score
    // outlives a passed round and is reset on a loss.
    playCardInfos.clear();
    scores.clear();
    if (!isPassed) maxScores = 0;
}

int32_t RecordManager::GetCurStatus() const
{
    const GameShell* shell = GameShell::Current();
    // Without a shell the state counts as 0, which falls outside 2 to 6 and is reported as 1.
    const int32_t state = shell ? static_cast<int32_t>(shell->CurGameState()) : 0;
    return state >= 2 && state <= 6 ? state : 1;
}

void RecordManager::RecordError(int type, const std::string& error)
{
    const int32_t status = GetCurStatus();
    const bool inRun = status == static_cast<int32_t>(EGameState::EnterBattle);
    const BattleManager& run = BattleManager::Instance();
    nlohmann::ordered_json appError;
    appError["ts"] = engine::Time::UtcNowMillis();
    appError["status"] = status;
    // Outside a run the seed is an empty text and the numbers are 0, so values left in the
    // singletons do not appear as if they belonged to the error.
    appError["seed"] = inRun ? std::to_string(SeedCollect::Instance().Seed()) : std::string();
    appError["stage"] = inRun ? run.Level : 0;
    appError["level"] = inRun ? run.Round : 0;
    appError["boss"] = inRun ? CurrentLevelBoss() : 0;
    appError["errorType"] = type;
    appError["error"] = error;
    nlohmann::ordered_json report;
    report["appError"] = std::move(appError);
    root = report.dump();
    // With no client nothing is sent, but the text stays in root for ReportDataToJson.
    if (NetManager* net = NetManager::Instance()) net->BhLoginReport(root);
}
