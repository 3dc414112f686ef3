/*
 * Moves the state of the hero effects between the live fields and the record held by the save
 * gateway. Init loads the record, SaveData writes the fields back, and Dispose saves and then
 * resets. ReadFrom and WriteTo mirror each other, so a new saved field has to be added to both or
 * it is lost on the next load. The initialised flag ties the calls together: SaveData does nothing
 * before Init or after Dispose.
 */
#include "content/heroes/HeroData.h"

#include "core/codecs/ClassExtend.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"

void HeroData::Init()
{
    ReadFrom(PlayerDataManager::Instance().HeroGameSaveData());
    // The queues have no place in the record, so a load has to empty them explicitly.
    HeroRemoveList = {};
    HeroAddList = {};
    initialised = true;
}

void HeroData::SaveData()
{
    PlayerDataManager& gateway = PlayerDataManager::Instance();
    // The gateway's access would make the record afresh: a run whose records were cleared stays cleared.
    if (!initialised || !engine::Preferences::HasKey(gateway.SaveKey(PlayerDataConst::HeroGameSaveData))) return;
    ::HeroGameSaveData& record = gateway.HeroGameSaveData();
    WriteTo(record);
    gateway.SaveByJsonEx(PlayerDataConst::HeroGameSaveData, record);
}

void HeroData::Dispose()
{
    // Saving comes first: the next lines overwrite the fields with defaults, and clearing
    // initialised turns SaveData into a no-op.
    SaveData();
    ReadFrom(::HeroGameSaveData{});
    HeroRemoveList = {};
    HeroAddList = {};
    initialised = false;
}

void HeroData::ReadFrom(const ::HeroGameSaveData& record)
{
    JieDuiRate = record.JieDuiRate;
    JinNangUseCount = record.JinNangUseCount;
    FoldXMoney = record.FoldXMoney;
    GangTie = record.GangTie;
    SellHeroRate = record.SellHeroRate;
    LuckRate = record.LuckRate;
    ShiTou = record.ShiTou;
    QiangHua = record.QiangHua;
    NineToMoney = record.NineToMoney;
    PangTong = record.PangTong;
    HeroGold = record.HeroGold;
    HeroInterest = record.HeroInterest;
    NineToMoneyHero = record.NineToMoneyHero;
    WuRenZhen = record.WuRenZhen;
    TwoAgain = record.TwoAgain;
    EliteAgain = record.EliteAgain;
    ShenWei = record.ShenWei;
    Wei = record.Wei;
    Lucky = record.Lucky;
    ChangeElite = record.ChangeElite;
    ZhenTuGold = record.ZhenTuGold;
    // Stored as the enum's number, so renumbering PlayCardTypeEnum would change the meaning of
    // existing saves.
    ZhenTuMoney = static_cast<PlayCardTypeEnum>(record.ZhenTuMoney);
    // Each set is kept as one string; the converters here must stay the counterparts of those in
    // WriteTo.
    UseZhenTuIds = ClassExtend::StringToHashSetInt(record.UseZhenTuIds);
    RepeatTypeRate = ClassExtend::StringToHashSetString(record.RepeatTypeRate);
    CopySoldier = ClassExtend::StringToHashSetString(record.CopySoldier);
    SellHero = ClassExtend::StringToHashSetString(record.SellHero);
}

void HeroData::WriteTo(::HeroGameSaveData& record) const
{
    record.JieDuiRate = JieDuiRate;
    record.JinNangUseCount = JinNangUseCount;
    record.FoldXMoney = FoldXMoney;
    record.GangTie = GangTie;
    record.SellHeroRate = SellHeroRate;
    record.LuckRate = LuckRate;
    record.ShiTou = ShiTou;
    record.QiangHua = QiangHua;
    record.NineToMoney = NineToMoney;
    record.PangTong = PangTong;
    record.HeroGold = HeroGold;
    record.HeroInterest = HeroInterest;
    record.NineToMoneyHero = NineToMoneyHero;
    record.WuRenZhen = WuRenZhen;
    record.TwoAgain = TwoAgain;
    record.EliteAgain = EliteAgain;
    record.ShenWei = ShenWei;
    record.Wei = Wei;
    record.Lucky = Lucky;
    record.ChangeElite = ChangeElite;
    record.ZhenTuGold = ZhenTuGold;
    record.ZhenTuMoney = static_cast<int32_t>(ZhenTuMoney);
    record.UseZhenTuIds = ClassExtend::HashSetIntToString(UseZhenTuIds);
    record.RepeatTypeRate = ClassExtend::HashSetStringToString(RepeatTypeRate);
    record.CopySoldier = ClassExtend::HashSetStringToString(CopySoldier);
    record.SellHero = ClassExtend::HashSetStringToString(SellHero);
}
