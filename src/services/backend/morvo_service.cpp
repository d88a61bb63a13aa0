#include "services/backend/morvo_service.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/storage/files.h"
#include "services/backend/receipts.h"
#include "services/backend/sample_model_config.h"
#include "services/secrets/crypto.h"

namespace kesto {
namespace {

using morvo::ErrorCode;

constexpr int kBatchSize = 20;

// An event whose confirmation the last run missed is sent again, and the journal already has it.
std::unordered_set<std::string> JournalledReplayIds() {
  constexpr std::string_view kMember = R"("replay_id":")";
  const std::string journal = ReadFile(App().DataDir() / "services/backend.jsonl").value_or("");
  std::unordered_set<std::string> ids;
  for (size_t at = journal.find(kMember); at != std::string::npos; at = journal.find(kMember, at)) {
    at += kMember.size();
    ids.insert(journal.substr(at, journal.find('"', at) - at));
  }
  return ids;
}

Json Describe(const AnalyticsEvent& event) {
  Json line = {{"name", event.name}, {"timestamp", event.timestamp}, {"replay_id", event.replay_id}};
  if (event.__isset.gameSessionID) line["gameSessionID"] = event.gameSessionID;
  if (event.__isset.isOffline) line["isOffline"] = event.isOffline;
  if (event.__isset.data) line["data"] = Json::object();
  for (const auto& [key, value] : event.data) line["data"][key] = PrintableValue(key, value);
  return line;
}

Json Describe(const morvo::SessionProperties& properties) {
  return {{"os", static_cast<int>(properties.os)},
          {"idfa", properties.idfa},
          {"idfv", properties.idfv},
          {"sdkVersion", properties.sdkVersion},
          {"appVersion", properties.appVersion},
          {"analyticsConsent", properties.analyticsConsent},
          {"adConsent", properties.adConsent},
          {"bundleID", properties.bundleID},
          {"build", properties.build},
          {"installTime", properties.installTime},
          {"deviceModel", properties.deviceModel},
          {"osVersion", properties.osVersion}};
}

}  // namespace

MorvoService::MorvoService(std::string apiKey, bool enableDebugPanel)
    : _apiKey(std::move(apiKey)),
      _enableDebugPanel(enableDebugPanel),
      _accounts(App().DataDir() / "services/backend-users.json"),
      _replayIds(JournalledReplayIds()) {}

void MorvoService::login(LoginResponse& reply, const LoginRequest& request) {
  if (request.apiKey != _apiKey) Refuse("login", ErrorCode::InvalidSDKAPIKey, "Unknown API key");
  if (declines) Refuse("login", ErrorCode::UnknownError, "Declined");
  Identify(request, reply);

  morvo::Config config;
  config.__set_mlConfig({{"sample", SampleModelConfig()}});
  reply.__set_config(config);
  reply.__set_sessionID(*_sessions.insert(RandomToken()).first);
  reply.__set_serverTime(Time().UnixMs());
  reply.__set_batchSize(kBatchSize);
  reply.__set_debugPanel(_enableDebugPanel);
  _journal.Record("login", {{"kestoUserID", reply.kestoUserID},
                            {"newUser", reply.newUser},
                            {"properties", Describe(request.properties)}});
  if (editLoginReply) editLoginReply(reply);
}

// Only a new user is told the tokens: afterwards the server has just their hashes.
void MorvoService::Identify(const LoginRequest& request, LoginResponse& reply) {
  const bool isNew =
      !request.__isset.kestoUserID && !request.__isset.authToken && !request.__isset.deviceToken;
  if (refusesCredentials ||
      (!isNew && !_accounts.Verify({request.kestoUserID, request.authToken, request.deviceToken}))) {
    Refuse("login", ErrorCode::InvalidCredentials, "Unknown user or token");
  }
  reply.__set_newUser(isNew);
  reply.__set_kestoUserID(request.kestoUserID);
  if (!isNew) return;
  const BackendAccounts::Credentials credentials = _accounts.Create();
  reply.__set_kestoUserID(credentials.userId);
  reply.__set_authToken(credentials.authToken);
  reply.__set_deviceToken(credentials.deviceToken);
}

bool MorvoService::trackEvents(const std::string& sessionId, const std::vector<AnalyticsEvent>& events) {
  if (!Admit("trackEvents", sessionId)) return false;
  _journal.Record("trackEvents", {{"count", events.size()}});
  for (const AnalyticsEvent& event : events) {
    if (_replayIds.insert(event.replay_id).second) _journal.Record("event", Describe(event));
  }
  // The client forgets what is confirmed, so it must be in the file first.
  _journal.Flush();
  return true;
}

void MorvoService::dataDownloadRequest(DataAccessResponse& reply, const std::string& sessionId,
                                       const DataAccessInput& input) {
  reply.__set_ok(TakeDataRequest("dataDownloadRequest", sessionId, input));
}

void MorvoService::dataRemovalRequest(DataAccessResponse& reply, const std::string& sessionId,
                                      const DataAccessInput& input) {
  reply.__set_ok(TakeDataRequest("dataRemovalRequest", sessionId, input));
}

bool MorvoService::TakeDataRequest(const std::string& call, const std::string& sessionId,
                                   const DataAccessInput& input) {
  if (!Admit(call, sessionId)) return false;
  _journal.Record(call, {{"email", input.email}, {"phone", input.phone}});
  return true;
}

bool MorvoService::Admit(std::string_view call, const std::string& sessionId) {
  if (refusesCredentials) Refuse(call, ErrorCode::InvalidCredentials, "Unknown user or token");
  if (!_sessions.contains(sessionId)) Refuse(call, ErrorCode::InvalidSession, "Unknown session");
  if (declines) _journal.Record("declined", {{"method", call}});
  return !declines;
}

void MorvoService::Refuse(std::string_view call, ErrorCode::type code, const std::string& message) {
  _journal.Record("refused", {{"method", call}, {"code", morvo::to_string(code)}});
  MorvoError error;
  error.__set_code(code);
  error.__set_msg(message);
  throw error;
}

}  // namespace kesto
