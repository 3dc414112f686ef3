#pragma once
// Where content sits in its box: text alignment and the child alignment of layout groups.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left / top, 0.5 centre, 1 right / bottom.
inline float HorizontalFactor(TextAnchor a)
{
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float VerticalFactor(TextAnchor a)
{
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine
