// The declaration of a remote key: its name, its type and its authored default.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kesto {

class Fields;

class ABVariantObject {
 public:
  virtual ~ABVariantObject() = default;

  int VariantID = 0;
  std::string VariantKey;

  // The default as another type. A flag is 1 or -1, a number is true above zero, a fraction is rounded up,
  // and a text that does not parse is zero or false.
  virtual std::string ToStringVariant() const { return ""; }
  virtual int ToIntVariant() const { return 0; }
  virtual bool ToBooleanVariant() const { return false; }
  virtual float ToFloatVariant() const { return 0; }
  virtual int64_t ToLongVariant() const { return 0; }
};

template <class T>
class ABVariant final : public ABVariantObject {
 public:
  ABVariant() = default;
  ABVariant(std::string key, T defaultValue) : DefaultValue(std::move(defaultValue)) {
    VariantKey = std::move(key);
  }

  T DefaultValue{};

  std::string ToStringVariant() const override;
  int ToIntVariant() const override;
  bool ToBooleanVariant() const override;
  float ToFloatVariant() const override;
  int64_t ToLongVariant() const override;

  // "key", "default" and, optionally, "id".
  void Describe(Fields& fields);
};

using ABVariantBool = ABVariant<bool>;
using ABVariantInt = ABVariant<int>;
using ABVariantLong = ABVariant<int64_t>;
using ABVariantFloat = ABVariant<float>;
using ABVariantString = ABVariant<std::string>;

enum class ABVariantType { Bool, Integer, String, Float, Long };

// A declaration in the one shape that an export needs.
struct ABVariantObjectWrapper {
  std::shared_ptr<const ABVariantObject> Variant;
  ABVariantType VariantType = ABVariantType::Bool;
  std::string DefaultValue;

  // For writing only.
  void Describe(Fields& fields);
};

struct AllVariantsJsonWrapper {
  std::vector<ABVariantObjectWrapper> AllVariants;

  void Describe(Fields& fields);
};

}  // namespace kesto
