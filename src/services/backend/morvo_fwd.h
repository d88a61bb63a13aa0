// The names of the backend's records, for headers. Code that looks inside one includes
// <morvo/morvo_types.h>, which is generated from morvo.thrift: a field is read as `reply.debugPanel`
// (zero or empty when absent), tested with `reply.__isset.debugPanel` and set with `__set_debugPanel`.
#pragma once

#include <string>

#include "services/backend/ordered_map.h"

namespace kesto {
namespace morvo {
class AnalyticsEvent;
class DataAccessInput;
class DataAccessResponse;
class LoginRequest;
class LoginResponse;
class MLConfig;
class ModelConfig;
class MorvoError;
}  // namespace morvo

using morvo::AnalyticsEvent;
using morvo::DataAccessInput;
using morvo::DataAccessResponse;
using morvo::LoginRequest;
using morvo::LoginResponse;
using morvo::MLConfig;
using morvo::ModelConfig;
using morvo::MorvoError;

// The data of an analytics event, in the order it is sent.
using AnalyticsData = OrderedMap<std::string>;

}  // namespace kesto
