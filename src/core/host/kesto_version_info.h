/*
 * Holds the SDK's version as text, fixed at compile time.
 */
#pragma once

namespace kesto::KestoVersionInfo {

inline constexpr char KestoGameSDKVersion[] = "1.13.0";

}  // namespace kesto::KestoVersionInfo
