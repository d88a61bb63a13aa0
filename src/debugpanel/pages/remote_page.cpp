/*
 * Turns the keys of the remote config service into coloured rows under three toggles. Init reads
 * the service once and makes a row for each group a key belongs to; after that the toggles only
 * show or hide the rows kept in their group, and no value is read again.
 */
#include "debugpanel/pages/remote_page.h"

#include <fmt/format.h>

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/remote_config/ab_testing_settings.h"
#include "engine/runtime/container.h"
#include "services/remote_config/firebase_remote_config.h"

namespace kesto::debugpanel {

void RemotePageElement::Init() {
  fetchedToggle->ValueChanged.Add(this, &RemotePageElement::OnFetchedToggleValueChanged);
  defaultToggle->ValueChanged.Add(this, &RemotePageElement::OnDefaultToggleValueChanged);
  notExistToggle->ValueChanged.Add(this, &RemotePageElement::OnNotExistToggleValueChanged);

  const TypedConfigValues declared = Sdk().ABTestingManager().GetSettings().GetAllDefaultValues();
  const auto& service = Service<IFirebaseRemoteConfig>();
  for (const std::string& key : service.Keys()) {
    const RemoteConfigValue answer = service.GetValue(key);
    const std::string& value = answer.value.StringValue();
    if (answer.source == ValueSource::RemoteValue) {
      AddRow(_fetchedRows, *fetchedToggle,
             fmt::format("{} <color=green>FETCHED</color> with : {}", key, value));
    }
    if (answer.source == ValueSource::DefaultValue) {
      AddRow(_defaultRows, *defaultToggle,
             fmt::format("{} <color=yellow>DEFAULT</color> with : {}", key, value));
    }
    // This test does not depend on the source, so one key can have two rows: a fetched key that
    // the SDK does not declare is listed both as FETCHED and as NOT EXIST.
    if (!declared.contains(key)) {
      AddRow(_notExistRows, *notExistToggle,
             fmt::format("{} <color=red>NOT EXIST</color> value : {}", key, value));
    }
  }
  Log::Info("{} Opened", Object().name);
}

void RemotePageElement::AddRow(Rows& group, const ui::Toggle& toggle, std::string text) {
  RemoteConfigEntryElement& row = rowTemplate(*content);
  row.SetContent(std::move(text));
  // The handlers act only on a change of a toggle, so a new row has to take the toggle's present
  // state itself.
  row.Object().SetActive(toggle.IsOn());
  group.emplace_back(row.Object());
}

void RemotePageElement::Show(const Rows& group, bool shown) {
  for (const auto& row : group) row->SetActive(shown);
}

}  // namespace kesto::debugpanel
