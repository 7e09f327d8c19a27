#pragma once

namespace orbworks {

// How a number is stored and shown: single (7 digits shown) or double (16).
enum class Precision { Single, Double };

inline constexpr Precision Single = Precision::Single;
inline constexpr Precision Double = Precision::Double;

}  // namespace orbworks
