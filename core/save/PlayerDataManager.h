#pragma once
// The save gateway: the one way player, wallet and run records reach the preferences. A record is one
// line of JSON under "{playerId}_{name}", the id being the one current at the call (0 before the first
// SetPlayerId). Besides storing, it holds the player id, the wallet of the logged-in player, the list of
// newly unlocked heroes, the hero effect record as last read and the run's hero rates.
//
// Secrets: the user record's Password, macKey, Email and PlayerOpenId are stored only in protected form
// (CredentialStore); a plain legacy value reads unchanged and is protected at its next save; a protected value that
// does not open here (the record was copied without the device key) reads as empty, with a log line. No log line
// carries a record's text.
//
// The wallet is held in memory and saved at focus loss and at quit by the app shell; AddRewards and
// SetRewards also save it after they change it, so a crash loses no claimed reward.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/PlayerDataConst.h"
#include "core/save/records/GameSettingSaveData.h"
#include "core/save/records/GlobalConfigSavaData.h"
#include "core/save/records/HeroGameSaveData.h"
#include "core/save/records/HeroRateSaveData.h"
#include "core/save/records/UserSaveData.h"
#include "core/singleton/Singleton.h"
#include "engine/Record.h"
#include "protocol/records/IdAndValue.h"
#include "protocol/records/MailRecords.h"

class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    void Init() override;
    // Saves the held wallet (the empty text when none is held), then forgets the hero effect record.
    void Dispose() override;

    int64_t PlayerId() const { return playerId; }
    const std::string& PlayerName() const { return playerName; }
    const std::string& PlayerAvatar() const { return playerAvatar; }
    // None until set at login.
    const std::optional<std::vector<int32_t>>& PlayerUnlockNewHero() const { return playerUnlockNewHero; }
    // The held wallet; none before the first SetPlayerId. Screens change its amounts directly.
    GlobalConfigSavaData* GlobalConfigSaveData() { return globalConfigSaveData ? &*globalConfigSaveData : nullptr; }
    // Read from storage at every call and held; created with its defaults and saved when none is stored.
    ::HeroGameSaveData& HeroGameSaveData();
    // The run's hero rates, set and saved by the run state; none outside a run. One per process, as
    // the gateway is.
    std::unique_ptr<::HeroRateSaveData> HeroRateSaveData;

    // Loads that player's wallet, or creates an empty one and saves it at once.
    void SetPlayerId(int64_t id);
    void SetPlayerName(std::string name) { playerName = std::move(name); }
    void SetPlayerAvatar(std::string avatar) { playerAvatar = std::move(avatar); }

    // "{PlayerId}_{saveFileName}".
    std::string SaveKey(std::string_view saveFileName) const;

    // No record stores the empty text, which reads as absent.
    template <class T>
    void SaveByJsonEx(std::string_view saveFileName, const T* data);
    template <class T>
    requires(!std::is_pointer_v<T>) void SaveByJsonEx(std::string_view saveFileName, const T& data)
    {
        SaveByJsonEx(saveFileName, &data);
    }
    // A new record filled from storage; none (and no log line) when nothing or the empty text is
    // stored; none with an error line when the stored text is not JSON.
    template <class T>
    std::optional<T> LoadFromJsonEx(std::string_view saveFileName);

    // Whether a record is stored under the player's key (readable or not); reads nothing else.
    bool HasRecord(std::string_view saveFileName) const;
    void ClearData(std::string_view saveFileName);
    // Deletes the ten run records and the four raw keys of the run deck and hand; the user, wallet and
    // settings records stay.
    void ClearGameData();

    // Created with its defaults and saved at once when none is stored.
    UserSaveData GetUserSaveData();
    GameSettingSaveData GetGameSettingSaveData();
    void SaveGameSettingData();

    // The red dot of the picture book's heroes always shows the list's size.
    void UnlockPlayerNewHero(int32_t heroId);
    void RemovePlayerNewHero(int32_t heroId);
    void SetPlayerNewHero(std::optional<std::vector<int32_t>> heroIdList);

    // Adds each attachment to the wallet (a result below 0 becomes 0), then pushes RefreshMoneyNumber
    // once; an empty list does nothing.
    void AddRewards(const S2CEmailGetRewards& rewards);
    // Overwrites the amounts of ids 1 to 4 (a value below 0 gives 0); pushes RefreshMoneyNumber when push.
    void SetRewards(const std::vector<LongIdAndLongValue>& lt, bool push);

private:
    void StoreText(std::string_view saveFileName, const std::string& text);
    // The stored text; empty when none. Logs the read (without the text) when there is one.
    std::string FetchText(std::string_view saveFileName);
    static void LogUnreadable(std::string_view saveFileName);
    static UserSaveData Protected(const UserSaveData& user);
    static void Reveal(UserSaveData& user);
    void SaveWallet();
    void ShowNewHeroCount();

    int64_t playerId = 0;
    std::string playerName;
    std::string playerAvatar;
    std::optional<std::vector<int32_t>> playerUnlockNewHero;
    std::optional<GlobalConfigSavaData> globalConfigSaveData;
    std::optional<::HeroGameSaveData> heroGameSaveData;
};

template <class T>
void PlayerDataManager::SaveByJsonEx(std::string_view saveFileName, const T* data)
{
    if (!data) {
        StoreText(saveFileName, std::string());
        return;
    }
    if constexpr (std::is_same_v<T, UserSaveData>)
        StoreText(saveFileName, engine::ToJson(Protected(*data)));
    else
        StoreText(saveFileName, engine::ToJson(*data));
}

template <class T>
std::optional<T> PlayerDataManager::LoadFromJsonEx(std::string_view saveFileName)
{
    const std::string text = FetchText(saveFileName);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = engine::FromJson<T>(text);
    if (!record) {
        LogUnreadable(saveFileName);
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, UserSaveData>) Reveal(*record);
    return record;
}
