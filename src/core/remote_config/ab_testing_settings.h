#pragma once

#include <memory>
#include <vector>

#include "core/modules/module.h"
#include "core/remote_config/ab_variants.h"
#include "services/remote_config/config_value.h"

namespace kesto {

class ABTestingAdapter;

// Declares every remote key. Within a type a key may stand once, in either of the two lists.
class IABTestingSettings : public ModuleSettings {
 public:
  std::shared_ptr<ABTestingAdapter> ABtestingAdapter;

  std::vector<ABVariantBool> BoolVariants;
  std::vector<ABVariantFloat> FloatVariants;
  std::vector<ABVariantInt> IntVariants;
  std::vector<ABVariantString> StringVariants;
  std::vector<ABVariantLong> LongVariants;

  // These are also the remote service's in-app defaults.
  std::vector<ABVariantBool> DefaultBoolVariants;
  std::vector<ABVariantFloat> DefaultFloatVariants;
  std::vector<ABVariantInt> DefaultIntVariants;
  std::vector<ABVariantString> DefaultStringVariants;
  std::vector<ABVariantLong> DefaultLongVariants;

  // The default lists as one map. Of a key that several types share, the last list's value stays.
  virtual TypedConfigValues GetAllDefaultValues() const = 0;
};

class ABTestingSettings : public IABTestingSettings {
 public:
  TypedConfigValues GetAllDefaultValues() const override;
  // The same for the other five lists.
  TypedConfigValues GetAllCustomValues() const;
  AllVariantsJsonWrapper GetDefaultVariantsWrapper() const;

  void Describe(Fields& fields);
};

}  // namespace kesto
