#pragma once

#include <optional>

namespace kesto {
namespace detail {

class RunLocalBase {
 public:
  RunLocalBase(const RunLocalBase&) = delete;
  // The application calls this as a run begins and after its scene is gone.
  static void ResetAll();

 protected:
  RunLocalBase();
  ~RunLocalBase() = default;
  virtual void Reset() = 0;

 private:
  RunLocalBase* _next;
};

}  // namespace detail

// Class-wide state that belongs to one run: every run finds a freshly constructed T.
//   static inline RunLocal<int> coinCount;   ...   *coinCount += 5;
// Declare it at class or namespace scope. A static Ref needs none: it empties with its target.
template <class T>
class RunLocal final : detail::RunLocalBase {
 public:
  T& operator*() { return *_value; }
  T* operator->() { return &*_value; }

 private:
  void Reset() override { _value.emplace(); }

  std::optional<T> _value{std::in_place};
};

}  // namespace kesto
