// The five kinds of request.
#pragma once

#include <morvo/morvo_types.h>

#include "engine/base/run_local.h"
#include "platform/client/request_handler.h"

namespace kesto {

// Has no inputs and no secrets, and keeps the base class's error lines.
class OpenTransportRequestHandler final : public RequestHandler {
 public:
  OpenTransportRequestHandler() : RequestHandler("OpenTransportRequestHandler") {}

 private:
  bool Call(std::stop_token cancellation) override;
  void OnRequestCompletedCallback(RequestStatus status) override;
};

// One login attempt with its credentials. A skipped attempt ends without a status change, so
// whoever sends it must not wait for a completion.
class LoginRequestHandler final : public RequestHandler {
 public:
  explicit LoginRequestHandler(LoginRequest request);

  // Does nothing while another login is being sent.
  void SendRequest(std::stop_token stop) override;

 private:
  bool Call(std::stop_token cancellation) override;
  std::string RefusalLine(const MorvoError& error) const override;
  std::string FailureLine(const std::exception& error) const override;
  std::vector<std::string> Secrets() const override;
  // Must run after every login that was really sent, because it reopens the way for the next one.
  void OnRequestCompletedCallback(RequestStatus status) override;

  // True from the start of one login's send until its completion callback.
  static inline RunLocal<std::atomic<bool>> waitingForLogin;
  LoginRequest _request;
};

// A batch of events. Each send uses the session of the latest login.
class TrackAnalyticsEventsRequestHandler final : public RequestHandler {
 public:
  // Copied into RequestType, which other kinds leave empty.
  static constexpr std::string_view kRequestType = "TrackAnalyticsEvent";

  explicit TrackAnalyticsEventsRequestHandler(std::vector<AnalyticsEvent> events);

  // Grows only while the status is ReadyToSend.
  std::vector<AnalyticsEvent> AnalyticsEvents;

 private:
  bool Call(std::stop_token cancellation) override;
  std::string RefusalLine(const MorvoError& error) const override;
  std::string FailureLine(const std::exception& error) const override;
  std::vector<std::string> Secrets() const override { return {_sessionId}; }
  void OnRequestCompletedCallback(RequestStatus status) override;

  // The session of the latest attempt, empty before the first one that found a login. It is kept
  // for Secrets, not reused for the next send.
  std::string _sessionId;
};

// What the two requests about a player's data share.
class DataAccessRequestHandler : public RequestHandler {
 protected:
  // `action` is "download" or "removal".
  DataAccessRequestHandler(std::string_view className, std::string_view action, std::string sessionId,
                           DataAccessInput input);

  // The one step that a subclass supplies for the call itself. It blocks until the response is
  // there and may throw; Call reads the response's ok field.
  virtual DataAccessResponse Ask(std::stop_token cancellation) = 0;

  // Fixed at construction, unlike the session of an analytics batch.
  std::string _sessionId;
  DataAccessInput _dataAccessInput;

 private:
  // Final, like the error lines and the secrets, so both kinds treat answers and hide the session
  // in the same way.
  bool Call(std::stop_token cancellation) final;
  std::string RefusalLine(const MorvoError& error) const final;
  std::string FailureLine(const std::exception& error) const final;
  std::vector<std::string> Secrets() const final { return {_sessionId}; }

  // A view of a literal, put into each console line to tell the two kinds apart.
  std::string_view _action;
};

// Adds the download call and its own completion report to the shared handling.
class DataDownloadRequestHandler final : public DataAccessRequestHandler {
 public:
  DataDownloadRequestHandler(std::string sessionId, DataAccessInput input);

 private:
  DataAccessResponse Ask(std::stop_token cancellation) override;
  void OnRequestCompletedCallback(RequestStatus status) override;
};

// The same for removal, reported through a separate client method.
class DataRemovalRequestHandler final : public DataAccessRequestHandler {
 public:
  DataRemovalRequestHandler(std::string sessionId, DataAccessInput input);

 private:
  DataAccessResponse Ask(std::stop_token cancellation) override;
  void OnRequestCompletedCallback(RequestStatus status) override;
};

}  // namespace kesto
