#pragma once
// The run report: the plays, folds and scores of the round in progress, turned into the round report
// when the round ends (won or lost), and the error report of a logged error. The server client posts
// the text of the last report built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "core/singleton/Singleton.h"
#include "engine/BigInteger.h"

class RecordManager : public Singleton<RecordManager> {
public:
    struct PlayCardInfo {
        PlayCardInfo(int32_t type, std::string cardInfo) : type(type), cardInfo(std::move(cardInfo)) {}
        const char* name() const { return type == 0 ? "play" : "draw"; }
        int32_t type = 0;  // 0 a play, 1 a fold
        std::string cardInfo;
    };

    void Init() override;
    void Dispose() override;

    void AddPlayCardArr(const std::vector<CardPtr>& cards);
    void AddDrawCardArr(const std::vector<CardPtr>& cards);
    void AddStepScore(const engine::BigInteger& score);
    void RecordData(bool isPassed);
    // The text of the last report built; none when there is none.
    std::optional<std::string> ReportDataToJson() const { return root; }
    std::vector<std::string> GetCardTypeInfo() const;
    // Builds the error report and sends it at once.
    void RecordError(int type, const std::string& error);
    // The current game state's number for the error report: 2 to 6, else 1.
    int32_t GetCurStatus() const;

    // Suit number ("s" 1, "h" 2, "c" 3, else 4), ":" and rank per card, joined by ",".
    static std::string CardText(const std::vector<CardPtr>& cards);

    std::vector<PlayCardInfo> playCardInfos;
    std::vector<engine::BigInteger> scores;
    engine::BigInteger maxScores;

private:
    std::optional<std::string> root;
};
