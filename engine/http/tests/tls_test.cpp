/*
 * Runs HttpClient against an HTTPS server whose certificate is made afresh by the openssl command
 * for each test. The client must refuse it by default, accept it once it is given as the CA file,
 * and still refuse it under another host name.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/http/http_client.h"
#include "engine/http/tests/local_server.h"
#include "engine/testing/testing.h"

namespace bv {
namespace {

using testing::poll_until_done;

// An HTTPS server whose certificate (for 127.0.0.1 only) no system CA has signed.
class TlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cert_ = dir_.path() / "cert.pem";
    auto key = dir_.path() / "key.pem";
    // Self-signed, so cert.pem can also serve as the CA file. The address goes into
    // subjectAltName, where an IP host is looked up, and -nodes leaves the key without a
    // passphrase.
    std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
        "-nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout " +
        key.string() + " -out " + cert_.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Built here rather than as a plain member, because the certificate files must exist first.
    server_ = std::make_unique<testing::LocalServer>(
        std::make_unique<httplib::SSLServer>(cert_.c_str(), key.c_str()));
    server_->routes().Post("/pots", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("OK,1,2,3,4,0,", "text/plain");
    });
    server_->start();
  }

  std::string post(HttpClient& client, const std::string& url) {
    auto req = client.post_form(url, {{"cmd", "GetMaxPots"}});
    EXPECT_TRUE(poll_until_done(client, *req));
    // Exactly one of error and text is filled, so the string returned below is unambiguous.
    EXPECT_EQ(req->error.empty(), !req->text.empty());
    return req->error.empty() ? req->text : req->error;
  }

  // Declared first and so destroyed last: the certificate's folder outlives the server.
  bv::testing::TempDir dir_;
  std::filesystem::path cert_;
  std::unique_ptr<testing::LocalServer> server_;
};

TEST_F(TlsTest, UntrustedCertificateIsRefused) {
  HttpClient client;
  EXPECT_NE(post(client, server_->url("/pots", "https")).find("certificate"), std::string::npos);
}

TEST_F(TlsTest, TrustedCertificateForTheRightHostIsAccepted) {
  HttpClient client;
  client.set_ca_file(cert_);
  EXPECT_EQ(post(client, server_->url("/pots", "https")), "OK,1,2,3,4,0,");
  // The same server and trusted certificate, but "localhost" is not a name the certificate
  // carries, so the error mentions that host.
  EXPECT_NE(post(client, server_->url("/pots", "https", "localhost")).find("localhost"),
            std::string::npos);
}

}  // namespace
}  // namespace bv
