#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_set>

#include <morvo/Morvo.h>

#include "services/backend/backend_accounts.h"
#include "services/backend/morvo_fwd.h"
#include "services/journal.h"

namespace kesto {

// What the backend stand-in makes of each remote call. Not thread-safe.
class MorvoService final : public morvo::MorvoIf {
 public:
  MorvoService(std::string apiKey, bool enableDebugPanel);

  void login(LoginResponse& reply, const LoginRequest& request) override;
  bool trackEvents(const std::string& sessionId, const std::vector<AnalyticsEvent>& events) override;
  void dataDownloadRequest(DataAccessResponse& reply, const std::string& sessionId,
                           const DataAccessInput& input) override;
  void dataRemovalRequest(DataAccessResponse& reply, const std::string& sessionId,
                          const DataAccessInput& input) override;

  void ExpireSessions() { _sessions.clear(); }
  void FlushJournal() { _journal.Flush(); }

  bool declines = false, refusesCredentials = false;
  std::function<void(LoginResponse&)> editLoginReply;

 private:
  void Identify(const LoginRequest& request, LoginResponse& reply);
  // Throws for a session that may not call; otherwise answers whether to take the call.
  bool Admit(std::string_view call, const std::string& sessionId);
  bool TakeDataRequest(const std::string& call, const std::string& sessionId, const DataAccessInput& input);
  [[noreturn]] void Refuse(std::string_view call, morvo::ErrorCode::type code, const std::string& message);

  const std::string _apiKey;
  const bool _enableDebugPanel;
  BackendAccounts _accounts;
  std::set<std::string> _sessions;
  Journal _journal{"backend"};
  // Read from the journal, once that has dropped an unfinished line.
  std::unordered_set<std::string> _replayIds;
};

}  // namespace kesto
