#pragma once

namespace kesto::example {

struct GameEconomicsInitializer {
  // Creates the add-on's controller if its settings switch it on. The SDK host calls this when it wakes.
  static void Init();
};

}  // namespace kesto::example
