#pragma once

#include "engine/storage/json.h"

namespace kesto {

// The asset "services/analytics": which of the stand-ins fail. None of these services answers its caller, so
// a failure shows only in the journal, where the calls are marked as refused.
struct AnalyticsFaults {
  bool firebaseAnalyticsFails = false, crashlyticsFails = false, gameAnalyticsFails = false;

  void Describe(Fields& fields) {
    fields("firebaseAnalyticsFails", firebaseAnalyticsFails);
    fields("crashlyticsFails", crashlyticsFails);
    fields("gameAnalyticsFails", gameAnalyticsFails);
  }
};

}  // namespace kesto
