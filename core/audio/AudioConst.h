/*
 * Gives sounds their resource paths as compile-time strings, with an array that repeats the names
 * so that code can walk them. A new sound needs its own constant and a line in that array, since
 * nothing derives one from the other. AudioManager gives three of them a special role: the default
 * effect, the scoring sound and the sound its streak passes over.
 */
#pragma once
// The built-in sounds by name: resource paths under "Audio/".
namespace AudioConst {

// These are plain pointers, so == between two of them compares addresses. Compare the text through
// std::string_view, as AudioManager::CountStreak does.
inline constexpr const char* MainBgm = "Audio/beijingyinyue_zhujiemian";
inline constexpr const char* BattleBgm = "Audio/beijingyinyue_wanfa";
inline constexpr const char* EndlessBattleBgm = "Audio/beijingyinyue_wujing";
// Also the sound AudioManager::AddSoundEffect plays when it gets an empty name.
inline constexpr const char* Button_Open = "Audio/anniu_kaiqi";
inline constexpr const char* Button_Close = "Audio/anniu_guanbi";
inline constexpr const char* Button_Select = "Audio/shoupai_xuanzhong";
inline constexpr const char* Button_UnSelect = "Audio/shoupai_quxiao";
inline constexpr const char* Play_Card = "Audio/chupai";
inline constexpr const char* Draw_Card = "Audio/qipai";
inline constexpr const char* Deal_Card = "Audio/fapai";
inline constexpr const char* Show_Card = "Audio/paishangzhuo";
// The one path that lengthens the scoring streak in AudioManager; another effect ends the streak
// unless it is on the filter list.
inline constexpr const char* Card_Score = "Audio/paijifen";
inline constexpr const char* Return_Deck_Of_Cards = "Audio/paijinku";
inline constexpr const char* Play_Weaken_Card = "Audio/xiaoruopai_dachu";
inline constexpr const char* Card_Destroy = "Audio/paibeichuihui";
inline constexpr const char* Card_Level = "Audio/pai_shengji";
inline constexpr const char* Use_JinNang = "Audio/jingnang_xiaohao";
inline constexpr const char* Open_Card_Box = "Audio/lihe_dakai";
inline constexpr const char* Active_Hero = "Audio/xiaochoupaishengxiao";
inline constexpr const char* Get_Coin = "Audio/jinbi_tixian";
inline constexpr const char* Select_Level = "Audio/guanqia_xuanzhe";
inline constexpr const char* Skip_Level = "Audio/guanqia_tiaoguo";
inline constexpr const char* Level_Win = "Audio/guanqia_shengli";
inline constexpr const char* Level_Lose = "Audio/guanqia_shibai";
inline constexpr const char* City_Destroy = "Audio/chengchi_posun";
inline constexpr const char* wax_seal_red = "Audio/paichongfu";
inline constexpr const char* City_beat = "Audio/chengchi_shouji";
// Because the path is shared, it occurs twice in All, and code that keys sounds by path meets it a
// second time.
inline constexpr const char* Card_fly = "Audio/paibeichuihui";  // the same sound as Card_Destroy
inline constexpr const char* Dao_Guang = "Audio/daoguang";
// On AudioManager's filter list: played between two scoring sounds, it leaves the streak unbroken.
inline constexpr const char* Huo_Yan_Dian_Ran = "Audio/huoyandianran";
inline constexpr const char* Cheng_Chi_Bao_Zha = "Audio/chengchi_baozha";
inline constexpr const char* Boss_Jin_Chang = "Audio/boss_jinchang";
inline constexpr const char* Guo_Wu_Jin = "Audio/shengli_guowujin";
inline constexpr const char* Jue_Sha = "Audio/juesha";

// Every name above, in order.
inline constexpr const char* All[] = {
    MainBgm,
    BattleBgm,
    EndlessBattleBgm,
    Button_Open,
    Button_Close,
    Button_Select,
    Button_UnSelect,
    Play_Card,
    Draw_Card,
    Deal_Card,
    Show_Card,
    Card_Score,
    Return_Deck_Of_Cards,
    Play_Weaken_Card,
    Card_Destroy,
    Card_Level,
    Use_JinNang,
    Open_Card_Box,
    Active_Hero,
    Get_Coin,
    Select_Level,
    Skip_Level,
    Level_Win,
    Level_Lose,
    City_Destroy,
    wax_seal_red,
    City_beat,
    Card_fly,
    Dao_Guang,
    Huo_Yan_Dian_Ran,
    Cheng_Chi_Bao_Zha,
    Boss_Jin_Chang,
    Guo_Wu_Jin,
    Jue_Sha,
};

}  // namespace AudioConst
