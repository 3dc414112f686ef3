#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the start-up content download until it is built: the content already lies beside the
// binary, so it reports completion on the next frame.
#include <functional>

namespace AssetCatalogInit {
void Init(std::function<void()> callback);
}
