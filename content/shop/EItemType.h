#pragma once
// The kinds of run items (also the first field of the offer codes) and where an offer comes from.
enum class EItemType : int {
    Hero = 0,
    JinNang = 1,
    ZhenTu = 2,
    ZhengLing = 3,
    Package = 4,
    Solider = 5,
    FaShu = 6,
    Weapon = 7,
    GongPin = 8,
    Boss = 9
};

// Also the site number of the seeded draws of an offer.
enum class ESourceType : int {
    Null = 0,
    ZhengLing = 1,
    BaiHuo = 2,
    Pub = 3,
    Battle = 4,
    GongPin = 5,
    Hero = 6,
    JinNang = 7,
    Soldier = 8,
    FaShu = 9,
    AdVideo = 10
};
