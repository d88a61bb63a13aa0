#include "platform/protocol/text_form.h"

#include <gtest/gtest.h>
#include <morvo/morvo_types.h>

namespace kesto {
namespace {

TEST(TextForm, ShowsTheSetFieldsAtEveryDepthAndNamesEnumerators) {
  morvo::LoginRequest login;
  EXPECT_EQ(TextForm(login), "LoginRequest()");
  login.__set_properties({});
  login.properties.__set_os(morvo::OS::Android);
  login.properties.__set_adConsent(false);
  login.properties.__set_build(2);
  login.__set_configState({});
  EXPECT_EQ(TextForm(login),
            "LoginRequest(Properties: SessionProperties(Os: Android, AdConsent: False, Build: 2), "
            "ConfigState: ConfigState())");

  morvo::MorvoError error;
  error.__set_code(morvo::ErrorCode::InvalidSession);
  error.__set_params({{"a", "1"}, {"b", ""}});
  EXPECT_EQ(TextForm(error), "MorvoError(Code: InvalidSession, Params: {a: 1, b: })");
}

}  // namespace
}  // namespace kesto
