/*
 * Records the return addresses of the calling thread and later turns them into short function
 * names. Capture only fills a vector; ToString does the costly part, in which each address is
 * looked up, demangled, shortened and then kept or dropped.
 */
#include "debugpanel/process/call_stack.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <backtrace.h>
#include <cxxabi.h>

#include "engine/base/text.h"

namespace kesto::debugpanel {
namespace {

constexpr size_t kDeepestStack = 64;

void IgnoreError(void*, const char*, int) {}

backtrace_state* Symbols() {
  // Made on first use and kept for the whole process, as libbacktrace has no call that frees a
  // state. The threaded flag allows use from several threads.
  static backtrace_state* const state = backtrace_create_state(nullptr, /*threaded=*/1, IgnoreError, nullptr);
  return state;
}

// Empty when the executable has no symbol there.
std::string FunctionAt(uintptr_t address) {
  std::string symbol;
  const auto note = [](void* out, uintptr_t, const char* name, uintptr_t, uintptr_t) {
    if (name) *static_cast<std::string*>(out) = name;
  };
  backtrace_syminfo(Symbols(), address, note, IgnoreError, &symbol);
  // The demangler allocates with malloc, hence std::free. It returns null for a name that is not
  // mangled, such as main, and then the raw symbol is used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : symbol;
}

// "void kesto::A<int>::B(float) const" becomes "A::B", which fits a phone.
std::string Shortened(std::string_view function) {
  std::string name;
  int depth = 0;
  for (const char c : function) {
    // Text inside brackets is dropped at any depth. The closing bracket is counted only after the
    // append test, so it is dropped too: the example above leaves "void kesto::A::B const".
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (depth == 0) name += c;
    if (depth > 0 && (c == '>' || c == ')' || c == ']')) --depth;
  }
  // " const" has to go before the split at spaces below, which keeps only the last word and would
  // otherwise return "const".
  for (const std::string_view noise : {" const", "kesto::", "::operator"}) {
    for (size_t at; (at = name.find(noise)) != name.npos;) name.erase(at, noise.size());
  }
  // A template's name follows its return type, and an anonymous namespace has left an empty scope.
  std::vector<std::string> scopes = Split(Split(Trim(name), ' ').back(), ':');
  // Splitting "A::B" at each colon gives "A", "" and "B"; the empty pieces go before the join puts
  // "::" back.
  std::erase(scopes, "");
  return Join(scopes, "::");
}

bool IsPlumbing(std::string_view name) {
  return name.empty() || name.starts_with("std::") || name.starts_with("Listener") || name.starts_with('_');
}

}  // namespace

CallStack CallStack::Capture() {
  CallStack stack;
  const auto note = [](void* out, uintptr_t address) {
    auto& addresses = *static_cast<std::vector<uintptr_t>*>(out);
    addresses.push_back(address);
    // A nonzero result ends the walk, so the 64th address is still stored and is the last.
    return addresses.size() < kDeepestStack ? 0 : 1;
  };
  // Skipping one frame leaves out Capture itself.
  backtrace_simple(Symbols(), /*skip=*/1, note, IgnoreError, &stack._addresses);
  return stack;
}

std::string CallStack::ToString() const {
  std::vector<std::string> lines;
  for (const uintptr_t address : _addresses) {
    std::string name = Shortened(FunctionAt(address));
    // Frames come innermost first, so the lines gathered before a Log:: frame belong to the
    // logging call. Clearing them makes the text begin with the code that logged.
    if (name.starts_with("Log::")) {
      lines.clear();
    } else if (!IsPlumbing(name)) {
      lines.push_back(std::move(name));
    }
  }
  return Join(lines, "\n");
}

}  // namespace kesto::debugpanel
