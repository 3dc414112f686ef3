/*
 * Passes GameCore's hand-type questions on to HandJudge, lending it HeroData's WuRenZhen flag, and
 * turns a type into its display text.
 */
#include "battle/hands/GameCore.h"
#include "battle/hands/HandJudge.h"
#include "content/heroes/HeroData.h"

// WuRenZhen goes in by reference and the judgement may set it to true, even when isSetIsScoring is
// false and no card is marked.
PlayCardTypeEnum GameCore::CalculateAndIsScoring(const std::vector<CardPtr>& cardArr0, bool isSetIsScoring)
{
    return HandJudge::Judge(CardBuffer(cardArr0), isSetIsScoring, HeroData::Instance().WuRenZhen);
}

bool GameCore::CalculateAndIsScoring(const std::vector<CardPtr>& cardArr, PlayCardTypeEnum judgeType)
{
    return HandJudge::Contains(CardBuffer(cardArr), judgeType, HeroData::Instance().WuRenZhen);
}

// No sorting happens here: anything but five cards whose non-wild ranks ascend gives 0.
int32_t GameCore::CheckShunzi(const std::vector<CardPtr>& cards)
{
    return HandJudge::CheckShunzi(CardBuffer(cards));
}

std::string GameCore::CardTypeMap(PlayCardTypeEnum type)
{
    switch (type) {
        case PlayCardTypeEnum::GaoZhang:
            return "单兵";
        case PlayCardTypeEnum::YiDui:
            return "结对";
        case PlayCardTypeEnum::LiangDui:
            return "方型阵";
        case PlayCardTypeEnum::SanTiao:
            return "三角阵";
        case PlayCardTypeEnum::ShunZi:
            return "长蛇阵";
        case PlayCardTypeEnum::TongHua:
            return "黄金阵";
        case PlayCardTypeEnum::HuLu:
            return "雁形阵";
        case PlayCardTypeEnum::SiTiao:
            return "四人阵";
        case PlayCardTypeEnum::TongHuaShun:
            return "黄金长蛇";
        case PlayCardTypeEnum::TongHuaHuLu:
            return "黄金雁形阵";
        case PlayCardTypeEnum::WuTiao:
            return "五人阵";
        case PlayCardTypeEnum::TongHuaWuTiao:
            return "黄金五人";
        // Null ends up here too; it has no name and yields an empty text.
        default:
            return {};
    }
}
