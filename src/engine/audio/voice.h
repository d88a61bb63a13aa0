#pragma once

#include <memory>

namespace kesto {

struct AudioClip;

// One clip sounding on the machine's sound device, from construction to destruction.
class Voice {
 public:
  // Opens the device at first use. Null in a headless run and on a machine that has none.
  static std::unique_ptr<Voice> Start(const AudioClip& clip, double fromSeconds);

  Voice(const Voice&) = delete;
  ~Voice();

  // The first call makes it heard.
  void Tune(float volume, float pitch, bool loop);

 private:
  Voice() = default;

  unsigned _buffer = 0, _source = 0;
};

}  // namespace kesto
