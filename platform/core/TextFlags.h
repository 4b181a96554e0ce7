#pragma once
// The Win32 DrawText flags the drawings use, with their Win32 values.

namespace vtr {

inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;      // only with DT_SINGLELINE
inline constexpr unsigned DT_BOTTOM = 0x0008;       // only with DT_SINGLELINE
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_CALCRECT = 0x0400;

}  // namespace vtr
