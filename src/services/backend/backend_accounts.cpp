/*
 * Issues users with random tokens and later checks them against one stored hash per user.
 */
#include "services/backend/backend_accounts.h"

#include "engine/base/text.h"
#include "engine/storage/json_file.h"
#include "services/secrets/crypto.h"

namespace kesto {
namespace {

// Both tokens go into a single hash, so a pair with either one wrong does not match.
std::string HashOfTokens(const BackendAccounts::Credentials& credentials) {
  return HashText(credentials.authToken + ":" + credentials.deviceToken);
}

}  // namespace

// _file must stay declared ahead of _tokenHashes, since loading reads it during initialisation.
BackendAccounts::BackendAccounts(std::filesystem::path file)
    : _file(std::move(file)), _tokenHashes(LoadJsonFile<decltype(_tokenHashes)>(_file)) {}

BackendAccounts::Credentials BackendAccounts::Create() {
  Credentials credentials{NewGuid(), RandomToken(), RandomToken()};
  _tokenHashes[credentials.userId] = HashOfTokens(credentials);
  StoreJsonFile(_file, _tokenHashes);
  return credentials;
}

bool BackendAccounts::Verify(const Credentials& credentials) const {
  const auto user = _tokenHashes.find(credentials.userId);
  return user != _tokenHashes.end() && user->second == HashOfTokens(credentials);
}

}  // namespace kesto
