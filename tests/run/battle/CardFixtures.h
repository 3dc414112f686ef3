#pragma once
// Cards written the way players read them: "10s" (rank and suit), "Kh*" a wild rank, "5d~" a wild
// suit, "Qc#" a stone. Hands are such words separated by spaces.
#include <sstream>
#include <string>
#include <vector>

#include "battle/cards/Card.h"

inline CardPtr MakeCard(const std::string& word)
{
    auto card = std::make_shared<Card>();
    std::string body = word;
    const char last = body.back();
    if (last == '*' || last == '~' || last == '#') {
        card->statusEnum = last == '*'   ? StrengCardTypeEnum::BaiZhan
                           : last == '~' ? StrengCardTypeEnum::WanNeng
                                         : StrengCardTypeEnum::ShiTou;
        body.pop_back();
    }
    card->CardColor = std::string(1, body.back());
    body.pop_back();
    const int rank = body == "A" ? 1 : body == "J" ? 11 : body == "Q" ? 12 : body == "K" ? 13 : std::stoi(body);
    card->CardNum = rank;
    card->OriginCardNum = rank;
    card->score = Card::ChipsOfRank(rank);
    return card;
}

inline std::vector<CardPtr> MakeHand(const std::string& words)
{
    std::vector<CardPtr> hand;
    std::istringstream in(words);
    std::string word;
    while (in >> word) hand.push_back(MakeCard(word));
    return hand;
}

inline std::string RankName(int rank)
{
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

// The words of some cards, for comparing proposals.
inline std::string Words(const std::vector<CardPtr>& cards)
{
    std::string text;
    for (const CardPtr& card : cards) {
        if (!text.empty()) text += ' ';
        text += RankName(card->CardNum) + card->CardColor;
        if (card->statusEnum == StrengCardTypeEnum::BaiZhan) text += '*';
        if (card->statusEnum == StrengCardTypeEnum::WanNeng) text += '~';
        if (card->statusEnum == StrengCardTypeEnum::ShiTou) text += '#';
    }
    return text;
}

// Positions (in the given order) of the cards marked as scoring.
inline std::vector<int> MarkedPositions(const std::vector<CardPtr>& cards)
{
    std::vector<int> marked;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->IsScoring) marked.push_back(static_cast<int>(i));
    }
    return marked;
}
