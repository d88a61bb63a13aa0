#pragma once

namespace kesto::example {

inline constexpr char kStarterWeapon[] = "weapons/Starter Axe";

// For each weapon NAME: the picture and the template "weapons/NAME", which stands along y with its grip at
// the origin and its edge towards -x, and the turning "weapons/NAME Preview".
void RegisterWeapons();

}  // namespace kesto::example
