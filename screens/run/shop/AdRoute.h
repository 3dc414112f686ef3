#pragma once
// The three ways the run pays for an ad-funded offer: under a valid ad-free pass the grant runs at
// once; with no videos left the server grants it against gold bars (only when it answers within
// 2 s); otherwise a video of the offer's purpose plays, and the server hears of it afterwards.
#include <functional>

#include "net/AdManager.h"

namespace AdRoute {

enum class Kind { AdFree, GoldBars, Video };

using Grant = std::function<void()>;

// Which route the player's state picks now.
Kind Current();
// A video left, or more gold bars than one video costs.
bool Affordable();
// The video route: a finished video lowers the allowance, grants, and is reported to the server.
Grant Video(DifferentModelAd purpose, Grant grant);
// The gold-bar route: the server grants against gold bars when it answers within 2 s.
Grant GoldBars(Grant grant);
// The route picked now, to be run later (a popup's button runs it); running it runs the grant as the
// route allows.
Grant Pick(DifferentModelAd purpose, Grant grant);
// Runs the route picked now at once.
void Run(DifferentModelAd purpose, Grant grant);

}  // namespace AdRoute
