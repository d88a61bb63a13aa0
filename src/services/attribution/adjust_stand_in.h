#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "services/attribution/adjust.h"
#include "services/journal.h"

namespace kesto {

// Journals to "adjust". A while after the start it reports the session and then the attribution; an event's
// result follows in a later frame.
class AdjustStandIn : public IAdjust, public Referable {
 public:
  // The asset "services/adjust".
  struct Settings {
    float sessionSeconds = 1;
    std::string network = "Organic";
    // Reported after the attribution, when set.
    std::optional<int> conversionValue;
    // The session and every event fail, and no attribution comes.
    bool fails = false;

    void Describe(Fields& fields);
  };

  explicit AdjustStandIn(Settings settings) : _settings(std::move(settings)) {}

  void Start(AdjustConfig config) override;
  void TrackEvent(const AdjustEvent& event) override;
  void TrackAdRevenue(const std::string& source, const std::string& payload) override;
  void OnPause() override { _journal.Record("OnPause"); }
  void OnResume() override { _journal.Record("OnResume"); }

  // What the service may say at any time. Main thread only.
  void ReportAttribution(const AdjustAttribution& attribution);
  void ReportConversionValue(int value);

 private:
  void ReportSession();
  void ReportEventResults();

  const Settings _settings;
  AdjustConfig _config;
  std::mutex _mutex;
  std::vector<std::string> _unansweredTokens;
  Journal _journal{"adjust"};
};

}  // namespace kesto
