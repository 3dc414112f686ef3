#pragma once
// The kinds of run items (also the first field of the offer codes) and where an offer comes from.
#include "battle/run/DrawSite.h"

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

// Also the site number of the seeded draws of an offer (DrawSite's numbers).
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

static_assert(static_cast<int>(ESourceType::ZhengLing) == Site(DrawSite::ZhengLing) &&
                  static_cast<int>(ESourceType::BaiHuo) == Site(DrawSite::BaiHuo) &&
                  static_cast<int>(ESourceType::Pub) == Site(DrawSite::Pub) &&
                  static_cast<int>(ESourceType::Battle) == Site(DrawSite::Battle) &&
                  static_cast<int>(ESourceType::GongPin) == Site(DrawSite::GongPin) &&
                  static_cast<int>(ESourceType::Hero) == Site(DrawSite::Hero) &&
                  static_cast<int>(ESourceType::JinNang) == Site(DrawSite::JinNang) &&
                  static_cast<int>(ESourceType::Soldier) == Site(DrawSite::Soldier) &&
                  static_cast<int>(ESourceType::FaShu) == Site(DrawSite::FaShu) &&
                  static_cast<int>(ESourceType::AdVideo) == Site(DrawSite::AdVideo),
              "an offer draws at the site of its source");
