#pragma once
// The one layout of a row of soldier cards shown side by side (the pack plane, the added soldiers):
// fewer than five are centred 210 apart, five or more spread evenly over 840 from x -420.
namespace CardRow {

inline constexpr float Left = -420.f, Width = 840.f, FewStep = 210.f, FewCentreStep = 105.5f;

inline float StartX(int count)
{
    return count < 5 ? static_cast<float>(5 - count) * FewCentreStep + Left : Left;
}

inline float Step(int count)
{
    return count < 5 ? FewStep : Width / static_cast<float>(count - 1);
}

}  // namespace CardRow
