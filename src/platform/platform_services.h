// The outside services that the platform reads from the run's container, bound while the application starts.
#pragma once

#include "services/backend/backend_access.h"

namespace kesto {

// Starts the backend stand-in on loopback for this run and returns how to reach it. On a virtual clock each
// frame waits for the client's calls, which would otherwise span a different number of frames in every run.
BackendAccess BindLocalBackend(bool debugPanel);

// Binds `backend`, the protected store under the data folder and the native plug-ins.
void BindPlatformServices(BackendAccess backend);

}  // namespace kesto
