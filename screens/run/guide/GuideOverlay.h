#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the tutorial overlay (panel 29) until it is built: whether the overlay exists. While
// it does not, the first-run tutorial never starts, since no step could be shown or completed.
namespace GuideOverlay {
inline bool ready = false;
inline bool Ready()
{
    return ready;
}
}  // namespace GuideOverlay
