// A context is a variant of a module's settings. Each enumeration is one family of context keys.
#pragma once

namespace kesto {

enum class BaseContext { Base };
enum class PlatformContext { Android, IOS };
enum class UIContext { AndroidDefault, Galaxy_S10, IOSDefault, IOS_X };

// Whether the context is the one of the running device.
inline bool IsCurrent(BaseContext) { return true; }
bool IsCurrent(PlatformContext context);
inline bool IsCurrent(UIContext context) { return context == UIContext::AndroidDefault; }

}  // namespace kesto
