// A store receipt proves a purchase for whoever holds it. It goes to the backend, but into no log, journal or
// screen.
#pragma once

#include <string_view>

namespace kesto {

// Takes the receipt's place when a purchase has failed.
inline constexpr char kNoReceipt[] = "No_Receipt";
// Where an event's data holds it.
inline constexpr char kReceiptKey[] = "receipt";

constexpr std::string_view PrintableReceipt(std::string_view receipt) {
  return receipt == kNoReceipt ? receipt : "(hidden)";
}

// For any value of an event's data.
constexpr std::string_view PrintableValue(std::string_view key, std::string_view value) {
  return key == kReceiptKey ? PrintableReceipt(value) : value;
}

}  // namespace kesto
