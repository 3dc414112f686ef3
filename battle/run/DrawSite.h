#pragma once
// Every site of the run's seeded draws, in one table. A draw's seed is made of the run seed, its site,
// a round and a counter (SeedCollect::getRandomSeed), so the same seed gives the same game on every
// device and after every resume. A value here may never change, and a new draw takes the site of the
// family it belongs to: the seed challenges replay these draws. Where an offer comes from
// (ESourceType) uses the same numbers, since an offer draws at the site of its source.
#include <cstdint>

enum class DrawSite : int32_t {
    // The run's start: the boss grid and the tribute order (round 0, counter 0).
    RunStart = 0,
    // Decrees.
    ZhengLing = 1,
    // The level select's paid boss refresh (the decrees' number).
    BossRefresh = 1,
    // The shop's package row.
    BaiHuo = 2,
    // The tavern: its heroes, strategy cards, charts and soldier cards.
    Pub = 3,
    // Hero effects during a fight.
    Battle = 4,
    // Tributes (a boss reset, heroes offered).
    GongPin = 5,
    // Items that hero effects put in the bag.
    Hero = 6,
    // The strategy-card stream and the offers strategy cards make.
    JinNang = 7,
    // The deck's shuffle; items that a play's hero effects put in the bag.
    Soldier = 8,
    // The spell stream, and what a spell does to a pack's shown cards.
    FaShu = 9,
    // Offers of a watched video.
    AdVideo = 10,
};

constexpr int32_t Site(DrawSite site)
{
    return static_cast<int32_t>(site);
}
