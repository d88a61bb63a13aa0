#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kesto {

// The users that the backend stand-in knows, kept between runs. The file holds only hashes of their tokens.
class BackendAccounts {
 public:
  struct Credentials {
    std::string userId, authToken, deviceToken;
  };

  // A damaged file is moved aside with an error line.
  explicit BackendAccounts(std::filesystem::path file);

  Credentials Create();
  bool Verify(const Credentials& credentials) const;

 private:
  std::filesystem::path _file;
  std::map<std::string, std::string> _tokenHashes;  // By user id.
};

}  // namespace kesto
