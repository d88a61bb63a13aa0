/*
 * Turns the authored variant lists into the forms that other code consumes, and reads or writes
 * them as named fields. Reading also creates the adapter through which the module will ask for
 * remote values. The merged maps hold one value per key, while the wrapper keeps an entry for each
 * variant.
 */
#include "core/remote_config/ab_testing_settings.h"

#include "core/remote_config/ab_testing_adapters.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

enum class AdapterKind { None, Firebase, RemoteSettings };

std::shared_ptr<ABTestingAdapter> MakeAdapter(AdapterKind kind) {
  if (kind == AdapterKind::Firebase) return std::make_shared<FirebaseABTestingAdapter>();
  if (kind == AdapterKind::RemoteSettings) return std::make_shared<RemoteSettingsABTestingAdapter>();
  // None gets the base adapter, which answers with the caller's default, so callers need no null
  // check.
  return std::make_shared<ABTestingAdapter>();
}

template <class... Lists>
TypedConfigValues Merged(const Lists&... lists) {
  TypedConfigValues values;
  const auto add = [&](const auto& list) {
    // Assignment replaces an earlier value, and the lists are added from left to right. A key that
    // is true in the bool list and 3 in the long list ends up as 3.
    for (const auto& variant : list) values[variant.VariantKey] = variant.DefaultValue;
  };
  (add(lists), ...);
  return values;
}

}  // namespace

TypedConfigValues ABTestingSettings::GetAllDefaultValues() const {
  return Merged(DefaultBoolVariants, DefaultFloatVariants, DefaultIntVariants, DefaultStringVariants,
                DefaultLongVariants);
}

TypedConfigValues ABTestingSettings::GetAllCustomValues() const {
  return Merged(BoolVariants, FloatVariants, IntVariants, StringVariants, LongVariants);
}

AllVariantsJsonWrapper ABTestingSettings::GetDefaultVariantsWrapper() const {
  AllVariantsJsonWrapper all;
  const auto add = [&]<class Variant>(const std::vector<Variant>& list, ABVariantType type) {
    for (const Variant& variant : list) {
      // The entry holds its own copy of the variant, so it stays valid when the settings change or
      // go away.
      all.AllVariants.push_back({std::make_shared<Variant>(variant), type, ConfigText(variant.DefaultValue)});
    }
  };
  add(DefaultBoolVariants, ABVariantType::Bool);
  add(DefaultFloatVariants, ABVariantType::Float);
  add(DefaultIntVariants, ABVariantType::Integer);
  add(DefaultLongVariants, ABVariantType::Long);
  add(DefaultStringVariants, ABVariantType::String);
  return all;
}

void ABTestingSettings::Describe(Fields& fields) {
  // An adapter object does not record its kind, so the field is handled only when reading, and
  // each read makes a new adapter.
  if (fields.IsReading()) {
    AdapterKind adapter = AdapterKind::None;
    fields.Required("adapter", adapter);
    ABtestingAdapter = MakeAdapter(adapter);
  }
  fields("defaultBoolVariants", DefaultBoolVariants);
  fields("defaultFloatVariants", DefaultFloatVariants);
  fields("defaultIntVariants", DefaultIntVariants);
  fields("defaultStringVariants", DefaultStringVariants);
  fields("defaultLongVariants", DefaultLongVariants);
  fields("boolVariants", BoolVariants);
  fields("floatVariants", FloatVariants);
  fields("intVariants", IntVariants);
  fields("stringVariants", StringVariants);
  fields("longVariants", LongVariants);
}

}  // namespace kesto
