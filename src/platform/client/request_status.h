#pragma once

namespace kesto {

enum class RequestStatus {
  ReadyToSend,  // New, or set back for a retry.
  WaitingForAnswer,
  SuccessCompleted,
  FailedTimeOut,      // Passing: the cancelled call then ends as FailedUnknown.
  FailedInvalidData,  // The backend refused the credentials or the API key.
  FailedUnknown,
  FailedSessionExpired,
};

}  // namespace kesto
