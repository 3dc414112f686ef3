/*
 * Proposes which cards of a hand to play. Recommend splits the hand into normal cards and wild
 * ranks and leaves stones out; Search groups the normal cards by rank and tries one type, or a
 * cascade from the highest step down, collecting raw card pointers in a proposal. ContainHulu and
 * ContainShunzi do the full-house and run searches, on the whole hand or on one suit's share.
 * ToShared turns the proposal back into the caller's own pointers, and HandJudge names what
 * Recommend found.
 */
#include <array>

#include "battle/hands/GameCore.h"
#include "battle/hands/HandJudge.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"

namespace {

constexpr std::array<const char*, 4> kSuits = {"s", "h", "c", "d"};

bool IsWild(const Card* card)
{
    return card->statusEnum == StrengCardTypeEnum::BaiZhan;
}
bool IsStone(const Card* card)
{
    return card->statusEnum == StrengCardTypeEnum::ShiTou;
}

// A normal card belongs to its own suit, or to every suit when it is a wild suit; a wild rank only
// to its own suit.
bool NormalInSuit(const Card* card, const char* suit)
{
    return card->statusEnum == StrengCardTypeEnum::WanNeng || card->CardColor == suit;
}
bool WildInSuit(const Card* card, const char* suit)
{
    return card->CardColor == suit;
}

void AddWildsUntil(CardBuffer& out, const CardBuffer& wilds, size_t target)
{
    for (size_t i = 0; i < wilds.size() && out.size() < target; ++i) out.push_back(wilds[i]);
}

// Takes the largest rank group as the triple and the next largest as the pair, a tie keeping the
// group seen first, and lets wilds cover what is short. With 7 7 9 9 and one wild, 7 is the triple
// and the wild its third card. Out stays empty on failure.
bool ContainHulu(const CardBuffer& cards, const CardBuffer& wilds, CardBuffer& out)
{
    out.clear();
    if (cards.size() + wilds.size() < 5) return false;
    std::array<int32_t, CardBuffer::kInline> ranks{};
    std::array<int32_t, CardBuffer::kInline> counts{};
    size_t distinct = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        size_t g = 0;
        while (g < distinct && ranks[g] != cards[i]->CardNum) ++g;
        if (g == distinct) {
            if (distinct == ranks.size()) continue;
            ranks[distinct] = cards[i]->CardNum;
            counts[distinct++] = 0;
        }
        ++counts[g];
    }
    size_t triple = distinct;
    for (size_t g = 0; g < distinct; ++g) {
        if (triple == distinct || counts[g] > counts[triple]) triple = g;
    }
    // The pair needs a rank of its own. Five 7s without wilds fail here, because the pair count is
    // then 0 and two wilds are wanted.
    size_t pair = distinct;
    for (size_t g = 0; g < distinct; ++g) {
        if (g != triple && (pair == distinct || counts[g] > counts[pair])) pair = g;
    }
    const int32_t tripleCount = triple < distinct ? counts[triple] : 0;
    const int32_t pairCount = pair < distinct ? counts[pair] : 0;
    // Wilds left once the triple is complete; the next line charges the pair. The floor at 0 keeps
    // an oversized group from earning wilds back. Five wilds alone pay 3 + 2 and pass.
    const int64_t wildsLeft = static_cast<int64_t>(wilds.size()) - std::max(0, 3 - tripleCount);
    if (wildsLeft - std::max(0, 2 - pairCount) < 0) return false;
    const auto take = [&cards, &out](int32_t rank, int32_t most) {
        int32_t taken = 0;
        for (size_t i = 0; i < cards.size() && taken < most; ++i) {
            if (cards[i]->CardNum == rank) {
                out.push_back(cards[i]);
                ++taken;
            }
        }
    };
    if (triple < distinct) take(ranks[triple], 3);
    if (pair < distinct) take(ranks[pair], 2);
    AddWildsUntil(out, wilds, 5);
    return true;
}

// Tries the run 10 to 13 plus 1 first, then runs begun at successive normal cards. That second
// part needs ascending ranks, because a rank not above the last one is skipped as a duplicate.
// After false, out may still hold the last attempt's cards.
bool ContainShunzi(const CardBuffer& cards, const CardBuffer& wilds, CardBuffer& out)
{
    out.clear();
    if (cards.size() + wilds.size() < 5) return false;
    const auto wildCount = static_cast<int32_t>(wilds.size());

    int32_t missing = 0;
    // Rank 1 follows 13 only in this test; in the search below it is the lowest rank.
    for (const int32_t rank : {1, 13, 12, 11, 10}) {
        size_t i = 0;
        while (i < cards.size() && cards[i]->CardNum != rank) ++i;
        if (i < cards.size()) {
            out.push_back(cards[i]);
        } else {
            ++missing;
        }
    }
    if (missing <= wildCount) {
        AddWildsUntil(out, wilds, 5);
        return true;
    }

    // Length counts the ranks covered, filled gaps included, and budget the wilds still free; out
    // takes only normal cards until the run is settled. With 3 5 6 7 and one wild, reaching 5
    // spends the wild and makes length 3, 6 and 7 bring it to 5, and the wild is appended last.
    for (size_t start = 0; start + 1 < cards.size(); ++start) {
        out.clear();
        out.push_back(cards[start]);
        int32_t length = 1;
        int32_t last = cards[start]->CardNum;
        int32_t budget = wildCount;
        for (size_t i = start + 1; i < cards.size(); ++i) {
            const int32_t rank = cards[i]->CardNum;
            const int64_t d = static_cast<int64_t>(rank) - last;
            if (d == 1) {
                out.push_back(cards[i]);
                last = rank;
                if (++length >= 5) break;
            } else if (d <= 0) {
                continue;
            } else if (budget >= d - 1) {
                budget -= static_cast<int32_t>(d - 1);
                if (length + d < 5) {
                    out.push_back(cards[i]);
                    length += static_cast<int32_t>(d);
                    last = rank;
                } else if (length + d == 5) {
                    out.push_back(cards[i]);
                    length = 5;
                    break;
                } else {
                    // This card lies beyond the fifth rank, so it stays out and wilds finish the
                    // run: 3 4 9 with four wilds gives 3 4 and three wilds. The cap on d keeps the
                    // sum within 32 bits.
                    length += static_cast<int32_t>(std::min<int64_t>(d, 1000));
                    break;
                }
            } else if (budget + length <= 4) {
                continue;
            } else {
                // The gap is too wide, but the free wilds can finish the run without this card: 3
                // 4 5 9 with two wilds becomes 3 4 5 and both wilds.
                break;
            }
        }
        if (budget + length >= 5) {
            AddWildsUntil(out, wilds, 5);
            return true;
        }
    }
    return false;
}

// The working sets of one search: the normal cards in rank order, the wilds, and the ranks of the
// normal cards in ascending order with their counts.
class Search {
public:
    // Both buffers are kept by reference and must outlive the Search. The rank table is built by
    // insertion, so it ascends even when the cards do not, and searches over it meet low ranks
    // first.
    Search(const CardBuffer& normalCards, const CardBuffer& wildCards) : normal(normalCards), wilds(wildCards)
    {
        for (size_t i = 0; i < normal.size(); ++i) {
            const int32_t rank = normal[i]->CardNum;
            size_t g = 0;
            while (g < groupCount && groupRank[g] != rank) ++g;
            if (g == groupCount) {
                if (groupCount == groupRank.size()) continue;
                size_t at = groupCount++;
                // Shifts higher ranks up to open a slot, sizes along with them: with 3 and 9
                // stored, a new 5 moves 9 and lands between.
                while (at > 0 && groupRank[at - 1] > rank) {
                    groupRank[at] = groupRank[at - 1];
                    groupSize[at] = groupSize[at - 1];
                    --at;
                }
                groupRank[at] = rank;
                groupSize[at] = 0;
                g = at;
            }
            ++groupSize[g];
        }
    }

    // Value 0 runs the cascade and returns the first step that succeeds; 1 to 12 tries that type
    // alone. Step clears out on entry, so cards of a failed step do not leak into the next one.
    PlayCardTypeEnum Run(PlayCardTypeEnum judgeType, CardBuffer& out) const
    {
        const auto type = static_cast<int32_t>(judgeType);
        if (type == 0) {
            for (int32_t step = 12; step >= 1; --step) {
                if (step == 11) continue;  // five of a kind shares the flush-five step
                if (const PlayCardTypeEnum found = Step(step, PlayCardTypeEnum::Null, out);
                    found != PlayCardTypeEnum::Null) {
                    return found;
                }
            }
            return PlayCardTypeEnum::Null;
        }
        if (type < 1 || type > 12) {
            out.clear();
            return PlayCardTypeEnum::Null;
        }
        return Step(type, judgeType, out);
    }

private:
    int32_t Wilds() const { return static_cast<int32_t>(wilds.size()); }

    void TakeRank(int32_t rank, int32_t most, CardBuffer& out) const
    {
        int32_t taken = 0;
        for (size_t i = 0; i < normal.size() && taken < most; ++i) {
            if (normal[i]->CardNum == rank) {
                out.push_back(normal[i]);
                ++taken;
            }
        }
    }

    void SuitSets(const char* suit, CardBuffer& cards, CardBuffer& suitWilds) const
    {
        cards.clear();
        suitWilds.clear();
        for (size_t i = 0; i < normal.size(); ++i) {
            if (NormalInSuit(normal[i], suit)) cards.push_back(normal[i]);
        }
        for (size_t i = 0; i < wilds.size(); ++i) {
            if (WildInSuit(wilds[i], suit)) suitWilds.push_back(wilds[i]);
        }
    }

    // One step of the cascade, named by the type it looks for (12 also serves 11 and, with the
    // cascade's Null, five of a kind).
    PlayCardTypeEnum Step(int32_t step, PlayCardTypeEnum judgeType, CardBuffer& out) const
    {
        out.clear();
        switch (step) {
            case 11:
            case 12:
                return FiveOfAKind(judgeType, out);
            case 10:
            case 9: {
                // The plain full-house and run searches find the flush forms here, because they
                // are shown only cards that can count as the one suit.
                CardBuffer cards;
                CardBuffer suitWilds;
                for (const char* suit : kSuits) {
                    SuitSets(suit, cards, suitWilds);
                    if (step == 10 ? ContainHulu(cards, suitWilds, out) : ContainShunzi(cards, suitWilds, out)) {
                        return static_cast<PlayCardTypeEnum>(step);
                    }
                }
                return PlayCardTypeEnum::Null;
            }
            case 8:
                return OfAKind(4, PlayCardTypeEnum::SiTiao, out);
            case 7:
                return ContainHulu(normal, wilds, out) ? PlayCardTypeEnum::HuLu : PlayCardTypeEnum::Null;
            case 6:
                return Flush(out);
            case 5:
                return ContainShunzi(normal, wilds, out) ? PlayCardTypeEnum::ShunZi : PlayCardTypeEnum::Null;
            case 4:
                return OfAKind(3, PlayCardTypeEnum::SanTiao, out);
            case 3:
                return TwoPair(out);
            case 2:
                return OfAKind(2, PlayCardTypeEnum::YiDui, out);
            case 1:
                return HighCard(out);
            default:
                return PlayCardTypeEnum::Null;
        }
    }

    // A rank qualifies when its cards and the wilds reach five. The lowest such rank is kept as
    // the plain answer while the suit test goes on, so a one-suited five at a higher rank beats a
    // plain five at a lower one. WuTiao skips the suit test, TongHuaWuTiao refuses the plain
    // answer, and Null accepts both. Wilds alone have no rank group and find nothing.
    PlayCardTypeEnum FiveOfAKind(PlayCardTypeEnum judgeType, CardBuffer& out) const
    {
        size_t firstQualifying = groupCount;
        for (size_t g = 0; g < groupCount; ++g) {
            if (groupSize[g] + Wilds() < 5) continue;
            if (firstQualifying == groupCount) firstQualifying = g;
            if (judgeType == PlayCardTypeEnum::WuTiao) break;
            for (const char* suit : kSuits) {
                out.clear();
                for (size_t i = 0; i < normal.size() && out.size() < 5; ++i) {
                    if (normal[i]->CardNum == groupRank[g] && NormalInSuit(normal[i], suit)) out.push_back(normal[i]);
                }
                for (size_t i = 0; i < wilds.size() && out.size() < 5; ++i) {
                    if (WildInSuit(wilds[i], suit)) out.push_back(wilds[i]);
                }
                if (out.size() >= 5) return PlayCardTypeEnum::TongHuaWuTiao;
            }
        }
        out.clear();
        if (firstQualifying == groupCount || judgeType == PlayCardTypeEnum::TongHuaWuTiao)
            return PlayCardTypeEnum::Null;
        TakeRank(groupRank[firstQualifying], 5, out);
        AddWildsUntil(out, wilds, 5);
        return PlayCardTypeEnum::WuTiao;
    }

    // The lowest rank that reaches size with wilds wins, its own cards going in first. For size 3
    // with 4 9 9 and one wild, 4 gets only to 2, so 9 9 and the wild are taken.
    PlayCardTypeEnum OfAKind(int32_t size, PlayCardTypeEnum type, CardBuffer& out) const
    {
        for (size_t g = 0; g < groupCount; ++g) {
            if (groupSize[g] + Wilds() >= size) {
                TakeRank(groupRank[g], size, out);
                AddWildsUntil(out, wilds, static_cast<size_t>(size));
                return type;
            }
        }
        return PlayCardTypeEnum::Null;
    }

    PlayCardTypeEnum Flush(CardBuffer& out) const
    {
        for (const char* suit : kSuits) {
            out.clear();
            for (size_t i = 0; i < normal.size() && out.size() < 5; ++i) {
                if (NormalInSuit(normal[i], suit)) out.push_back(normal[i]);
            }
            for (size_t i = 0; i < wilds.size() && out.size() < 5; ++i) {
                if (WildInSuit(wilds[i], suit)) out.push_back(wilds[i]);
            }
            if (out.size() >= 5) return PlayCardTypeEnum::TongHua;
        }
        out.clear();
        return PlayCardTypeEnum::Null;
    }

    // Pairs the two largest groups, a tie keeping the lower rank. A group of one card borrows a
    // wild: 4 4 6 and one wild use all four cards.
    PlayCardTypeEnum TwoPair(CardBuffer& out) const
    {
        size_t first = groupCount;
        for (size_t g = 0; g < groupCount; ++g) {
            if (first == groupCount || groupSize[g] > groupSize[first]) first = g;
        }
        size_t second = groupCount;
        for (size_t g = 0; g < groupCount; ++g) {
            if (g != first && (second == groupCount || groupSize[g] > groupSize[second])) second = g;
        }
        const auto shortOf = [this](size_t g) { return g == groupCount || groupSize[g] < 2 ? 1 : 0; };
        if (Wilds() < shortOf(first) + shortOf(second)) return PlayCardTypeEnum::Null;
        if (first < groupCount) TakeRank(groupRank[first], 2, out);
        if (second < groupCount) TakeRank(groupRank[second], 2, out);
        AddWildsUntil(out, wilds, 4);
        return PlayCardTypeEnum::LiangDui;
    }

    // The last normal card is the highest only if the caller sorted them. Wilds were never sorted,
    // so that is done on a copy.
    PlayCardTypeEnum HighCard(CardBuffer& out) const
    {
        if (!normal.empty()) {
            out.push_back(normal[normal.size() - 1]);
            return PlayCardTypeEnum::GaoZhang;
        }
        if (wilds.empty()) return PlayCardTypeEnum::Null;
        CardBuffer sorted = wilds;
        sorted.SortByRank();
        out.push_back(sorted[sorted.size() - 1]);
        return PlayCardTypeEnum::GaoZhang;
    }

    const CardBuffer& normal;
    const CardBuffer& wilds;
    size_t groupCount = 0;
    std::array<int32_t, CardBuffer::kInline> groupRank{};
    std::array<int32_t, CardBuffer::kInline> groupSize{};
};

// The proposal as the hand's own shared cards.
void ToShared(const CardBuffer& proposal, const std::vector<CardPtr>& from, const std::vector<CardPtr>* alsoFrom,
              std::vector<CardPtr>& out)
{
    // Cleared before the lookup, so out must not be the same vector as from or alsoFrom. Cards are
    // matched by address, which keeps two of equal rank and suit apart; one found in neither list
    // is dropped.
    out.clear();
    for (size_t i = 0; i < proposal.size(); ++i) {
        const Card* card = proposal[i];
        const auto find = [card](const std::vector<CardPtr>& list) -> const CardPtr* {
            for (const CardPtr& candidate : list) {
                if (candidate.get() == card) return &candidate;
            }
            return nullptr;
        };
        const CardPtr* shared = find(from);
        if (!shared && alsoFrom) shared = find(*alsoFrom);
        if (shared) out.push_back(*shared);
    }
}
}  // namespace

PlayCardTypeEnum GameCore::Recommend(const std::vector<CardPtr>& hand, std::vector<CardPtr>& out)
{
    return Recommend(hand, BattleManager::Instance().MaxCardType(), out);
}

// Tries maxCardType first and falls back to the cascade when the hand does not hold it; GaoZhang
// goes straight to the cascade. The returned type is judged from the proposal, not taken from the
// step: five wilds of mixed suits leave the cascade at the full-house step but are judged WuTiao.
// A hand without playable cards gives an empty out and GaoZhang.
PlayCardTypeEnum GameCore::Recommend(const std::vector<CardPtr>& hand, PlayCardTypeEnum maxCardType,
                                     std::vector<CardPtr>& out)
{
    CardBuffer normal;
    CardBuffer wilds;
    for (const CardPtr& card : hand) {
        if (!card || IsStone(card.get())) continue;
        if (IsWild(card.get())) {
            wilds.push_back(card.get());
        } else {
            normal.push_back(card.get());
        }
    }
    // Has to come before the search, since runs and HighCard depend on ascending ranks.
    normal.SortByRank();
    const Search search(normal, wilds);
    CardBuffer proposal;
    PlayCardTypeEnum found = PlayCardTypeEnum::Null;
    if (maxCardType != PlayCardTypeEnum::GaoZhang) found = search.Run(maxCardType, proposal);
    if (found == PlayCardTypeEnum::Null) search.Run(PlayCardTypeEnum::Null, proposal);
    ToShared(proposal, hand, nullptr, out);
    // No card is marked for a mere proposal, but WuRenZhen can still be set by one, for instance
    // when it is a WuTiao.
    return HandJudge::Judge(proposal, false, HeroData::Instance().WuRenZhen);
}

// Unlike Recommend, this does no filtering or sorting of its own: cards must hold no empty entries
// and come in ascending rank.
PlayCardTypeEnum GameCore::JudgeType(const std::vector<CardPtr>& cards, const std::vector<CardPtr>& wilds,
                                     PlayCardTypeEnum judgeType, std::vector<CardPtr>& out)
{
    const CardBuffer normal(cards);
    const CardBuffer wildCards(wilds);
    CardBuffer proposal;
    const PlayCardTypeEnum found = Search(normal, wildCards).Run(judgeType, proposal);
    ToShared(proposal, cards, &wilds, out);
    return found;
}

bool GameCore::IsContainHulu(const std::vector<CardPtr>& cards, const std::vector<CardPtr>& wilds,
                             std::vector<CardPtr>& out)
{
    CardBuffer proposal;
    const bool found = ContainHulu(CardBuffer(cards), CardBuffer(wilds), proposal);
    ToShared(proposal, cards, &wilds, out);
    return found;
}

bool GameCore::IsContainShunzi(const std::vector<CardPtr>& cards, const std::vector<CardPtr>& wilds,
                               std::vector<CardPtr>& out)
{
    CardBuffer proposal;
    const bool found = ContainShunzi(CardBuffer(cards), CardBuffer(wilds), proposal);
    ToShared(proposal, cards, &wilds, out);
    return found;
}
