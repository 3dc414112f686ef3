#pragma once
// The wallet line of the lucky-draw panels: gold bars, diamonds and tickets as decimal numbers.
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace DrawWallet {

void Show(const engine::Handle<engine::Text>& gold, const engine::Handle<engine::Text>& diamond,
          const engine::Handle<engine::Text>& lanXingFu);

}  // namespace DrawWallet
