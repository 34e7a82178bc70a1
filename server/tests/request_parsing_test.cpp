// Requests from their bytes: the limits, the framings, and the form fields of each body type.
#include <gmock/gmock.h>

#include "server/form_decoding.h"
#include "server/http_wire.h"

namespace bv::server {
namespace {

HttpLimits limits_of(std::size_t body, std::size_t headers = 1024) {
  HttpLimits limits;
  limits.max_body_bytes = body;
  limits.max_header_bytes = headers;
  return limits;
}

// Frames the chunks as a chunked request. `head` must end after a complete header line, without
// the blank line, since the last header and the blank line are added here.
std::string chunked(const std::string& head, const std::vector<std::string>& chunks) {
  std::string wire = head + "Transfer-Encoding: chunked\r\n\r\n";
  for (const auto& chunk : chunks) {
    char size[16];
    // Chunk sizes are written in hexadecimal: 60 bytes are announced as "3c", 41 as "29".
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    wire += size + chunk + "\r\n";
  }
  // A chunk of size zero ends the body, and the blank line after it closes an empty trailer.
  return wire + "0\r\n\r\n";
}

// With a limit of 100, chunks of 60 and 40 pass while 60 and 41 give 413, so the limit holds for
// the sum and not for each chunk. The huge chunk comes without its data: the announced size alone
// must be enough to refuse it.
TEST(RequestParsingTest, BodiesOverTheLimitAreRefusedHoweverFramed) {
  const std::string head = "POST /p?x=1 HTTP/1.1\r\nHost: h\r\n";
  const struct {
    std::string what, wire;
    int status;  // 0: accepted
  } cases[] = {
      {"length at the limit", head + "Content-Length: 100\r\n\r\n" + std::string(100, 'a'), 0},
      {"length over the limit", head + "Content-Length: 101\r\n\r\n" + std::string(101, 'a'), 413},
      {"chunks up to the limit", chunked(head, {std::string(60, 'a'), std::string(40, 'b')}), 0},
      {"chunks past the limit", chunked(head, {std::string(60, 'a'), std::string(41, 'b')}), 413},
      {"one huge chunk announced", head + "Transfer-Encoding: chunked\r\n\r\nffffffff\r\n", 413},
      {"headers over their limit", head + "X: " + std::string(2000, 'h') + "\r\n\r\n", 431},
      {"not HTTP", "hello\r\n\r\n", 400},
      {"a bad chunk size", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
  };
  for (const auto& c : cases) {
    auto parsed = parse_request(c.wire, limits_of(100));
    // The error's status is read only when there is no value; an accepted request counts as 0.
    EXPECT_EQ(parsed.value ? 0 : parsed.error.status, c.status) << c.what;
  }
  // The chunks are joined without their framing, and the target is split at the question mark into
  // path and query.
  auto whole = parse_request(chunked(head, {"ab", "cd"}), limits_of(100));
  ASSERT_TRUE(whole.value);
  EXPECT_EQ(whole.value->body, "abcd");
  EXPECT_EQ(whole.value->path, "/p");
  EXPECT_EQ(whole.value->query, "x=1");
}

TEST(RequestParsingTest, FormsAreDecodedFromTheQueryAndEitherBodyType) {
  // Query and body fields end up in one set. A plus sign becomes a space, PAR is kept with an
  // empty value, and "%zz", not being valid hexadecimal, stays as written. The charset after the
  // content type does not get in the way.
  auto url = decode_form("a=1", "application/x-www-form-urlencoded; charset=utf-8",
                         "NAME=J%C3%B6rg+B&PAR=&hash=%zz", 128);
  ASSERT_TRUE(url.value);
  EXPECT_EQ(*url.value,
            (Fields{{"a", "1"}, {"NAME", "J\xC3\xB6rg B"}, {"PAR", ""}, {"hash", "%zz"}}));

  // Covers a quoted boundary, a header name in lower case and a part with an extra header. The
  // line break inside "a\r\nb" belongs to the value; only the one before the boundary is dropped.
  std::string multipart =
      "--xyz\r\nContent-Disposition: form-data; name=\"CMD\"\r\n\r\nGetMaxPots\r\n"
      "--xyz\r\ncontent-disposition: form-data; name=\"NAME\"\r\nContent-Type: text/plain\r\n\r\n"
      "a\r\nb\r\n--xyz--\r\n";
  auto parts = decode_form("", "multipart/form-data; boundary=\"xyz\"", multipart, 128);
  ASSERT_TRUE(parts.value);
  EXPECT_EQ(*parts.value, (Fields{{"CMD", "GetMaxPots"}, {"NAME", "a\r\nb"}}));

  EXPECT_TRUE(decode_form("", "text/plain", "CMD=x", 128).value->empty()) << "no form, no fields";
}

// The field limit is 8 bytes, so a name or value of 9 gives 413; repeated fields and broken
// multipart give 400. A name given once in the query and once in the body counts as repeated.
TEST(RequestParsingTest, BadFormsRefuseTheWholeRequest) {
  const struct {
    std::string what, query, type, body;
    int status;
  } cases[] = {
      {"repeated in the body", "", "application/x-www-form-urlencoded", "a=1&a=2", 400},
      {"repeated across query and body", "a=1", "application/x-www-form-urlencoded", "a=2", 400},
      {"value too long", "", "application/x-www-form-urlencoded", "a=" + std::string(9, 'v'), 413},
      {"name too long", std::string(9, 'n') + "=1", "", "", 413},
      {"multipart without boundary", "", "multipart/form-data", "--x\r\n", 400},
      {"multipart cut short", "", "multipart/form-data; boundary=x",
       "--x\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvalue", 400},
      {"multipart part without a name", "", "multipart/form-data; boundary=x",
       "--x\r\nContent-Type: text/plain\r\n\r\nv\r\n--x--", 400},
  };
  for (const auto& c : cases) {
    auto form = decode_form(c.query, c.type, c.body, 8);
    // Stops at the first form that is accepted, as there would be no error to look at.
    ASSERT_FALSE(form.value) << c.what;
    EXPECT_EQ(form.error.status, c.status) << c.what;
    EXPECT_THAT(form.error.body, ::testing::StartsWith("ERROR")) << c.what;
  }
}

}  // namespace
}  // namespace bv::server
