#pragma once
// The names under which the save gateway stores each record; the stored key is "{playerId}_{name}".
// The wallet's name is spelled "Sava" and the tributes live under "LabelSaveData": stored saves
// depend on both spellings.
namespace PlayerDataConst {

inline constexpr const char* User = "UserSaveData";
inline constexpr const char* GlobalConfig = "GlobalConfigSavaData";
inline constexpr const char* HeroRateSaveData = "HeroRateSaveData";
inline constexpr const char* GameSaveData = "GameSaveData";
inline constexpr const char* SeedSaveData = "SeedSaveData";
inline constexpr const char* HeroWeaponSaveData = "HeroWeaponSaveData";
inline constexpr const char* HeroSaveData = "HeroSaveData";
inline constexpr const char* HeroGameSaveData = "HeroGameSaveData";
inline constexpr const char* ShopSaveData = "ShopSaveData";
inline constexpr const char* ZhengLing = "ZhengLingSaveData";
inline constexpr const char* LabelSaveData = "LabelSaveData";
inline constexpr const char* JinNangSaveData = "JinNangSaveData";
inline constexpr const char* GameSettingSaveData = "GameSettingSaveData";

}  // namespace PlayerDataConst
