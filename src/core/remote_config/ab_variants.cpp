/*
 * Turns the typed default of a remote key into the other types and names the fields for reading
 * and writing a declaration. Each conversion method passes DefaultValue to the Convert overload
 * for its type, which fills all five results at once, and returns one of them. The template
 * methods are defined here and not in the header, so the explicit instantiations below are what
 * other sources link against; a further value type needs its own line there and a Convert
 * overload.
 */
#include "core/remote_config/ab_variants.h"

#include <cmath>

#include "core/util/kesto_extensions.h"
#include "core/util/saturating.h"
#include "engine/base/text.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

// One default in all five types.
struct Conversions {
  bool flag;
  int int32;
  int64_t int64;
  float fraction;
  std::string text;
};

Conversions Convert(int64_t value) {
  return {value > 0, static_cast<int>(value), value, static_cast<float>(value), std::to_string(value)};
}

// The explicit int64_t selects the overload above; passing the int on as it is would call this
// function again without end.
Conversions Convert(int value) { return Convert(int64_t{value}); }

Conversions Convert(bool value) {
  const int sign = value ? 1 : -1;
  return {value, sign, sign, static_cast<float>(sign), BoolText(value)};
}

Conversions Convert(float value) {
  // Rounding goes towards positive infinity: 1.2 gives 2 and -1.2 gives -1. The clamp comes before
  // llround because a result outside 64 bits is undefined there, and 1e18 still fits.
  const int ceiling = Saturate(std::llround(std::clamp(std::ceil(value), -1e18f, 1e18f)));
  return {value > 0, ceiling, ceiling, value, KestoExtensions::ToInvariantFixedPointString(value)};
}

Conversions Convert(const std::string& text) {
  return {ParseBool(text).value_or(false), ParseInt(text).value_or(0), ParseLong(text).value_or(0),
          ParseFloat(text).value_or(0), text};
}

}  // namespace

template <class T>
std::string ABVariant<T>::ToStringVariant() const {
  return Convert(DefaultValue).text;
}

template <class T>
int ABVariant<T>::ToIntVariant() const {
  return Convert(DefaultValue).int32;
}

template <class T>
bool ABVariant<T>::ToBooleanVariant() const {
  return Convert(DefaultValue).flag;
}

template <class T>
float ABVariant<T>::ToFloatVariant() const {
  return Convert(DefaultValue).fraction;
}

template <class T>
int64_t ABVariant<T>::ToLongVariant() const {
  return Convert(DefaultValue).int64;
}

template <class T>
void ABVariant<T>::Describe(Fields& fields) {
  fields("id", VariantID);
  fields.Required("key", VariantKey);
  fields.Required("default", DefaultValue);
}

template class ABVariant<bool>;
template class ABVariant<int>;
template class ABVariant<int64_t>;
template class ABVariant<float>;
template class ABVariant<std::string>;

void ABVariantObjectWrapper::Describe(Fields& fields) {
  // The key goes through a local copy, so a value read into it would never reach the variant. A
  // wrapper without a variant gives an empty key.
  std::string key = Variant ? Variant->VariantKey : "";
  fields("key", key);
  fields("type", VariantType);
  fields("default", DefaultValue);
}

void AllVariantsJsonWrapper::Describe(Fields& fields) { fields("allVariants", AllVariants); }

}  // namespace kesto
