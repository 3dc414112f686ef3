/*
 * Finds the hand type of the given cards and, on request, flags those that score. Judged drops
 * stones, sorts the rest and counts wilds and rank groups; JudgeSorted goes down the types and
 * returns the first that fits, marking through Marker. Judge and Contains share that path, and
 * both can raise fiveSeen, which nothing here lowers again. CheckShunzi reads its buffer as given,
 * so there the order of the cards matters.
 */
#include "battle/hands/HandJudge.h"

#include <array>

namespace HandJudge {
namespace {

bool IsWild(const Card* card)
{
    return card->statusEnum == StrengCardTypeEnum::BaiZhan;
}
bool IsStone(const Card* card)
{
    return card->statusEnum == StrengCardTypeEnum::ShiTou;
}
bool IsWildSuit(const Card* card)
{
    return card->statusEnum == StrengCardTypeEnum::WanNeng;
}

// The judged cards in rank order with their rank groups: distinct ranks of the non-wild cards in
// order of first appearance, with their counts.
struct Judged {
    CardBuffer cards;
    int32_t wilds = 0;
    size_t groupCount = 0;
    std::array<int32_t, 5> groupRank{};
    std::array<int32_t, 5> groupSize{};

    explicit Judged(const CardBuffer& given)
    {
        for (size_t i = 0; i < given.size(); ++i) {
            if (!IsStone(given[i])) cards.push_back(given[i]);
        }
        cards.SortByRank();
        for (size_t i = 0; i < cards.size(); ++i) {
            const Card* card = cards[i];
            if (IsWild(card)) {
                ++wilds;
                continue;
            }
            size_t g = 0;
            while (g < groupCount && groupRank[g] != card->CardNum) ++g;
            if (g == groupCount) {
                if (groupCount == groupRank.size()) continue;  // ranks past the fifth are never counted
                groupRank[groupCount] = card->CardNum;
                groupSize[groupCount] = 0;
                ++groupCount;
            }
            ++groupSize[g];
        }
    }
    // Distinct non-wild ranks (exact up to five, which is all the tests need to tell apart).
    size_t Distinct() const { return groupCount; }
    int32_t Size(size_t group) const { return group < groupCount ? groupSize[group] : 0; }
    // Wild-suit cards fit any suit and are skipped, while a wild rank still counts with its own
    // suit. The number of cards is left to the callers to test.
    bool Flush() const
    {
        const std::string* suit = nullptr;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (IsWildSuit(cards[i])) continue;
            if (!suit) {
                suit = &cards[i]->CardColor;
            } else if (*suit != cards[i]->CardColor) {
                return false;
            }
        }
        return true;
    }
};

// Raises IsScoring on the cards of the found type and does nothing when disabled, so one judging
// path serves both uses. It never clears the flag.
class Marker {
public:
    Marker(const Judged& judged, bool enabled) : judged(judged), enabled(enabled) {}
    void All() const
    {
        for (size_t i = 0; i < judged.cards.size(); ++i) Mark(judged.cards[i]);
    }
    void WildsAndGroup(size_t group) const
    {
        for (size_t i = 0; i < judged.cards.size(); ++i) {
            Card* card = judged.cards[i];
            if (IsWild(card) || (group < judged.groupCount && card->CardNum == judged.groupRank[group])) Mark(card);
        }
    }
    void Group(size_t group) const
    {
        for (size_t i = 0; i < judged.cards.size(); ++i) {
            Card* card = judged.cards[i];
            if (!IsWild(card) && card->CardNum == judged.groupRank[group]) Mark(card);
        }
    }
    void Mark(Card* card) const
    {
        if (enabled) card->IsScoring = true;
    }

private:
    const Judged& judged;
    bool enabled;
};

constexpr size_t kNoGroup = 99;

// The order of the tests matters, as later ones rely on earlier ones having returned. Four of a
// kind comes before the flush, so a one-suited five with four equal ranks is SiTiao.
PlayCardTypeEnum JudgeSorted(const Judged& judged, bool mark)
{
    const Marker marker(judged, mark);
    const CardBuffer& cards = judged.cards;
    const size_t n = cards.size();
    const int32_t wilds = judged.wilds;
    if (n == 0) return PlayCardTypeEnum::GaoZhang;
    if (n == 1) {
        marker.Mark(cards[0]);
        return PlayCardTypeEnum::GaoZhang;
    }

    bool flush = false;
    bool straight = false;
    if (n == 5) {
        flush = judged.Flush();
        if (judged.Distinct() <= 1) {
            marker.All();
            return flush ? PlayCardTypeEnum::TongHuaWuTiao : PlayCardTypeEnum::WuTiao;
        }
        straight = CheckShunzi(cards) != 0;
        if (flush && straight) {
            marker.All();
            return PlayCardTypeEnum::TongHuaShun;
        }
    }
    if (n >= 4) {
        const int32_t first = judged.Size(0);
        const int32_t second = judged.Size(1);
        size_t group = kNoGroup;
        // The second group is asked first, so the higher rank wins when wilds could complete
        // either: 5 9 and three wilds make four 9s and leave 5 unmarked.
        if (second >= 1 && second + wilds >= 4) {
            group = 1;
        } else if (first >= 1 && first + wilds >= 4) {
            group = 0;
        } else if (wilds == 4) {
            group = judged.groupCount;  // the wilds alone
        }
        if (group != kNoGroup) {
            marker.WildsAndGroup(group);
            return PlayCardTypeEnum::SiTiao;
        }
    }
    // Two ranks that missed four of a kind can only split 3 and 2, or 2 and 2 with one wild.
    if (n == 5 && judged.Distinct() <= 2) {
        marker.All();
        return flush ? PlayCardTypeEnum::TongHuaHuLu : PlayCardTypeEnum::HuLu;
    }
    if (n == 5 && flush) {
        marker.All();
        return PlayCardTypeEnum::TongHua;
    }
    if (n == 5 && straight) {
        marker.All();
        return PlayCardTypeEnum::ShunZi;
    }
    if (n >= 3) {
        // Higher groups come first: 3 6 9 with two wilds marks 9 and both wilds.
        for (size_t group = 3; group-- > 0;) {
            const int32_t size = judged.Size(group);
            if (size >= 1 && size + wilds == 3) {
                marker.WildsAndGroup(group);
                return PlayCardTypeEnum::SanTiao;
            }
        }
        if (wilds == 3) {
            marker.WildsAndGroup(judged.groupCount);
            return PlayCardTypeEnum::SanTiao;
        }
    }
    // With four or five cards no wild is left here, since it would have made three of a kind
    // above. The groups are therefore 2 2 or 2 2 1, and the single card stays unmarked.
    if (n >= 4 && judged.Distinct() <= (n == 5 ? 3u : 2u)) {
        for (size_t group = std::min<size_t>(3, judged.groupCount); group-- > 0;) {
            if (judged.Size(group) == 2) marker.Group(group);
        }
        return PlayCardTypeEnum::LiangDui;
    }
    if (wilds > 0) {
        // The wild pairs with the last card, or with the one before when it is last itself: 4,
        // wild, 9 marks the wild and 9.
        size_t firstWild = 0;
        while (!IsWild(cards[firstWild])) ++firstWild;
        marker.Mark(cards[firstWild]);
        marker.Mark(cards[firstWild == n - 1 ? n - 2 : n - 1]);
        return PlayCardTypeEnum::YiDui;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        if (cards[i]->CardNum == cards[i + 1]->CardNum) {
            marker.Mark(cards[i]);
            marker.Mark(cards[i + 1]);
            return PlayCardTypeEnum::YiDui;
        }
    }
    // Rank 1 counts as the highest card, so it replaces the last one.
    size_t high = n - 1;
    for (size_t i = 0; i < n; ++i) {
        if (cards[i]->CardNum == 1) {
            high = i;
            break;
        }
    }
    marker.Mark(cards[high]);
    return PlayCardTypeEnum::GaoZhang;
}

PlayCardTypeEnum JudgeAndNote(const Judged& judged, bool mark, bool& fiveSeen)
{
    const PlayCardTypeEnum type = JudgeSorted(judged, mark);
    if (type == PlayCardTypeEnum::TongHuaHuLu || type == PlayCardTypeEnum::WuTiao ||
        type == PlayCardTypeEnum::TongHuaWuTiao) {
        fiveSeen = true;
    }
    return type;
}

bool IsOneOf(PlayCardTypeEnum type, std::initializer_list<int32_t> values)
{
    for (const int32_t value : values) {
        if (static_cast<int32_t>(type) == value) return true;
    }
    return false;
}
}  // namespace

// Stones are marked here because Judged drops them, so they score beside whatever type is found.
PlayCardTypeEnum Judge(const CardBuffer& cards, bool mark, bool& fiveSeen)
{
    if (mark) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (IsStone(cards[i])) cards[i]->IsScoring = true;
        }
    }
    return JudgeAndNote(Judged(cards), mark, fiveSeen);
}

// Judges once, then tells whether the found type includes judgeType; the case numbers are enum
// values. GaoZhang is matched only by a GaoZhang hand.
bool Contains(const CardBuffer& cards, PlayCardTypeEnum judgeType, bool& fiveSeen)
{
    const Judged judged(cards);
    const PlayCardTypeEnum type = JudgeAndNote(judged, false, fiveSeen);
    switch (static_cast<int32_t>(type)) {
        case 1:
            return IsOneOf(judgeType, {1});
        case 2:
            return IsOneOf(judgeType, {2});
        case 3:
            return IsOneOf(judgeType, {2, 3});
        case 4:
            return IsOneOf(judgeType, {2, 4});
        case 5:
            return IsOneOf(judgeType, {5});
        // A flush says nothing about equal ranks, so the groups are counted again: 4 4 9 9 12 in
        // one suit also holds YiDui and LiangDui.
        case 6: {
            if (judgeType == PlayCardTypeEnum::TongHua) return true;
            const int32_t w = judged.wilds;
            const auto is = [&judged, w](size_t group, int32_t total) { return judged.Size(group) + w == total; };
            if (judgeType == PlayCardTypeEnum::YiDui) return is(0, 2) || is(1, 2) || is(2, 2) || is(3, 2);
            if (judgeType == PlayCardTypeEnum::LiangDui)
                return (is(0, 2) ? 1 : 0) + (is(1, 2) ? 1 : 0) + (is(2, 2) ? 1 : 0) == 2;
            if (judgeType == PlayCardTypeEnum::SanTiao) return is(2, 3) || is(1, 3) || is(0, 3);
            return false;
        }
        case 7:
            return IsOneOf(judgeType, {2, 3, 4, 7});
        case 8:
            // JudgeSorted reports four of a kind before it considers a flush, so the suit is
            // tested again here.
            if (judgeType == PlayCardTypeEnum::TongHua) return judged.cards.size() == 5 && judged.Flush();
            return IsOneOf(judgeType, {2, 3, 4, 8});
        case 9:
            return IsOneOf(judgeType, {5, 6, 9});
        case 10:
            return IsOneOf(judgeType, {2, 3, 4, 6, 7, 10});
        case 11:
            return IsOneOf(judgeType, {2, 3, 4, 8, 11});
        case 12:
            return IsOneOf(judgeType, {2, 3, 4, 6, 8, 12});
        default:
            return false;
    }
}

// Gives 2 for a run made of 10 to 13 and 1, 1 for another run and 0 for none. Non-wild ranks must
// ascend: a duplicate or a lower successor ends in 0, and so do fewer than two non-wild cards.
int32_t CheckShunzi(const CardBuffer& cards)
{
    if (cards.size() != 5) return 0;
    std::array<int32_t, 5> ranks{};
    size_t others = 0;
    int32_t wilds = 0;
    for (size_t i = 0; i < 5; ++i) {
        if (IsWild(cards[i])) {
            ++wilds;
        } else {
            ranks[others++] = cards[i]->CardNum;
        }
    }
    if (others <= 1) return 0;
    bool royal = true;
    for (size_t i = 0; i < others; ++i) {
        const int32_t rank = ranks[i];
        if (rank != 10 && rank != 11 && rank != 12 && rank != 13 && rank != 1) royal = false;
    }
    // Wilds pay for ranks missing between neighbours, and leftovers extend an end: 3 4 7 with two
    // wilds spends both, reaches 0 and passes. The jump from 1 to 10 can turn this negative, which
    // is why royal is answered first.
    int64_t fillers = wilds;
    for (size_t i = 0; i + 1 < others; ++i) {
        if (ranks[i] >= ranks[i + 1]) return 0;
        fillers -= static_cast<int64_t>(ranks[i + 1]) - ranks[i] - 1;
    }
    if (royal) return 2;
    return fillers >= 0 ? 1 : 0;
}

}  // namespace HandJudge
