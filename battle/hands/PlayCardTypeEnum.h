#pragma once
// The twelve hand types, from high card to flush five; Null means none (the search's "no preference").
#include <cstdint>

enum class PlayCardTypeEnum : int32_t {
    Null = 0,
    GaoZhang = 1,
    YiDui = 2,
    LiangDui = 3,
    SanTiao = 4,
    ShunZi = 5,
    TongHua = 6,
    HuLu = 7,
    SiTiao = 8,
    TongHuaShun = 9,
    TongHuaHuLu = 10,
    WuTiao = 11,
    TongHuaWuTiao = 12,
    Count = 13,
};
