/*
 * Looks up each threshold by its key in the A/B testing module at the time of the call, keeping no
 * copy.
 */
#include "ads/rules/ad_rule_configuration.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"

namespace kesto {

int AdRuleConfiguration::Int(const char* key) { return Sdk().ABTestingManager().GetInt(key); }
float AdRuleConfiguration::Float(const char* key) { return Sdk().ABTestingManager().GetFloat(key); }
bool AdRuleConfiguration::Bool(const char* key) { return Sdk().ABTestingManager().GetBool(key); }

}  // namespace kesto
