#pragma once
// What a won round runs on its way into the shop, from the round-won panel's confirm and the final
// panel's endless button alike: the shop's refresh price goes back to the configuration's, the
// line-up's into-shop heroes act, the shop tributes fire under the coupon rule, and the shop opens
// its visit. The routine is hosted by the panel that runs it and ends with it; without pauses (a
// headless run) it runs to its end at once.
#include <cstdint>

#include "engine/scene/Routine.h"

namespace ShopEntry {

// A hero that took effect and is still in the line-up shows its pop-up, then the pass waits this long.
inline constexpr double HeroPause = 0.1;
// The coupons: once one 17 fired in a visit, further 17s and 20s stay owned; a 20 blocks nothing.
inline constexpr int32_t Coupon = 17;
inline constexpr int32_t SmallCoupon = 20;

engine::Routine Run(bool pauses = true);
// Each owned shop tribute once, in owned order; a fired tribute that leaves the list lets the next
// one take its place.
void FireShopTributes();

}  // namespace ShopEntry
