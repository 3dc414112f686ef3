#include "battle/autoplay/RunHarness.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "battle/autoplay/ShopperBot.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/FightEffects.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "battle/run/RecordManager.h"
#include "battle/run/RunSaves.h"
#include "battle/run/SeedCollect.h"
#include "battle/run/records/SeedSaveData.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/heroes/HeroCollect.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "core/shell/RunScreenShell.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentCatalog.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"
#include "net/NetManager.h"
#include "net/login/StartUpLogin.h"
#include "net/transport/HttpHelper.h"
#include "ui/panels/RunScreenOpener.h"
#include "ui/panels/UIBase.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiComponents.h"

namespace RunHarness {

namespace {

constexpr int32_t kChartPrice = 6;
constexpr int64_t kStartingGoldBars = 100;
constexpr int64_t kOfflinePlayer = 1;

const Options* current = nullptr;

// The harness plays without screens: the panels the run opens and waits for open and close by id
// as any panel does, showing nothing.
class ScreenlessPanel : public UIBase {
public:
    void Init() override {}
    void Show(const engine::Args&) override {}
    void Hide() override {}
    void Dispose() override {}
};

// A screen's component inside a panel the harness opens: the run layer has no screens, so it does nothing.
class ScreenWidget : public engine::Component {};

void Frame()
{
    // The end of a frame: the app may lose focus here, so the whole run is saved.
    RunSaves::SaveRun();
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    gateway.SaveByJsonEx(PlayerDataConst::GlobalConfig, gateway.GlobalConfigSaveData());
    if (!current) return;
    if (current->traceFrames && current->out) {
        const BattleManager& run = BattleManager::Instance();
        current->out("frame level " + std::to_string(run.Level) + " round " + std::to_string(run.Round) + " score " +
                     run.CurrentTotalScore.ToString() + " gold " + std::to_string(run.CurrentTotalGold) + " plays " +
                     std::to_string(run.AllPlayCount) + " folds " + std::to_string(run.AllFoldCount));
    }
    if (current->framePauseMicros > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(current->framePauseMicros));
}

// With the pauses waited, engine frames until every routine (the fight's, and the end of a won round's)
// has ended.
void RunOutPauses()
{
    constexpr int kMostFrames = 100000;
    if (!current || !current->waitPauses) return;
    engine::FrameLoop loop;
    for (int frame = 0; frame < kMostFrames && engine::Scene::Current().Routines().RunningCount() > 0; ++frame)
        loop.RunFrame();
}

// With a server, the harness stands in for the app's root as far as the run and the server client ask:
// it is in a run, and a call to leave it (the seed refused or lost, the login rejected) is noted.
class ServerShell : public engine::Component, public GameShell {
public:
    void ChangeGameStatus(EGameState state) override
    {
        leaveAsked = true;
        asked = state;
    }
    void EnterGame(bool, EBattleType type) override { battleType = type; }
    EGameState CurGameState() const override { return EGameState::EnterBattle; }
    EGameState PreGameState() const override { return EGameState::EnterGame; }
    bool ChangeAccount() const override { return false; }
    void SetChangeAccount(bool) override {}
    EBattleType CurBattleType() const override { return battleType; }
    void SetBattleType(EBattleType type) override { battleType = type; }

    bool leaveAsked = false;
    EGameState asked = EGameState::None;
    EBattleType battleType = EBattleType::Normal;
};

// The longest a call may take with its resends before the client gives up on it, and a margin.
double CallSeconds()
{
    return (HttpHelper::MaxRetryCnt + 1) * (HttpHelper::TimeOut() + HttpHelper::RetryInterval()) + 5;
}

// Engine frames on the wall clock until done holds or the time is up: the server's answers arrive
// only in frames (the transfers advance in the poll phase, the client's handlers run in routines).
bool Pump(const std::function<bool()>& done, double seconds)
{
    engine::FrameLoop loop;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        loop.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Until every call sent (the round reports) has had its answer and its handler has run.
void Settle()
{
    bool idle = false;
    Pump(
        [&idle] {
            const bool was = idle;
            idle = engine::Http::InFlight() == 0;
            return was && idle;
        },
        CallSeconds());
}

}  // namespace

void StartPanels()
{
    engine::UiSystem::RegisterComponents();
    engine::InstallWidgets();
    RegisterUiComponents();
    // The run layer has no screens: here the run screen's, the result panels' and the beginner
    // heroes' templates open as screenless panels.
    for (const char* panel : {"UIBattlePanel", "UISmallLevelWin", "UILastLevelWin", "UIGameDefeatedUI",
                              "UIPerfectHitCity", "UINewbiePanel"})
        if (!engine::IsComponentRegistered(panel)) engine::RegisterComponent<ScreenlessPanel>(panel);
    engine::CreateUiRoot();
    engine::SceneObject* opener = engine::FindObject("RunScreenOpener");
    if (!opener) opener = engine::SceneObject::Create("RunScreenOpener");
    if (RunScreenOpener* screens = opener->GetComponent<RunScreenOpener>())
        RunScreenShell::Install(*screens);
    else
        opener->AddComponent<RunScreenOpener>();
    UIManager& ui = UIManager::Instance();
    ui.Init();
    int pending = 0;
    std::vector<TemplatePtr> loaded;
    for (int uiID : {UIID::UIBattlePanel, UIID::UISmallLevelWin, UIID::UILastLevelWin, UIID::UIGameDefeatedUI,
                     UIID::UIPerfectHitCityPanel, UIID::UINewbiePanel}) {
        const UILoaderInfo* info = ui.GetLoaderInfo(uiID);
        if (!info) continue;
        ++pending;
        AaMgr::Instance()
            .LoadGameObjectAsync(ModelNameEnum::UI, info->UIPath)
            .OnComplete([&pending, &loaded](const engine::Async<TemplatePtr>& op) {
                --pending;
                if (op.Result()) loaded.push_back(op.Result());
            });
    }
    ++pending;
    AaMgr::Instance()
        .LoadGameObjectAsync(ModelNameEnum::UI, UIManager::MessageTipsPath)
        .OnComplete([&pending](const auto&) { --pending; });
    for (int poll = 0; poll < 10 && pending > 0; ++poll) engine::ContentCatalog::Main().Poll();
    // The widgets inside those panels (cards, shop goods, level entries) are screens too: made inert,
    // so that a panel's copy has its objects and logs no unknown component.
    for (const TemplatePtr& made : loaded)
        for (const std::string& type : made->ComponentTypes())
            if (!engine::IsComponentRegistered(type)) engine::RegisterComponent<ScreenWidget>(type);
}

namespace {

bool TakePanel(int uiID)
{
    UIManager& ui = UIManager::Instance();
    if (!ui.IsOpening(uiID)) return false;
    ui.Close(uiID);
    return true;
}

// One round on the fight controller, as the level select, the fight plane and the win and defeat
// panels drive it; the display waits are skipped.
class Fight {
public:
    Fight(const Options& options, Result& result) : options(options), result(result) {}

    enum class End { Won, Final, Lost, Stopped };
    End PlayRound();

private:
    void Begin(GameControl& fight, bool resumed);
    void Fold(GameControl& fight, const std::vector<CardPtr>& kept);
    void Play(GameControl& fight, const std::vector<CardPtr>& cards);
    std::optional<End> Ended();
    void Print(const char* verdict) const;
    void Report() const;
    void Shop();

    const Options& options;
    Result& result;
    std::vector<int32_t> types;
    int32_t level = 0;
    int32_t round = 0;
    engine::BigInteger score;
    engine::BigInteger defence;
};

// The boss rules and the fight draw some things unseeded (QiPaiTwo's folds, CheLun's hidden cards, the
// hero line-up's shuffles). The harness starts those draws afresh from the run seed, the progress count
// and the step of the fight before each step, so a run replays, and a resumed one draws as it would
// have uninterrupted.
void ReseedUnseeded(int32_t step)
{
    const BattleManager& run = BattleManager::Instance();
    const auto seed = static_cast<uint32_t>(SeedCollect::Instance().Seed());
    const auto key = static_cast<uint32_t>(run.LevelSum()) * 40503u + static_cast<uint32_t>(step);
    engine::UnseededRandom::Reseed(static_cast<int32_t>(seed * 2654435761u ^ key));
}

void Fight::Begin(GameControl& fight, bool resumed)
{
    BattleManager& run = BattleManager::Instance();
    if (!resumed) {
        run.AddBattleRoundCount(1);
        if (run.roundState.size() < 3) run.roundState.assign(3, 0);
        run.roundState[static_cast<size_t>(run.Round - 1)] = 2;
        run.SetCurPlayCount(0);
        run.SetCurFoldCount(0);
        run.SetCurrentTotalScore(0);
        run.SetRound(run.Round);
    }
    fight.initIsRefreshBattleUI = !resumed;
    ReseedUnseeded(0);
    fight.Init();
    RunOutPauses();
    if (resumed && run.CurrentTotalScore >= run.bossDefense) {
        // A won fight resumed: the fight plane pays it out as the win would have.
        fight.GetWinCionCount();
        fight.SmallLevelWin(true);
        return;
    }
    fight.StartRoutine(fight.PlayStart());
    RunOutPauses();
}

void Fight::Fold(GameControl& fight, const std::vector<CardPtr>& kept)
{
    std::vector<CardPtr> spare;
    for (const CardPtr& card : fight.playerCardList) {
        if (std::find(kept.begin(), kept.end(), card) == kept.end()) spare.push_back(card);
    }
    GameCore::SortByNum(spare);
    if (spare.size() > 5) spare.resize(5);
    if (spare.empty()) spare.push_back(fight.playerCardList.front());
    RecordManager::Instance().AddDrawCardArr(spare);
    fight.selectedCardList = spare;
    const BattleManager& run = BattleManager::Instance();
    ReseedUnseeded(1000 + run.CurrentPlayCount * 16 + run.CurrentFoldCount);
    fight.FoldCard(spare);
    RunOutPauses();
}

void Fight::Play(GameControl& fight, const std::vector<CardPtr>& cards)
{
    // The selection in hand order, shown face up, as the play button hands it over.
    std::vector<CardPtr> selection;
    for (const CardPtr& card : fight.playerCardList) {
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) selection.push_back(card);
    }
    for (const CardPtr& card : selection) std::erase(fight.hideCardList, card->CardValue);
    fight.selectedCardList = selection;
    fight.RefreshSelectedCardShow();
    types.push_back(static_cast<int32_t>(fight.currentCardType));
    const BattleManager& run = BattleManager::Instance();
    ReseedUnseeded(2000 + run.CurrentPlayCount * 16 + run.CurrentFoldCount);
    fight.PlayCard();
    RunOutPauses();
}

std::optional<Fight::End> Fight::Ended()
{
    const BattleManager& run = BattleManager::Instance();
    score = run.CurrentTotalScore;
    defence = run.bossDefense;
    TakePanel(UIID::UIPerfectHitCityPanel);
    if (TakePanel(UIID::UISmallLevelWin)) return End::Won;
    if (TakePanel(UIID::UILastLevelWin)) return End::Final;
    if (TakePanel(UIID::UIGameDefeatedUI)) return End::Lost;
    return std::nullopt;
}

Fight::End Fight::PlayRound()
{
    BattleManager& run = BattleManager::Instance();
    GameCore& deck = GameCore::Instance();
    GameControl& fight = *GameControl::Instance();
    const bool resumed = run.roundState.size() == 3 && run.Round >= 1 && run.Round <= 3 &&
                         run.roundState[static_cast<size_t>(run.Round - 1)] == 2;
    types.clear();
    level = run.Level;
    round = run.Round;
    Begin(fight, resumed);
    bool bagUsed = false;
    while (true) {
        if (const std::optional<End> end = Ended()) {
            result.level = level;
            result.round = round;
            if (*end == End::Lost) {
                Print("lost");
                Report();
                return End::Lost;
            }
            // The round-won panel and the final panel's endless button pay the round's reward lines.
            fight.SmallLevelCionAward();
            Print("won");
            Report();
            Shop();
            Frame();
            return *end;
        }
        Frame();
        if (options.stopAfterPlays >= 0 && result.plays >= options.stopAfterPlays) return End::Stopped;
        if (fight.playerCardList.empty()) return End::Lost;  // the fight ended without its panel
        if (options.bot == Bot::Shopper && !bagUsed) {
            // The bag's cards go on the first hand dealt, before anything is played or folded.
            bagUsed = true;
            ShopperBot::UseBagInFight(fight, options.out);
            continue;
        }
        std::vector<CardPtr> recommended;
        const PlayCardTypeEnum type = deck.Recommend(fight.playerCardList, recommended);
        if (type <= PlayCardTypeEnum::YiDui && run.CurrentFoldCount < run.CurrentCanFoldCount() &&
            deck.CardGroupRemain() > 0) {
            Fold(fight, recommended);
            continue;
        }
        if (recommended.empty()) recommended.push_back(fight.playerCardList.front());
        Play(fight, recommended);
        ++result.plays;
    }
}

void Fight::Report() const
{
    if (options.report) options.report(RecordManager::Instance().ReportDataToJson().value_or(""));
    // The fight controller has posted the round's report; its answer comes before the next round.
    if (options.server) Settle();
}

void Fight::Print(const char* verdict) const
{
    std::string hands;
    for (const int32_t type : types) hands += (hands.empty() ? "" : ",") + std::to_string(type);
    if (hands.empty()) hands = "-";
    if (options.out)
        options.out("level " + std::to_string(level) + " round " + std::to_string(round) + " hands " + hands +
                    " score " + score.ToString() + " defence " + defence.ToString() + " gold " +
                    std::to_string(BattleManager::Instance().CurrentTotalGold) + " " + verdict);
}

void Fight::Shop()
{
    if (options.bot == Bot::Shopper) return ShopperBot::VisitShop(*GameControl::Instance(), options.out);
    BattleManager& run = BattleManager::Instance();
    if (run.CurrentTotalGold < kChartPrice) return;
    run.AddCurrentTotalGold(-kChartPrice, false);
    const auto chart = std::make_shared<ShopItem>(static_cast<int32_t>(run.MaxCardType()), EItemType::ZhenTu);
    run.UsetItem(chart, true);
}

}  // namespace

const char* OutcomeName(Outcome outcome)
{
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Stopped:
            return "stopped";
        case Outcome::Failed:
            return "failed";
    }
    return "?";
}

bool LoadTables(const std::string& tableFolder)
{
    Table::DataManager& data = Table::DataManager::Instance();
    bool failed = false;
    data.SetTextLoader(
        [tableFolder, &failed](const std::string& fileName, std::function<void(const std::string*)> done) {
            std::ifstream in(tableFolder + "/" + fileName + ".json");
            if (!in) {
                failed = true;
                return done(nullptr);
            }
            std::stringstream text;
            text << in.rdbuf();
            const std::string loaded = text.str();
            done(&loaded);
        });
    data.Init();
    data.InitTable();
    data.SetTextLoader(nullptr);
    return !failed && data.GetData<Table::TbCamp>() != nullptr;
}

Result Play(const Options& options)
{
    current = &options;
    if (!options.waitPauses) GameControl::SetWaitHook([](double) { return false; });
    FightEffects::SetSoundsOn(false);
    struct Forget {
        ~Forget()
        {
            current = nullptr;
            GameControl::SetWaitHook(nullptr);
            FightEffects::SetSoundsOn(true);
        }
    } forget;
    Result result;
    StartPanels();
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    ServerShell* shell = nullptr;
    if (options.server) {
        // Logged in as the app logs in: the saved account, or this device's guest (registered on first use).
        shell = engine::SceneObject::Create("AutoplayShell")->AddComponent<ServerShell>();
        GameShell::Install(*shell);
        NetManager* net = NetManager::Instance();
        net->Init();
        StartUpLogin::AutoLogin();
        if (!Pump([net] { return !net->token.empty(); }, CallSeconds())) {
            result.outcome = Outcome::Failed;
            result.failure = "no login on the server";
            return result;
        }
        shell->leaveAsked = false;
        if (options.out) options.out("server player " + std::to_string(gateway.PlayerId()));
    } else {
        // Looked up under the offline player's own key ("{id}_{name}"), before SetPlayerId makes an empty
        // wallet for a player who has none.
        const bool newPlayer =
            engine::Preferences::GetString(std::to_string(kOfflinePlayer) + "_" + PlayerDataConst::GlobalConfig, "")
                .empty();
        gateway.SetPlayerId(kOfflinePlayer);
        if (newPlayer) {
            gateway.GlobalConfigSaveData()->CoinBar = kStartingGoldBars;
            gateway.SaveByJsonEx(PlayerDataConst::GlobalConfig, gateway.GlobalConfigSaveData());
        }
    }
    // As the app's lobby entry does: the heroes' effect handlers, without which no hero acts.
    HeroCollect::Instance().Init();
    CampManager& camps = CampManager::Instance();
    camps.Init();
    camps.SetData();
    DifficultyManager& difficulties = DifficultyManager::Instance();
    difficulties.Init();
    if (!camps.HaveSaveData()) {
        camps.CurCampId = options.camp;
        difficulties.SetDifficultyEx(options.difficulty);
    }

    BattleManager& run = BattleManager::Instance();
    run.intiSeed = true;
    {
        // The run start is one commit: the seed, its charge and the new run arrive together or not at all.
        // With a server the commit ends before the seed call goes out, so that the call's kept request
        // id is stored: the answer commits its seed and charge itself, and a start that dies waiting
        // for it sends the same call again next time.
        std::optional<engine::Preferences::Transaction> start(std::in_place);
        const bool stored =
            gateway.HasRecord(PlayerDataConst::GameSaveData) && gateway.HasRecord(PlayerDataConst::SeedSaveData);
        if (!stored) gateway.ClearGameData();
        if (!stored && !options.server) {
            // What the server's seed answer would do: the seed record and the price of the difficulty.
            PlayerData::SeedSaveData seed;
            seed.SeedStr = std::to_string(options.seed);
            seed.Seed = options.seed;
            seed.SeedLevel = 1;
            gateway.SaveByJsonEx(PlayerDataConst::SeedSaveData, seed);
            if (options.difficulty != 1)
                gateway.GlobalConfigSaveData()->CoinBar =
                    std::max<int64_t>(0, gateway.GlobalConfigSaveData()->CoinBar - 10);
        }
        // With a server, a new run's seed step asks it for the seed; its answer writes the seed record,
        // charges the price and names the run.
        run.Init();
        if (!stored && options.server) {
            start.reset();
            if (!Pump(
                    [&gateway, shell] { return shell->leaveAsked || gateway.HasRecord(PlayerDataConst::SeedSaveData); },
                    CallSeconds()))
                result.failure = "no answer to the seed request";
            start.emplace();
        }
        if (!stored && options.server && !gateway.HasRecord(PlayerDataConst::SeedSaveData)) {
            if (result.failure.empty()) result.failure = "the server did not give the run a seed";
            result.outcome = Outcome::Failed;
            gateway.ClearGameData();
            return result;
        }
        if (!stored) {
            if (!options.server) run.uniqueId = "autoplay-" + std::to_string(options.seed);
            run.CurBattleType = EBattleType::Normal;
        }
        // The beginner's starting choice is declined.
        if (TakePanel(UIID::UINewbiePanel)) run.NewbieConfig = true;
        Frame();
    }

    std::optional<ShopperBot::Watch> watch;
    if (options.bot == Bot::Shopper) watch.emplace();
    Fight fight(options, result);
    while (true) {
        if (run.Level > options.lastLevel || run.Level >= LevelConfig::LevelCount) {
            result.outcome = Outcome::Won;
            if (result.level == 0) {
                // Resumed after the last round was saved: that round ended the run.
                result.level = run.Round > 1 ? run.Level : run.Level - 1;
                result.round = run.Round > 1 ? run.Round - 1 : 3;
            }
            gateway.ClearGameData();
            break;
        }
        const Fight::End end = fight.PlayRound();
        if (end == Fight::End::Stopped) {
            result.outcome = Outcome::Stopped;
            break;
        }
        if (end == Fight::End::Lost) {
            result.outcome = Outcome::Lost;
            break;
        }
        if (end == Fight::End::Final && run.Level > options.lastLevel) {
            result.outcome = Outcome::Won;
            gateway.ClearGameData();
            break;
        }
        if (options.stopAfterPlays >= 0 && result.plays >= options.stopAfterPlays) {
            result.outcome = Outcome::Stopped;
            break;
        }
    }
    if (result.outcome == Outcome::Stopped) return result;  // as if killed: no orderly exit
    if (options.server) Settle();
    result.seed = options.server ? SeedCollect::Instance().Seed() : options.seed;
    if (options.out)
        options.out(std::string("outcome ") + OutcomeName(result.outcome) + " level " + std::to_string(result.level) +
                    " round " + std::to_string(result.round) + " seed " + std::to_string(result.seed));
    run.Dispose();
    DeckStorage::Instance().Flush();
    return result;
}

int Main(const std::vector<std::string>& arguments, const std::string& tableFolder)
{
    Options options;
    options.out = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);  // a reader of a pipe sees each line as it happens
    };
    bool haveSeed = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        int32_t* target = name == "--autoplay"         ? &options.seed
                          : name == "--camp"           ? &options.camp
                          : name == "--difficulty"     ? &options.difficulty
                          : name == "--levels"         ? &options.lastLevel
                          : name == "--frame-pause-us" ? &options.framePauseMicros
                                                       : nullptr;
        if (name == "--bot" && hasValue && (arguments[i + 1] == "simple" || arguments[i + 1] == "shopper")) {
            options.bot = arguments[++i] == "shopper" ? Bot::Shopper : Bot::Simple;
            continue;
        }
        if (name == "--trace-frames") {
            options.traceFrames = true;
            continue;
        }
        if (name == "--headless") continue;
        if (!target || !hasValue) {
            std::fprintf(stderr, "kingdoms: unknown or incomplete option \"%s\"\n", name.c_str());
            return 2;
        }
        try {
            size_t used = 0;
            const long value = std::stol(arguments[++i], &used);
            if (used != arguments[i].size() || value < INT32_MIN || value > INT32_MAX) throw std::out_of_range("");
            *target = static_cast<int32_t>(value);
        } catch (const std::exception&) {
            std::fprintf(stderr, "kingdoms: %s needs a whole number, not \"%s\"\n", name.c_str(), arguments[i].c_str());
            return 2;
        }
        haveSeed = haveSeed || target == &options.seed;
    }
    if (!haveSeed) {
        std::fprintf(stderr, "kingdoms: --autoplay needs a seed\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    engine::Audio::Instance().Init(engine::AudioMode::Silent);  // headless: no sound device is opened
    EventMgr::Instance().Init();  // as the app starts it: the shopper watches the heroes' effects
    if (!LoadTables(tableFolder)) {
        std::fprintf(stderr, "kingdoms: the tables in %s do not load\n", tableFolder.c_str());
        return 1;
    }
    if (!Table::Find<Table::TbCamp>(options.camp) || !Table::Find<Table::TbDifficulty>(options.difficulty)) {
        std::fprintf(stderr, "kingdoms: no camp %d or no difficulty %d\n", options.camp, options.difficulty);
        return 2;
    }
    // Settings named by the environment that give the game a server: the run is played against it.
    const char* settings = std::getenv("KINGDOMS_SETTINGS");
    options.server =
        settings && *settings && !Global::Settings().serverUrls[static_cast<size_t>(Global::CurServiceURL)].empty();
    engine::Scene scene;
    const Result result = Play(options);
    engine::Preferences::Save();
    if (result.outcome == Outcome::Failed) {
        std::fprintf(stderr, "kingdoms: %s\n", result.failure.c_str());
        return 1;
    }
    return 0;
}

}  // namespace RunHarness
