/*
 * Stores the player's records as text in the engine's preferences and keeps the wallet, the hero
 * game record and the list of newly unlocked heroes in memory. SetPlayerId comes first: the player
 * id is part of every record key, and the wallet is loaded there. Reward calls change the wallet
 * in memory, save it and then push an event for the screens. Changes to the new-hero list also set
 * the red-dot count. The account's secrets are sealed on a copy for storage and opened again after
 * loading.
 */
#include "core/save/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/settings/Global.h"
#include "engine/CredentialStore.h"
#include "engine/Preferences.h"

namespace {

// The run records ClearGameData deletes, in order.
constexpr const char* runRecords[] = {
    PlayerDataConst::ZhengLing,          PlayerDataConst::SeedSaveData,    PlayerDataConst::LabelSaveData,
    PlayerDataConst::HeroWeaponSaveData, PlayerDataConst::HeroSaveData,    PlayerDataConst::ShopSaveData,
    PlayerDataConst::GameSaveData,       PlayerDataConst::JinNangSaveData, PlayerDataConst::HeroGameSaveData,
    PlayerDataConst::HeroRateSaveData,
};

// The raw keys of the run deck and the fight's hand, deleted after the records.
constexpr const char* runDeckKeys[] = {"cardPointerArr", "cardindex", "allCardArr", "handCards", "wonPlay"};

int64_t NotBelowZero(int64_t value)
{
    // Wallet amounts pass through here, so none is stored as a debt.
    return value < 0 ? 0 : value;
}

int64_t SaturatedSum(int64_t a, int64_t b)
{
    // The limit is tested by subtraction, as computing a + b first could already overflow. With b
    // = 10 and a five below the maximum, a is above maximum - 10 and the maximum is returned.
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
    return a + b;
}

// The wallet field of an asset id; adCard only when vouchers count (rewards add them, totals do not).
int64_t* WalletField(GlobalConfigSavaData& wallet, int64_t assetId, bool withVouchers)
{
    // Ids without a case, 5 among them, give null, and both reward methods skip those entries.
    switch (assetId) {
        case 1:
            return &wallet.CoinBar;
        case 2:
            return &wallet.Diamond;
        case 3:
            return &wallet.LanXingFu;
        case 4:
            return &wallet.Xp;
        case 6:
            return withVouchers ? &wallet.adCard : nullptr;
        default:
            return nullptr;
    }
}

// A secret as it is stored: protected, or empty when no device key can be made (never plain). Records
// in memory always hold plain secrets (a load reveals them), so every value is sealed here.
std::string ProtectedSecret(const std::string& plain, std::string_view field)
{
    // An empty secret stays empty, so an unset field needs no device key and logs no error.
    if (plain.empty()) return plain;
    std::optional<std::string> sealed = engine::CredentialStore::Protect(plain);
    if (sealed) return *sealed;
    RyxDebug::LogError(std::string("UserSaveData: ") + std::string(field) + " cannot be protected and is not stored");
    return {};
}

std::string RevealedSecret(const std::string& stored, std::string_view field)
{
    // A value that cannot be opened does not make the whole record fail: only this field is lost,
    // and the rest of the user record stays usable.
    std::optional<std::string> plain = engine::CredentialStore::Reveal(stored);
    if (plain) return *plain;
    RyxDebug::LogWarning(std::string("UserSaveData: ") + std::string(field) +
                         " does not open on this device and reads as empty");
    return {};
}

}  // namespace

void PlayerDataManager::Init()
{
    RyxDebug::Log("UserData 初始化--->", RyxDebug::COLOR::BABYBLUE);
}

void PlayerDataManager::Dispose()
{
    SaveByJsonEx(PlayerDataConst::GlobalConfig, GlobalConfigSaveData());
    heroGameSaveData.reset();
}

::HeroGameSaveData& PlayerDataManager::HeroGameSaveData()
{
    // Each call replaces the member with a newly loaded record, so changes made through an earlier
    // reference must be saved before the next call. If nothing loads, a default record is created
    // and stored at once.
    heroGameSaveData = LoadFromJsonEx<::HeroGameSaveData>(PlayerDataConst::HeroGameSaveData);
    if (!heroGameSaveData) {
        heroGameSaveData.emplace();
        SaveByJsonEx(PlayerDataConst::HeroGameSaveData, *heroGameSaveData);
    }
    return *heroGameSaveData;
}

void PlayerDataManager::SetPlayerId(int64_t id)
{
    // Set before the load, because SaveKey builds the key from it; in the other order the previous
    // player's wallet would be read.
    playerId = id;
    globalConfigSaveData = LoadFromJsonEx<GlobalConfigSavaData>(PlayerDataConst::GlobalConfig);
    if (!globalConfigSaveData) {
        globalConfigSaveData.emplace();
        SaveWallet();
    }
}

std::string PlayerDataManager::SaveKey(std::string_view saveFileName) const
{
    // Player 42 and "GameSaveData" give "42_GameSaveData", so players on one device do not share
    // records.
    return std::to_string(playerId) + "_" + std::string(saveFileName);
}

void PlayerDataManager::StoreText(std::string_view saveFileName, const std::string& text)
{
    const std::string key = SaveKey(saveFileName);
    // Names the record and its key but leaves out the text, since log lines are also written to a
    // file by LogSaver.
    RyxDebug::Log(std::string(saveFileName) + " 保存成功, key = " + key + ", 数据 = ", RyxDebug::COLOR::GREEN);
    engine::Preferences::SetString(key, text);
}

std::string PlayerDataManager::FetchText(std::string_view saveFileName)
{
    const std::string key = SaveKey(saveFileName);
    // Empty text stands for a missing record, here and in HasRecord.
    std::string text = engine::Preferences::GetString(key, "");
    if (!text.empty())
        RyxDebug::Log(std::string(saveFileName) + " 读取成功, key = " + key + ", 数据 = ", RyxDebug::COLOR::GREEN);
    return text;
}

void PlayerDataManager::LogUnreadable(std::string_view saveFileName)
{
    RyxDebug::LogError(std::string(saveFileName) + " 读取失败: the stored text is not a record");
}

UserSaveData PlayerDataManager::Protected(const UserSaveData& user)
{
    // Works on a copy, so the caller's record keeps its plain secrets and stays usable after a
    // save.
    UserSaveData stored = user;
    stored.Password = ProtectedSecret(user.Password, "Password");
    stored.macKey = ProtectedSecret(user.macKey, "macKey");
    stored.Email = ProtectedSecret(user.Email, "Email");
    // A guest's open id is its install secret, the whole of its credential.
    stored.PlayerOpenId = ProtectedSecret(user.PlayerOpenId, "PlayerOpenId");
    return stored;
}

void PlayerDataManager::Reveal(UserSaveData& user)
{
    // Must cover the same four fields as Protected. A field sealed there but not opened here would
    // reach the game as sealed text, and the next save would seal it again.
    user.Password = RevealedSecret(user.Password, "Password");
    user.macKey = RevealedSecret(user.macKey, "macKey");
    user.Email = RevealedSecret(user.Email, "Email");
    user.PlayerOpenId = RevealedSecret(user.PlayerOpenId, "PlayerOpenId");
}

bool PlayerDataManager::HasRecord(std::string_view saveFileName) const
{
    return !engine::Preferences::GetString(SaveKey(saveFileName), "").empty();
}

void PlayerDataManager::ClearData(std::string_view saveFileName)
{
    engine::Preferences::DeleteKey(SaveKey(saveFileName));
}

void PlayerDataManager::ClearGameData()
{
    // All run records go together, so a kill leaves either the whole run or none of it.
    engine::Preferences::Transaction transaction;
    ++gameDataClears;
    for (const char* name : runRecords) ClearData(name);
    // These keys carry no player id, so they are deleted directly; ClearData would put the id in
    // front and miss them.
    for (const char* key : runDeckKeys) engine::Preferences::DeleteKey(key);
    RyxDebug::Log("清除游戏数据", RyxDebug::COLOR::WHITE);
}

UserSaveData PlayerDataManager::GetUserSaveData()
{
    // The caller gets a copy, so a change to it lasts only if the caller saves the record again.
    if (std::optional<UserSaveData> user = LoadFromJsonEx<UserSaveData>(PlayerDataConst::User)) return *user;
    UserSaveData user;
    // A new user record starts with the current channel's name and is stored right away, so the
    // next call can load it.
    user.Channel = std::string(ChannelEneumName(Global::channelEneum));
    SaveByJsonEx(PlayerDataConst::User, user);
    return user;
}

GameSettingSaveData PlayerDataManager::GetGameSettingSaveData()
{
    if (std::optional<GameSettingSaveData> settings =
            LoadFromJsonEx<GameSettingSaveData>(PlayerDataConst::GameSettingSaveData))
        return *settings;
    GameSettingSaveData settings;
    // Both volumes start at 0.3 when no settings are stored; stored settings are returned as they
    // are.
    settings.volume = 0.3f;
    settings.effVolume = 0.3f;
    SaveByJsonEx(PlayerDataConst::GameSettingSaveData, settings);
    return settings;
}

void PlayerDataManager::SaveGameSettingData()
{
    SaveByJsonEx(PlayerDataConst::GameSettingSaveData, GetGameSettingSaveData());
}

void PlayerDataManager::UnlockPlayerNewHero(int32_t heroId)
{
    if (!playerUnlockNewHero) playerUnlockNewHero.emplace();
    // A hero already in the list is not added twice, which would raise the red-dot count for
    // nothing. This method changes memory and the count only and stores nothing.
    if (std::find(playerUnlockNewHero->begin(), playerUnlockNewHero->end(), heroId) == playerUnlockNewHero->end())
        playerUnlockNewHero->push_back(heroId);
    ShowNewHeroCount();
}

void PlayerDataManager::RemovePlayerNewHero(int32_t heroId)
{
    if (!playerUnlockNewHero) {
        ShowNewHeroCount();
        return;
    }
    auto found = std::find(playerUnlockNewHero->begin(), playerUnlockNewHero->end(), heroId);
    // An unknown hero changes nothing, so there is no save and no event.
    if (found == playerUnlockNewHero->end()) return;
    playerUnlockNewHero->erase(found);
    ShowNewHeroCount();
    // The record is read again and only its hero list replaced, which keeps the other fields as
    // stored. The save comes before the event, so a listener that loads the record sees the new
    // list.
    UserSaveData user = GetUserSaveData();
    user.PlayerUnlockNewHero = *playerUnlockNewHero;
    SaveByJsonEx(PlayerDataConst::User, user);
    EventMgr::Instance().PushEvent(EventEnum::OnRefreshMainUIRedPoint);
}

void PlayerDataManager::SetPlayerNewHero(std::optional<std::vector<int32_t>> heroIdList)
{
    // A missing list becomes an empty one, so after this call the member always holds a list.
    playerUnlockNewHero = heroIdList ? std::move(heroIdList) : std::vector<int32_t>{};
    ShowNewHeroCount();
}

void PlayerDataManager::ShowNewHeroCount()
{
    const size_t size = playerUnlockNewHero ? playerUnlockNewHero->size() : 0;
    // Sets the whole count instead of adding to it, so repeated calls do no harm. The red-dot tree
    // passes the change on to Main_Book and Main. The size is capped before the cast, as size_t
    // can exceed an int.
    RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Book_Hero,
                                       static_cast<int>(std::min<size_t>(size, std::numeric_limits<int>::max())));
}

void PlayerDataManager::AddRewards(const S2CEmailGetRewards& rewards)
{
    if (rewards.attachments.empty()) return;
    // Without a loaded wallet there is nothing to add to, so the call ends with an error log and
    // no event.
    if (!globalConfigSaveData) {
        RyxDebug::LogError("AddRewards: no player is logged in, the rewards are not applied");
        return;
    }
    bool changed = false;
    for (const S2CAttachements& attachment : rewards.attachments) {
        // Amounts are added, and vouchers (id 6) count here. With 50 in Diamond, an attachment of
        // type 2 and num -80 gives -30, which is stored as 0.
        int64_t* field = WalletField(*globalConfigSaveData, attachment.type, true);
        if (!field) continue;
        *field = NotBelowZero(SaturatedSum(*field, attachment.num));
        changed = true;
    }
    // Saved once after the loop, however many attachments there were. The event follows even when
    // no id was known.
    if (changed) SaveWallet();
    EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
}

void PlayerDataManager::SetRewards(const std::vector<LongIdAndLongValue>& lt, bool push)
{
    if (!globalConfigSaveData) {
        if (!lt.empty()) RyxDebug::LogError("SetRewards: no player is logged in, the totals are not applied");
        // The event is pushed without a wallet too, so a caller that asked for a refresh gets one
        // either way.
        if (push) EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
        return;
    }
    bool changed = false;
    for (const LongIdAndLongValue& pair : lt) {
        // Values here are new totals that replace the old amount: 7 for id 2 leaves Diamond at 7,
        // whatever it held. Vouchers are left out, so a pair with id 6 is skipped.
        int64_t* field = WalletField(*globalConfigSaveData, pair.Id, false);
        if (!field) continue;
        *field = NotBelowZero(pair.Value);
        changed = true;
    }
    // Saving before the event means that the stored wallet already matches what listeners read.
    if (changed) SaveWallet();
    if (push) EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
}

void PlayerDataManager::SaveWallet()
{
    SaveByJsonEx(PlayerDataConst::GlobalConfig, GlobalConfigSaveData());
}
