#include "services/backend/loopback_https_server.h"

#include <future>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/base/errors.h"

namespace kesto {
namespace {

// Every name under .localhost is the loopback address, which gives the sandbox a name too.
constexpr char kHost[] = "morvo.localhost";
constexpr long kDaySeconds = 24 * 60 * 60;
// One for the client's connection, and one for its next while a call hangs on the first.
constexpr size_t kThreads = 2;
// While a connection is kept open for the next call, its thread looks for that call a hundred times a second.
// The client's calls come in bursts, a login and its events, or a batch and the next; a second holds a burst.
constexpr time_t kKeptOpenSeconds = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view step) {
  if (!succeeded) throw FatalError(fmt::format("The local backend cannot {}", step));
}

Owned<X509> SelfSignedCertificate(EVP_PKEY* key, LoopbackHttpsServer::Validity validity) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  Require(x509 != nullptr, "make a certificate");
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  const bool expired = validity == LoopbackHttpsServer::Validity::Expired;
  X509_gmtime_adj(X509_getm_notBefore(x509), (expired ? -2 : -1) * kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(x509), (expired ? -1 : 365) * kDaySeconds);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  X509_set_issuer_name(x509, name);

  const std::string hosts = fmt::format("DNS:{0},DNS:sandbox-{0}", kHost);
  const Owned<X509_EXTENSION> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hosts.c_str()), X509_EXTENSION_free);
  Require(extension && X509_add_ext(x509, extension.get(), -1) && X509_set_pubkey(x509, key) &&
              X509_sign(x509, key, EVP_sha256()),
          "sign its certificate");
  return certificate;
}

std::string ToPem(X509* certificate) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  Require(memory && PEM_write_bio_X509(memory.get(), certificate), "write its certificate");
  char* text = nullptr;
  const auto size = static_cast<size_t>(BIO_get_mem_data(memory.get(), &text));
  return {text, size};
}

}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer(Handler handler, Validity validity) {
  // An elliptic-curve key takes under a millisecond to make, and every start makes one.
  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  Require(key != nullptr, "make a key");
  const Owned<X509> certificate = SelfSignedCertificate(key.get(), validity);
  _certificatePem = ToPem(certificate.get());
  _server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  Require(_server->is_valid(), "set up TLS");

  _server->Post("/rpc", [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
    const Reply reply = handler({in.body, {in.headers.begin(), in.headers.end()}});
    out.status = reply.status;
    out.set_content(reply.body, "application/x-thrift");
    if (!reply.contentEncoding.empty()) out.set_header("Content-Encoding", reply.contentEncoding);
  });
  Listen();
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
  _server->stop();
  _listener.join();
}

void LoopbackHttpsServer::Listen() {
  _server->set_tcp_nodelay(true)
      .set_keep_alive_max_count(1000)
      .set_keep_alive_timeout(kKeptOpenSeconds)
      .set_payload_max_length(16 << 20);
  // The default options would let two runs share one port.
  _server->set_socket_options([](socket_t) {});
  _port = _server->bind_to_any_port("127.0.0.1");
  Require(_port > 0, "listen on the loopback address");

  // A stop that comes before the listener's loop would be missed. The loop begins by making its pool.
  const auto listening = std::make_shared<std::promise<void>>();
  const std::future<void> begun = listening->get_future();
  _server->new_task_queue = [listening] {
    listening->set_value();
    return new httplib::ThreadPool(kThreads);
  };
  _listener = std::thread([this] { _server->listen_after_bind(); });
  begun.wait();
}

std::string LoopbackHttpsServer::Domain() const { return fmt::format("{}:{}", kHost, _port); }

}  // namespace kesto
