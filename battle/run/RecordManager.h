#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the run report until it is built: the error path of the log capture and the fight's
// calls (plays, step scores, round results), recorded.
#include <optional>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "core/singleton/Singleton.h"
#include "engine/BigInteger.h"

class RecordManager : public Singleton<RecordManager> {
public:
    struct ErrorCall {
        int type = 0;
        std::string error;
        friend bool operator==(const ErrorCall&, const ErrorCall&) = default;
    };

    void Init() override {}
    void Dispose() override {}
    void RecordError(int type, const std::string& error) { errorCalls.push_back({type, error}); }
    void AddPlayCardArr(const std::vector<CardPtr>& cards) { playCalls.push_back(cards.size()); }
    void AddStepScore(const engine::BigInteger& score) { stepScores.push_back(score); }
    void RecordData(bool isPassed) { roundResults.push_back(isPassed); }
    // No report is built here.
    std::optional<std::string> ReportDataToJson() const { return std::nullopt; }

    // The calls received, for tests.
    std::vector<ErrorCall> errorCalls;
    std::vector<size_t> playCalls;  // the number of cards of each recorded play
    std::vector<engine::BigInteger> stepScores;
    std::vector<bool> roundResults;
};
