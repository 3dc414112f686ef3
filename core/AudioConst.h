#pragma once
// Stands in for the sound names until audio is built: only the lobby music the shell starts.
namespace AudioConst {
inline constexpr const char* MainBgm = "Audio/beijingyinyue_zhujiemian";
}
