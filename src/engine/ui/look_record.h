#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace kesto::ui {

template <class T>
concept RecordedAsBytes = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// What a frame's drawing of the UI depends on, as bytes, for telling whether it is the last frame's. Values
// go in field by field, so that no padding is compared.
class LookRecord {
 public:
  template <RecordedAsBytes T>
  LookRecord& operator<<(T value) {
    return Append(&value, sizeof(T));
  }
  // What is drawn, not what it points to.
  LookRecord& operator<<(const void* address) { return *this << reinterpret_cast<std::uintptr_t>(address); }
  LookRecord& operator<<(Vec2 value) { return *this << value.x << value.y; }
  LookRecord& operator<<(const Color& value) { return *this << value.r << value.g << value.b << value.a; }
  LookRecord& operator<<(const Box& value) { return *this << value.min << value.max; }
  LookRecord& operator<<(const Affine& value) { return *this << value.x << value.y << value.origin; }
  LookRecord& operator<<(std::string_view text) {
    return (*this << text.size()).Append(text.data(), text.size());
  }
  // All of it that drawing reads.
  LookRecord& operator<<(const Placement& placement) {
    return *this << placement.toScreen << placement.size << placement.clip << placement.canvasScale
                 << placement.alpha << placement.brightness << placement.saturation;
  }

  void Clear() { _bytes.clear(); }
  bool IsEmpty() const { return _bytes.empty(); }
  bool operator==(const LookRecord&) const = default;

 private:
  LookRecord& Append(const void* data, size_t size) {
    const size_t end = _bytes.size();
    _bytes.resize(end + size);
    if (size > 0) std::memcpy(_bytes.data() + end, data, size);
    return *this;
  }

  std::vector<std::byte> _bytes;
};

}  // namespace kesto::ui
