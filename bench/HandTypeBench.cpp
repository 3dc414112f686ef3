// Judging selections, the recommended play over a hand, and the seeded shuffle and deal of a deck.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/SeedCollect.h"
#include "core/log/RyxDebug.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

namespace {

// The score is derived from the rank alone, so a wild or stone card starts with the same chips as
// a plain card of its rank.
CardPtr MakeCard(int rank, char suit, StrengCardTypeEnum status = StrengCardTypeEnum::Null)
{
    auto card = std::make_shared<Card>();
    card->CardNum = rank;
    card->CardColor = std::string(1, suit);
    card->score = Card::ChipsOfRank(rank);
    card->statusEnum = status;
    return card;
}

// A random hand of count cards; about one card in eight is a wild rank, a wild suit or a stone.
std::vector<CardPtr> RandomHand(engine::Random& random, int count)
{
    static const char suits[] = {'s', 'h', 'c', 'd'};
    std::vector<CardPtr> hand;
    for (int i = 0; i < count; ++i) {
        // The roll runs from 0 to 23 and three of the 24 values give a special card, 3 / 24 = 1 /
        // 8.
        const int roll = random.Range(0, 24);
        const auto status = roll == 0   ? StrengCardTypeEnum::BaiZhan
                            : roll == 1 ? StrengCardTypeEnum::WanNeng
                            : roll == 2 ? StrengCardTypeEnum::ShiTou
                                        : StrengCardTypeEnum::Null;
        // Ranks run from 1 to 13 and suit indexes from 0 to 3. Cards are drawn independently, so a
        // hand may hold the same rank and suit twice.
        hand.push_back(MakeCard(random.Range(1, 14), suits[random.Range(0, 4)], status));
    }
    return hand;
}

// Plain hands of every type plus selections with wilds and stones.
std::vector<std::vector<CardPtr>> SelectionMix()
{
    using S = StrengCardTypeEnum;
    // One-letter names keep the table below readable: W is the wild rank, U the wild suit, T the
    // stone and N a plain card.
    const S W = S::BaiZhan, U = S::WanNeng, T = S::ShiTou, N = S::Null;
    struct CardShape {
        int rank;
        char suit;
        S status;
    };
    // The rows pick out the costly and odd shapes: four of a kind and a full house in one suit, a
    // run from 1 to 5, a run that passes 13 into 1 and 2, three wild ranks beside a suited and an
    // unsuited pair of cards, two wild suits, four stones with one plain card, and five nines of
    // which one is wild.
    const std::vector<std::vector<CardShape>> hands = {
        {{2, 's', N}, {2, 's', N}, {2, 's', N}, {2, 's', N}, {3, 's', N}},
        {{2, 's', N}, {2, 's', N}, {2, 's', N}, {3, 's', N}, {3, 's', N}},
        {{1, 's', N}, {2, 'h', N}, {3, 's', N}, {4, 'd', N}, {5, 'c', N}},
        {{11, 's', N}, {12, 'h', N}, {13, 's', N}, {1, 'd', N}, {2, 'c', N}},
        {{5, 's', N}, {6, 's', N}, {13, 's', W}, {13, 's', W}, {13, 's', W}},
        {{5, 's', N}, {6, 'h', N}, {13, 'd', W}, {13, 'c', W}, {13, 's', W}},
        {{2, 's', N}, {7, 'h', N}, {13, 'd', N}, {3, 'c', W}, {3, 's', W}},
        {{4, 's', N}, {4, 'h', N}, {8, 'd', N}, {8, 'c', N}, {13, 's', N}},
        {{13, 's', N}, {4, 'h', N}, {4, 'd', N}, {9, 'c', T}, {2, 's', N}},
        {{1, 's', T}, {2, 's', T}, {3, 's', T}, {4, 's', T}, {12, 'h', N}},
        {{3, 's', N}, {3, 's', N}, {3, 's', N}, {8, 's', N}, {11, 's', U}},
        {{2, 's', N}, {5, 'h', U}, {9, 'd', U}, {11, 's', N}, {13, 's', N}},
        {{3, 's', N}, {5, 'h', N}, {7, 'd', N}, {2, 'c', W}, {2, 'h', W}},
        {{1, 's', N}, {13, 's', N}, {12, 'h', N}, {11, 'd', N}, {2, 'c', W}},
        {{9, 's', W}, {9, 'h', N}, {9, 'd', N}, {9, 'c', N}, {9, 's', N}},
        {{7, 's', N}, {9, 'h', N}, {13, 'd', T}, {2, 'c', N}, {4, 's', N}},
    };
    std::vector<std::vector<CardPtr>> mix;
    for (const auto& hand : hands) {
        std::vector<CardPtr> cards;
        for (const CardShape& s : hand) cards.push_back(MakeCard(s.rank, s.suit, s.status));
        mix.push_back(std::move(cards));
    }
    return mix;
}

void BM_JudgeFiveCards(benchmark::State& state)
{
    // Logging is switched off so that writing log lines does not count towards the measured time.
    RyxDebug::SetEnable(false);
    const auto mix = SelectionMix();
    GameCore& core = GameCore::Instance();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core.CalculateAndIsScoring(mix[i], true));
        // Stepping through the 16 selections in turn, with 15 followed by 0, makes the result an
        // average over the mix instead of the cost of one shape.
        i = (i + 1) % mix.size();
    }
}
BENCHMARK(BM_JudgeFiveCards);

void BM_Recommend(benchmark::State& state)
{
    RyxDebug::SetEnable(false);
    // A fixed seed gives every run the same hands, which keeps timings comparable.
    engine::Random random(20261231);
    std::vector<std::vector<CardPtr>> hands;
    for (int i = 0; i < 64; ++i) hands.push_back(RandomHand(random, static_cast<int>(state.range(0))));
    GameCore& core = GameCore::Instance();
    // Declared outside the loop so that one vector serves all calls.
    std::vector<CardPtr> proposal;
    size_t i = 0;
    for (auto _ : state) {
        // Gives the values 1 to 12 in turn. As 64 hands and 12 types first line up again after 192
        // steps, each hand meets several types: step 63 pairs hand 63 with type 1 + 3 = 4.
        const auto mostPlayed = static_cast<PlayCardTypeEnum>(1 + i % 12);
        benchmark::DoNotOptimize(core.Recommend(hands[i % hands.size()], mostPlayed, proposal));
        ++i;
    }
}
BENCHMARK(BM_Recommend)->Arg(8)->Arg(14);

// The path is the same for every benchmark and process, so two runs at the same time would share
// one store and delete it under each other.
std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / "kingdoms-battle-bench";
}

// A deck of count plain cards in the store, with a fresh round to shuffle.
void PrepareDeck(int count)
{
    RyxDebug::SetEnable(false);
    // The folder must exist before the store can create its file in it.
    std::filesystem::create_directories(BenchFolder());
    engine::Preferences::Open((BenchFolder() / "prefs.sqlite").string());
    GameCore& core = GameCore::Instance();
    // GameCore is a singleton that outlives a benchmark; without clearing it, the 200-card case
    // would start with the 52 cards of the case before.
    core.allCardDic.clear();
    core.cardValueList.clear();
    core.cardValue = 0;
    engine::Random random(7);
    for (const CardPtr& card : RandomHand(random, count)) {
        // RandomHand mixes in wilds and stones, which are turned back into plain cards here.
        card->statusEnum = StrengCardTypeEnum::Null;
        core.AddCardInAllCard(card, false);
    }
    // Pins the run seed so that repeated benchmark runs shuffle from the same start.
    SeedCollect::Instance().SetSeed(-424242);
    GameControl::Instance()->initIsRefreshBattleUI = true;
}

// Undoes PrepareDeck. The flush comes first because it needs the open store, and the folder goes
// last because some platforms refuse to delete a file that is still open.
void FinishDeck()
{
    DeckStorage::Instance().Flush();
    if (GameControl* fight = GameControl::Current()) fight->initIsRefreshBattleUI = false;
    engine::Preferences::Close();
    std::filesystem::remove_all(BenchFolder());
}

void BM_Shuffle(benchmark::State& state)
{
    PrepareDeck(static_cast<int>(state.range(0)));
    GameCore& core = GameCore::Instance();
    for (auto _ : state) core.Shuffle();
    FinishDeck();
}
BENCHMARK(BM_Shuffle)->Arg(52)->Arg(200);

// One round: the three-pass seeded shuffle and dealing the whole deck eight cards at a time.
void BM_ShuffleAndDeal(benchmark::State& state)
{
    PrepareDeck(static_cast<int>(state.range(0)));
    GameCore& core = GameCore::Instance();
    for (auto _ : state) {
        core.Shuffle();
        // A hand of fewer than eight ends the round: 52 cards give six full hands and then 4
        // cards, while 200 give 25 full hands and then an empty one.
        while (core.Dealt(8, {}).size() == 8) {}
    }
    FinishDeck();
}
BENCHMARK(BM_ShuffleAndDeal)->Arg(52)->Arg(200);

// What the frame of a deal pays: the shuffle, one hand of eight and the frame's flush of the stored
// deck with the checkpoint the shuffle asks for.
void BM_DealWithItsFlush(benchmark::State& state)
{
    PrepareDeck(52);
    GameCore& core = GameCore::Instance();
    for (auto _ : state) {
        core.Shuffle();
        benchmark::DoNotOptimize(core.Dealt(8, {}));
        // Flushing inside the loop charges each round for its own writes instead of leaving them
        // to FinishDeck, which is not timed.
        DeckStorage::Instance().Flush();
    }
    FinishDeck();
}
BENCHMARK(BM_DealWithItsFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
