#pragma once
// The panel layers; each is a child of the UI root (index 7 of the root is not a layer: TopUI is 8).
enum class EUILayer {
    MainUI = 0,
    FunctionUI = 1,
    FloatingUI = 2,
    PopUI = 3,
    SecondPopUI = 4,
    Guide = 5,
    Error = 6,
    TopUI = 7
};

// The child index of the UI root that parents the layer.
constexpr int LayerChildIndex(EUILayer layer)
{
    return layer == EUILayer::TopUI ? 8 : static_cast<int>(layer);
}
