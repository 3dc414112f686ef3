#pragma once
// The run seed and the seed formula of every reproducible draw of a run. The seed comes from the
// stored seed record (a resumed run), from the server's seed answer (a new run) or from a seed
// challenge; the seed step then draws the tributes and bosses of all levels, which opens the run
// screen, and decides whether ads are waived for the run.
//
// A seed request that is lost or refused ends the run start: the player is told, nothing is charged,
// a run that never began is dropped, and the game returns to the lobby.
#include <cstdint>
#include <string>

#include "battle/run/DrawSite.h"
#include "core/singleton/Singleton.h"
#include "protocol/records/PkRecords.h"
#include "protocol/records/RunRecords.h"

class SeedCollect : public Singleton<SeedCollect> {
public:
    // Resumes from "SeedSaveData", or asks the server for a new seed.
    void Init() override;
    void Dispose() override;
    // Rewrites "SeedSaveData", only while it exists.
    void SaveData();

    // A seed challenge: asks for the challenge's seed, joins the challenge, then begins a run of kind
    // Seed with it. The diamonds are charged once the challenge is joined.
    void UseSeedInBattle(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, int32_t pkCost);
    void PkChallenge(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, const SeedRes& seedRes, int32_t pkCost);

    // The requests, and what their answers do (the server client calls these back).
    static ::Seed NewRunRequest(int32_t difficulty);
    static ::Seed ChallengeRequest(int32_t difficulty, const LanXingFuNet::PkInfo& pkInfo);
    static PkchallengeReq JoinRequest(const LanXingFuNet::PkInfo& pkInfo, const SeedRes& seedRes);
    void OnSeedAnswer(int32_t stageType, const std::string& data);
    // A new run's seed did not come (lost, refused or unreadable).
    static void OnSeedFailed();
    void OnChallengeSeed(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, int32_t pkCost,
                         const std::string& data);
    // totals: the join answer's wallet totals, whose diamonds replace the wallet's; without them the
    // cost is taken off locally.
    void OnChallengeJoined(const LanXingFuNet::PkInfo& pkInfo, int32_t countryId, const SeedRes& seedRes,
                           int32_t pkCost, const std::string& totals = {});
    static void OnChallengeFailed();
    // True from a join's seed request until it is joined or has failed.
    bool joining = false;

    // Seed × 1000 + site × 100 + round × 10 + refresh, wrapping in 32 bits like the game's integers.
    int32_t getRandomSeed(int32_t round, int32_t site, int32_t refresh) const;
    int32_t getRandomSeed(int32_t round, DrawSite site, int32_t refresh) const
    {
        return getRandomSeed(round, Site(site), refresh);
    }

    const std::string& SeedStr() const { return seedStr; }
    void SetSeedStr(std::string value) { seedStr = std::move(value); }
    int32_t Seed() const { return seed; }
    void SetSeed(int32_t value) { seed = value; }
    int32_t SeedLevel() const { return seedLevel; }
    void SetSeedLevel(int32_t value) { seedLevel = value; }

    // The message shown when a run cannot get its seed.
    static constexpr const char* SeedFailedMessage = "无法获取本局种子，请稍后再试";

private:
    void Take(const SeedRes& answer);
    void WriteRecord() const;
    static void DrawLevels();

    std::string seedStr;
    int32_t seed = 0;
    int32_t seedLevel = 0;
};
