#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/client/request_handler.h"

namespace kesto {

// Requests in the order they are sent. The one being sent stays at the front until it is done with.
struct RequestQueue {
  mutable std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<std::shared_ptr<RequestHandler>> requests;
};

}  // namespace kesto
