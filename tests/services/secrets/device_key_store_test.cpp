/*
 * Checks the key store through its key file: separate stores on one path must understand each
 * other, and stores on different paths must not.
 */
#include "services/secrets/device_key_store.h"

#include "engine/storage/files.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

TEST(DeviceKeyStore, OpensOnlyUnchangedTextUnderItsOwnPrivateKey) {
  const test::TempDir folder;
  const auto keyFile = folder.Path() / "key";
  const std::string text = DeviceKeyStore(keyFile).Protect("secret");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);

  // A new store, so the key has to come from the file and not from memory.
  DeviceKeyStore store(keyFile);
  EXPECT_EQ(store.Unprotect(text), "secret");
  // Protecting the same secret twice gives different texts, so they cannot be compared to see
  // whether secrets are equal.
  EXPECT_NE(store.Protect("secret"), text);
  EXPECT_EQ(DeviceKeyStore(folder.Path() / "other key").Unprotect(text), std::nullopt);

  std::string changed = text;
  // Picks a digit that surely differs from the last character.
  changed.back() = changed.back() == '0' ? '1' : '0';
  for (const std::string& bad : {changed, text.substr(0, 30), text + "x", std::string("secret")}) {
    EXPECT_EQ(store.Unprotect(bad), std::nullopt) << bad;
  }
}

TEST(DeviceKeyStore, ReplacesADamagedKeyAndKeepsItAside) {
  test::AllowErrors("The device key is damaged and was moved to ");
  test::World world;
  const auto keyFile = world.DataDir() / "key";
  WriteFileAtomically(keyFile, "short");
  const std::string text = DeviceKeyStore(keyFile).Protect("secret");
  EXPECT_EQ(DeviceKeyStore(keyFile).Unprotect(text), "secret");
  EXPECT_EQ(ReadFile(world.DataDir() / "key.corrupt"), "short");
  // One error for two stores: the second already finds the replacement key.
  EXPECT_EQ(world.Errors().size(), 1);
}

}  // namespace
}  // namespace kesto
