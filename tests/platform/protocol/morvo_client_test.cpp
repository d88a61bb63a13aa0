// Messages are written out byte by byte here, so that client and stand-in cannot agree on a mistake.
#include "platform/protocol/morvo_client.h"

#include <morvo/morvo_types.h>
#include <zlib.h>

#include "platform/protocol/kesto_http_transport.h"
#include "services/backend/loopback_https_server.h"
#include "services/secrets/crypto.h"

namespace kesto {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Reply = LoopbackHttpsServer::Reply;
using apache::thrift::TApplicationException;

enum Type : char {
  kBool = 2,
  kDouble = 4,
  kI32 = 8,
  kI64 = 10,
  kText = 11,
  kStruct = 12,
  kMap = 13,
  kList = 15
};
enum MessageType { kCall = 1, kReply = 2, kException = 3, kOneway = 4 };

std::string Number(uint64_t value, int bytes) {
  std::string text;
  while (bytes-- > 0) text += static_cast<char>(value >> 8 * bytes);
  return text;
}
std::string I32(uint32_t value) { return Number(value, 4); }
std::string Text(const std::string& text) { return I32(text.size()) + text; }
std::string Field(Type type, int id, const std::string& value) { return char{type} + Number(id, 2) + value; }
std::string Struct(int id, const std::string& fields) { return Field(kStruct, id, fields + '\0'); }
std::string Message(MessageType type, const std::string& method, int sequence, const std::string& fields) {
  return I32(0x8001'0000 | type) + Text(method) + I32(sequence) + fields + '\0';
}
std::string LoginReply(const std::string& fields, int sequence = 1) {
  return Message(kReply, "login", sequence, Struct(0, fields));
}

// 15 window bits give the "deflate" format, and 31 give gzip.
std::string Compress(std::string text, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_in = WritableBytesOf(text);
  stream.avail_in = text.size();
  stream.next_out = WritableBytesOf(packed);
  stream.avail_out = packed.size();
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

class Protocol : public testing::Test {
 protected:
  static MorvoClient Connect(const std::string& origin, const std::string& certificates) {
    return MorvoClient(
        std::make_shared<KestoHttpTransport>(KestoHttpTransport::Options{origin + "/rpc", certificates}));
  }
  // One whose first call is numbered 1, as the replies here are unless they say otherwise.
  MorvoClient Fresh() const { return Connect("https://" + server.Domain(), server.CertificatePem()); }
  static std::string FailureOfLogin(MorvoClient& caller) {
    try {
      caller.loginAsync({}, {}).get();
      return "no failure";
    } catch (const std::exception& error) {
      return error.what();
    }
  }
  void Answer(Reply reply) {
    const std::scoped_lock lock(_mutex);
    _reply = std::move(reply);
  }
  std::vector<LoopbackHttpsServer::Request> Requests() {
    const std::scoped_lock lock(_mutex);
    return _requests;
  }

 private:
  std::mutex _mutex;
  Reply _reply{.body = LoginReply("")};
  std::vector<LoopbackHttpsServer::Request> _requests;

 protected:
  LoopbackHttpsServer server{[this](const LoopbackHttpsServer::Request& request) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(request);
    return _reply;
  }};
  MorvoClient client = Connect("https://" + server.Domain(), server.CertificatePem());
};

TEST_F(Protocol, NumbersItsCallsAndWritesOnlySetFieldsInTheirOrder) {
  LoginRequest login;
  login.__set_apiKey("key");
  login.__set_properties({});
  login.properties.__set_os(morvo::OS::Android);
  Answer({.status = 500});
  EXPECT_ANY_THROW(client.loginAsync(login, {}).get());

  AnalyticsEvent event;
  event.__set_name("win");
  event.__set_timestamp(5);
  event.__set_data({{"z", "1"}, {"a", "2"}});
  event.__set_replay_id("id");
  Answer({.body = Message(kReply, "trackEvents", 2, Field(kBool, 0, "\1"))});
  EXPECT_TRUE(client.trackEventsAsync("session", {event}, {}).get());

  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].body,
            Message(kCall, "login", 1,
                    Struct(1, Field(kText, 1, Text("key")) + Struct(5, Field(kI32, 1, I32(1))))));
  const std::string data = std::string{kText, kText} + I32(2) + Text("z") + Text("1") + Text("a") + Text("2");
  const std::string eventBytes = Field(kText, 1, Text("win")) + Field(kI64, 2, Number(5, 8)) +
                                 Field(kMap, 3, data) + Field(kText, 4, Text("id")) + '\0';
  EXPECT_EQ(requests[1].body,
            Message(kCall, "trackEvents", 2,
                    Field(kText, 1, Text("session")) + Field(kList, 2, char{kStruct} + I32(1) + eventBytes)));
  const std::map<std::string, std::string> headers = {{"Content-Type", "application/x-thrift"},
                                                      {"Accept", "application/x-thrift"},
                                                      {"Accept-Encoding", "deflate, gzip"},
                                                      {"User-Agent", "Thrift netstd THttpClient"}};
  EXPECT_THAT(requests[1].headers, testing::IsSupersetOf(headers));
}

TEST_F(Protocol, ReadsAReplyInAnyEncodingPastUnknownFieldsAndKeepsTheModelsInOrder) {
  const std::string weights = Struct(6, Field(kDouble, 32, Number(std::bit_cast<uint64_t>(0.25), 8))) + '\0';
  const std::string models = std::string{kText, kStruct} + I32(2) + Text("z") + weights + Text("a") + '\0';
  const std::string fields = Field(kText, 99, Text(std::string(3 << 20, 'x'))) +
                             Field(kText, 8, Text("no number")) + Field(kText, 1, Text("session")) +
                             Struct(6, Field(kMap, 4, models));
  const std::string body = LoginReply(fields);
  const std::string unversioned = Text("login") + char{kReply} + I32(1) + Struct(0, fields) + '\0';

  for (const Reply& reply :
       {Reply{200, body}, Reply{200, unversioned}, Reply{200, Compress(body, 31), "gzip"},
        Reply{200, Compress(body, 15), "deflate"}}) {
    Answer(reply);
    const LoginResponse response = Fresh().loginAsync({}, {}).get();
    EXPECT_EQ(response.sessionID, "session");
    EXPECT_FALSE(response.__isset.batchSize);
    ASSERT_EQ(response.config.mlConfig.size(), 2);
    EXPECT_EQ(response.config.mlConfig.begin()->second.Hardcore.H1_CompletedLevels, 0.25);
  }
}

TEST_F(Protocol, ABadReplyFailsItsCallAndNoOther) {
  const std::string huge = LoginReply(Field(kText, 99, Text(std::string(4 << 20, 'x'))));
  std::string nested;
  for (int depth = 0; depth < 200; ++depth) nested = Struct(99, nested);
  // Written out at once: wrapping it level by level would copy it a hundred thousand times.
  constexpr int kDeep = 100'000;
  std::string deep;
  for (int depth = 0; depth < kDeep; ++depth) deep += char{kStruct} + Number(99, 2);
  deep += std::string(kDeep, '\0');
  const std::pair<Reply, const char*> cases[] = {
      {{500, LoginReply("")}, "Couldn't connect to server: HTTP status 500"},
      {{302, LoginReply("")}, "Couldn't connect to server: "},
      {{200, ""}, "No more data available"},
      {{200, LoginReply(Field(kText, 1, Text("session"))).substr(0, 30)}, "No more data available"},
      {{200, Message(kReply, "login", 1, "")}, "login failed: unknown result"},
      {{200, Message(kException, "login", 1, Field(kText, 1, Text("overloaded")))}, "overloaded"},
      {{200, Message(kReply, "login", 1, Struct(1, Field(kI32, 1, I32(2))))}, "code=InvalidSession"},
      {{200, huge}, "larger than 4194304 bytes"},
      {{200, Compress(huge, 31), "gzip"}, "larger than 4194304 bytes"},
      {{200, LoginReply(Field(kText, 1, I32(2'000'000'000)))}, "size limit"},
      {{200, LoginReply(Struct(6, Field(kMap, 4, std::string{kText, kStruct} + I32(1'000'000))))},
       "size limit"},
      {{200, LoginReply(nested)}, "TProtocolException"},
      {{200, LoginReply(deep)}, "TProtocolException"},
  };
  for (const auto& [reply, failure] : cases) {
    MorvoClient caller = Fresh();
    Answer(reply);
    EXPECT_THAT(FailureOfLogin(caller), HasSubstr(failure));
    Answer({.body = LoginReply(Struct(6, ""), 2)});
    EXPECT_EQ(FailureOfLogin(caller), "no failure") << "after " << failure;
  }
}

// Each answer holds a result that would otherwise be taken.
TEST_F(Protocol, RefusesAnAnswerThatIsNoReplyToThisCall) {
  using enum TApplicationException::TApplicationExceptionType;
  const std::tuple<MessageType, const char*, int, TApplicationException::TApplicationExceptionType> cases[] =
      {{kReply, "trackEvents", 1, WRONG_METHOD_NAME},
       {kReply, "login", 2, BAD_SEQUENCE_ID},
       {kReply, "login", 0, BAD_SEQUENCE_ID},
       {kCall, "login", 1, INVALID_MESSAGE_TYPE},
       {kOneway, "login", 1, INVALID_MESSAGE_TYPE},
       {static_cast<MessageType>(0), "login", 1, INVALID_MESSAGE_TYPE}};
  for (const auto& [type, method, sequence, kind] : cases) {
    MorvoClient caller = Fresh();
    Answer({.body = Message(type, method, sequence, Struct(0, Struct(6, "")))});
    try {
      caller.loginAsync({}, {}).get();
      ADD_FAILURE() << type << " " << method << " " << sequence << " was taken for the reply";
    } catch (const TApplicationException& error) {
      EXPECT_EQ(error.getType(), kind) << error.what();
    }
    Answer({.body = LoginReply(Struct(6, ""), 2)});
    EXPECT_EQ(FailureOfLogin(caller), "no failure");
  }
}

TEST_F(Protocol, KeepsTheStartOfWhatAServerSaysAsItRefusesACall) {
  const std::pair<std::string, std::string> cases[] = {
      {"TProtocolException: Exceeded size limit\n", "TProtocolException: Exceeded size limit?"},
      {std::string(300, 'x'), std::string(200, 'x')},
      {"", ""}};
  for (const auto& [body, explanation] : cases) {
    Answer({.status = 400, .body = body});
    try {
      client.loginAsync({}, {}).get();
      ADD_FAILURE() << "taken: " << body;
    } catch (const HttpStatusError& error) {
      EXPECT_EQ(error.Status(), 400);
      EXPECT_STREQ(error.what(), "Couldn't connect to server: HTTP status 400");
      EXPECT_EQ(error.Explanation(), explanation);
    }
  }
}

TEST_F(Protocol, SendsNothingToAServerThatItCannotVerify) {
  const std::string strangers = LoopbackHttpsServer(nullptr).CertificatePem();
  const std::tuple<std::string, std::string, const char*> cases[] = {
      {"https://" + server.Domain(), strangers, "certificate"},
      {"https://" + server.Domain(), "", "certificate"},
      {fmt::format("https://other.localhost:{}", server.Port()), server.CertificatePem(), "other.localhost"},
      {"http://" + server.Domain(), server.CertificatePem(), "\"http\" not supported"},
  };
  for (const auto& [origin, certificates, failure] : cases) {
    MorvoClient wary = Connect(origin, certificates);
    EXPECT_THAT(FailureOfLogin(wary), AllOf(StartsWith("Couldn't connect to server: "), HasSubstr(failure)));
  }
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace kesto
