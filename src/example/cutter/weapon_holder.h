#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "example/economy/economics_data.h"

namespace kesto::example {

// Shows, as its object's child, the item that is in use in the economy add-on's shop.
class WeaponHolder final : public Behaviour {
 public:
  // The template to show until the player owns an item.
  explicit WeaponHolder(std::string starter) : _starter(std::move(starter)) {}

 private:
  void OnStart() override;
  Routine FollowShop();
  void Hold(const std::string& weaponTemplate);

  std::string _starter;
  Ref<SceneObject> _weapon;
};

}  // namespace kesto::example
