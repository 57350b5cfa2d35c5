/*
 * Checks how JSON-RPC content is sorted into requests, notifications and responses, which error
 * code each malformed message gets, and the exact bytes of written messages. ReadIncoming returns
 * a variant, so std::get also asserts the outcome: it throws if the other alternative is held.
 */
#include "lsp/protocol/json_rpc.h"

#include <gtest/gtest.h>

#include <string>

namespace lsp {
namespace {

TEST(JsonRpcTest, TellsRequestsNotificationsAndResponsesApart) {
  const auto request = std::get<Incoming>(
      ReadIncoming(R"({"jsonrpc":"2.0","id":"7","method":"m","params":{"a":1}})"));
  EXPECT_EQ(request.What, Incoming::Kind::Request);
  // The id stays a string and is not turned into the number 7.
  EXPECT_EQ(request.Id, "7");
  EXPECT_EQ(request.Params["a"], 1);
  const auto notification = std::get<Incoming>(ReadIncoming(R"({"jsonrpc":"2.0","method":"n"})"));
  EXPECT_EQ(notification.What, Incoming::Kind::Notification);
  // A null result still makes a response, since only the presence of the member is tested.
  const auto response =
      std::get<Incoming>(ReadIncoming(R"({"jsonrpc":"2.0","id":3,"result":null})"));
  EXPECT_EQ(response.What, Incoming::Kind::Response);
}

TEST(JsonRpcTest, RefusesWhatIsNoMessageWithTheProtocolsErrors) {
  // The 100000 nested arrays are well-formed JSON; they fail because the builder refuses to open a
  // container once 256 are open, which is reported as a parse error.
  const std::pair<std::string, int> cases[] = {
      {"{not json", error_code::ParseError},
      {std::string(100000, '[') + std::string(100000, ']'), error_code::ParseError},
      {"[]", error_code::InvalidRequest},
      {R"({"id":1,"method":"m"})", error_code::InvalidRequest},
      {R"({"jsonrpc":"1.0","id":1,"method":"m"})", error_code::InvalidRequest},
      {R"({"jsonrpc":"2.0","id":1,"method":5})", error_code::InvalidRequest},
      {R"({"jsonrpc":"2.0","id":[1],"method":"m"})", error_code::InvalidRequest},
      {R"({"jsonrpc":"2.0","id":1,"method":"m","params":3})", error_code::InvalidRequest},
      {R"({"jsonrpc":"2.0","id":1,"method":"m","params":"x"})", error_code::InvalidRequest},
      {R"({"jsonrpc":"2.0","id":1})", error_code::InvalidRequest},
  };
  for (const auto& [content, code] : cases) {
    const auto result = ReadIncoming(content);
    // Index 1 is the refusal, a pair of the id to answer with and the error.
    ASSERT_EQ(result.index(), 1u) << content;
    EXPECT_EQ(std::get<1>(result).second.Code, code) << content.substr(0, 40);
  }
  // The id is answered where it can be read.
  EXPECT_EQ(std::get<1>(ReadIncoming(R"({"jsonrpc":"2.0","id":9,"method":5})")).first, 9);
}

TEST(JsonRpcTest, WritesMessagesAsTheProtocolFramesThem) {
  // The length counts bytes: the content has 43 characters, but the e acute takes two bytes, which
  // makes 44.
  EXPECT_EQ(
      Framed(ResultMessage(1, {{"x", "\xC3\xA9"}})),
      "Content-Length: 44\r\n\r\n{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"x\":\"\xC3\xA9\"}}");
  // An id that could not be read is written as null, not left out.
  EXPECT_EQ(ErrorMessage(nullptr, {error_code::MethodNotFound, "no"}),
            R"({"jsonrpc":"2.0","id":null,"error":{"code":-32601,"message":"no"}})");
}

}  // namespace
}  // namespace lsp
