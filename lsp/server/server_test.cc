/*
 * Drives the language server over an in-memory channel and checks what it writes back. A test
 * queues framed JSON-RPC messages in a Session and keeps the ids of its requests; Run hands the
 * whole input to a new Server and splits the output into messages again; the answers are then
 * looked up by id. So the order is queue, Run, look up, with any change to Options made before
 * Run. Edits that come back from renames and code actions are applied to the source text and
 * compiled with glosa, so that tests compare help files as well as JSON.
 */
#include "lsp/server/server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"
#include "lsp/host/memory_channel.h"
#include "lsp/protocol/json_rpc.h"

namespace lsp {
namespace {

// Applied looks edits up under this same URI, so a document opened under another one would need
// its own lookup.
constexpr const char* Uri = "file:///help/demo.txt";

// Messages for the server, all given before it starts: it answers them in
// order until the input ends.
class Session {
 public:
  // The initialize request takes id 1, so the first request a test makes itself gets id 2.
  explicit Session(Json capabilities = Json::object()) {
    Request("initialize", {{"capabilities", std::move(capabilities)}});
    Notify("initialized", Json::object());
  }
  // Gives back the id to pass to Answer after Run. Nothing is sent yet: the message only joins the
  // input.
  int Request(const std::string& method, Json params) {
    Input += Framed(Json{
        {"jsonrpc", "2.0"}, {"id", ++LastId}, {"method", method}, {"params", std::move(params)}}
                        .dump());
    return LastId;
  }
  // Without an id there is no answer to look up; a test sees the effect in later answers or in the
  // published diagnostics.
  void Notify(const std::string& method, Json params) {
    Input +=
        Framed(Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}.dump());
  }
  // Takes bytes as they are: the caller frames them, and no id is used up.
  void Raw(const std::string& bytes) { Input += bytes; }
  // The text opens as version 1, so the changes in the tests count from 2.
  void Open(const std::string& text) {
    Notify("textDocument/didOpen",
           {{"textDocument",
             {{"uri", Uri}, {"languageId", "glosa"}, {"version", 1}, {"text", text}}}});
  }
  // Line and character count from 0. Members of more, such as newName for a rename, stay beside
  // the two set here; a textDocument or position in it would be overwritten.
  int At(const std::string& method, std::size_t line, std::size_t character,
         Json more = Json::object()) {
    more["textDocument"] = {{"uri", Uri}};
    more["position"] = {{"line", line}, {"character", character}};
    return Request(method, std::move(more));
  }
  // Shutdown has to come before exit for the exit code to be 0. A test that puts a request between
  // the two queues them itself.
  void End() {
    Request("shutdown", nullptr);
    Notify("exit", nullptr);
  }

  // Runs the server on all of it; its messages, in order.
  std::vector<Json> Run() {
    MemoryChannel channel(Input, 1000);
    ExitCode = Server(channel, Options).Run();
    std::vector<Json> messages;
    std::string output = channel.Output();
    while (!output.empty()) {
      // The 4 steps over the blank line that ends the header, so body is where the JSON starts.
      const std::size_t body = output.find("\r\n\r\n") + 4;
      // "Content-Length: " has 16 characters, and 4 more are the two line ends, so body - 20
      // digits are left. With "Content-Length: 38" the blank line is found at 18, body is 22, and
      // 2 digits are read. This needs Content-Length to be the first header.
      const std::size_t length = std::stoul(output.substr(16, body - 20));
      messages.push_back(Json::parse(output.substr(body, length)));
      output.erase(0, body + length);
    }
    // Answer and LastDiagnostics read this copy, so before Run they find nothing.
    Messages = messages;
    return messages;
  }
  const Json& Answer(int id) const {
    // The contains test must come first, as a const Json may not be indexed by a key it lacks. A
    // refusal with a null id matches no number and is passed over.
    for (const Json& message : Messages) {
      if (message.contains("id") && message["id"] == id) return message;
    }
    // Static, so that the reference handed back outlives the call. A null Json means that no
    // message bore the id.
    static const Json none;
    return none;
  }
  // The diagnostics last published for the document.
  Json LastDiagnostics() const {
    // Stays null when nothing was published. The URI is not looked at, which is enough while a
    // session opens one document.
    Json last;
    for (const Json& message : Messages) {
      // Answers carry no method; the empty default lets them fall through instead of throwing.
      if (message.value("method", "") == "textDocument/publishDiagnostics")
        last = message["params"];
    }
    return last;
  }

  // Run gives 0 or 1, so -1 shows that the server has not run yet.
  int ExitCode = -1;
  // Read when Run makes the server. Left alone, the words are French, which tests that look for
  // "ligne 4" or "Couper la ligne" count on.
  ServerOptions Options;

 private:
  std::string Input;
  int LastId = 0;
  std::vector<Json> Messages;
};

// 0 stands for an answer without an error, and for the null Json of a missing answer, so a
// comparison with an expected code fails in both cases.
int ErrorCode(const Json& answer) {
  return answer.contains("error") ? answer["error"]["code"].get<int>() : 0;
}

// The text after the edits of a workspace edit, in UTF-16 positions.
std::string Applied(std::string text, const Json& edit) {
  std::vector<Json> edits = edit["changes"][Uri];
  // From the end, so that each edit finds its place as it was.
  std::sort(edits.begin(), edits.end(), [](const Json& a, const Json& b) {
    // Line first, then character: an edit at 4:9 is made before one at 1:22, and that one before
    // one at 1:5.
    const auto key = [](const Json& e) {
      return std::pair(e["range"]["start"]["line"].get<int>(),
                       e["range"]["start"]["character"].get<int>());
    };
    return key(a) > key(b);
  });
  for (const Json& change : edits) {
    // Built anew for each edit, since the edit before changed the text and with it the offsets.
    const TextDocument document(text, 1);
    const auto offset = [&](const Json& p) {
      // The result is dereferenced unchecked, so both ends of an edit must lie within the text.
      return *document.OffsetOf({p["line"].get<std::size_t>(), p["character"].get<std::size_t>()},
                                PositionEncoding::Utf16);
    };
    const std::size_t start = offset(change["range"]["start"]);
    text.replace(start, offset(change["range"]["end"]) - start,
                 change["newText"].get<std::string>());
  }
  return text;
}

struct Compiled {
  std::string Help;
  std::string Unit;
  std::string Reports;
};

// The exit code of glosa is dropped; a source that fails to compile shows in Reports, the JSON
// that --messages=json prints.
Compiled Compile(const std::string& text) {
  glosa::MemoryHost host;
  host.AddFile("demo.txt", text);
  glosa::RunGlosa(host, {"--no-wait", "--messages=json", "demo.txt"});
  return {host.FileContents("demo.hlp"), host.FileContents("demo.pas"), host.Output()};
}

TEST(ServerTest, AnswersByTheProtocolsRulesAndGoesOn) {
  // A request before initialize.
  MemoryChannel early(
      Framed(R"({"jsonrpc":"2.0","id":1,"method":"textDocument/hover","params":{}})") +
      Framed(R"({"jsonrpc":"2.0","method":"exit"})"));
  // Exit without a shutdown before it gives 1, even though the early request was answered.
  EXPECT_EQ(Server(early, {}).Run(), 1);
  // The code the protocol sets for a request that comes before initialize.
  EXPECT_NE(early.Output().find("-32002"), std::string::npos);

  Session s;
  // The body of 1000 blanks goes over this, while the session's real messages stay under it.
  s.Options.MaxMessage = 500;
  s.Raw(Framed("{this is no JSON"));
  s.Raw(Framed(std::string(1000, ' ')));
  const int unknown = s.Request("textDocument/unknown", Json::object());
  const int again = s.Request("initialize", {{"capabilities", Json::object()}});
  // Asked before the document is opened, so the order of these two lines matters.
  const int notOpen = s.At("textDocument/hover", 0, 0);
  s.Open(".topic A\n{A}\n");
  const int past = s.At("textDocument/definition", 9, 0);
  const int wrongType = s.Request("textDocument/hover", {{"textDocument", {{"uri", 5}}}});
  // Character 1 of "{A}" is the name; its definition is the A after ".topic ", at 0:7.
  const int works = s.At("textDocument/definition", 1, 1);
  const int shutdown = s.Request("shutdown", nullptr);
  // Queued between shutdown and exit, where the server still answers but refuses requests.
  const int afterShutdown = s.At("textDocument/definition", 1, 1);
  s.Notify("exit", nullptr);
  const std::vector<Json> messages = s.Run();
  EXPECT_EQ(s.ExitCode, 0);
  // The reader refuses what is no message as it comes, among the answers.
  const auto refused = [&](int code) {
    // The null id is what sets these apart: the second initialize and the request after shutdown
    // are InvalidRequest too, but answer to their own ids. The code is compared first, so that
    // only error answers are asked for their id.
    return std::count_if(messages.begin(), messages.end(),
                         [&](const Json& m) { return ErrorCode(m) == code && m["id"].is_null(); });
  };
  EXPECT_EQ(refused(error_code::ParseError), 1);
  EXPECT_EQ(refused(error_code::InvalidRequest), 1);
  EXPECT_EQ(ErrorCode(s.Answer(unknown)), error_code::MethodNotFound);
  EXPECT_EQ(ErrorCode(s.Answer(again)), error_code::InvalidRequest);
  EXPECT_EQ(ErrorCode(s.Answer(notOpen)), error_code::InvalidParams);
  EXPECT_EQ(ErrorCode(s.Answer(past)), error_code::InvalidParams);
  EXPECT_EQ(ErrorCode(s.Answer(wrongType)), error_code::InvalidParams);
  EXPECT_EQ(s.Answer(works)["result"]["range"]["start"], (Json{{"line", 0}, {"character", 7}}));
  EXPECT_TRUE(s.Answer(shutdown)["result"].is_null());
  EXPECT_EQ(ErrorCode(s.Answer(afterShutdown)), error_code::InvalidRequest);
}

TEST(ServerTest, FollowsFullAndIncrementalChangesInEitherUnit) {
  for (const bool utf8 : {false, true}) {
    Session s(utf8 ? Json{{"general", {{"positionEncodings", {"utf-8", "utf-16"}}}}}
                   : Json::object());
    // "été" takes 3 UTF-16 units and 5 bytes: the reference's place differs.
    s.Open(".topic A\n\xC3\xA9t\xC3\xA9 {B}\n");
    const std::size_t brace = utf8 ? 6 : 4;
    s.Notify("textDocument/didChange", {{"textDocument", {{"uri", Uri}, {"version", 2}}},
                                        {"contentChanges",
                                         {{{"range",
                                            {{"start", {{"line", 1}, {"character", brace + 1}}},
                                             {"end", {{"line", 1}, {"character", brace + 2}}}}},
                                           {"text", "A"}}}}});
    const int definition = s.At("textDocument/definition", 1, brace + 1);
    // A change without a range replaces the whole text.
    s.Notify("textDocument/didChange", {{"textDocument", {{"uri", Uri}, {"version", 3}}},
                                        {"contentChanges", {{{"text", ".topic A\n{Nowhere}\n"}}}}});
    s.Request("textDocument/documentSymbol", {{"textDocument", {{"uri", Uri}}}});
    s.End();
    s.Run();
    // The id of the request that the constructor queued.
    const int init = 1;
    EXPECT_EQ(s.Answer(init)["result"]["capabilities"]["positionEncoding"],
              utf8 ? "utf-8" : "utf-16");
    EXPECT_EQ(s.Answer(definition)["result"]["range"]["start"]["line"], 0) << utf8;
    const Json last = s.LastDiagnostics();
    // The newest version, with its one unresolved name, must be the last published.
    EXPECT_EQ(last["version"], 3);
    ASSERT_EQ(last["diagnostics"].size(), 1u);
    EXPECT_EQ(last["diagnostics"][0]["code"], "unresolved-reference");
  }
}

// A rename gives the same help file, and a unit whose only other line is
// the renamed constant's.
TEST(ServerTest, RenamesANameEverywhereKeepingEveryShownText) {
  // Keys is referred to bare, with a shown text of its own in lower case, and from another topic.
  // A bare {Keys} shows its name, so the rename has to turn it into {Keys:Shortcuts} to leave the
  // help file as it was.
  const std::string text =
      ".topic Keys, Other\n"
      "See {Keys}, {the keys:keys} and {Other}.\n"
      "\n"
      ".topic Index\n"
      "Back to {Keys}.\n";
  Session s;
  s.Open(text);
  // 4:10 is the e of Keys in the last line, so the rename starts from a reference, not from the
  // header.
  const int rename = s.At("textDocument/rename", 4, 10, {{"newName", "Shortcuts"}});
  // 1:16 is the blank within "the keys", the shown text. The range that comes back starts at 22,
  // on the name after the colon, and the placeholder has the header's spelling, Keys, where the
  // reference writes keys.
  const int prepare = s.At("textDocument/prepareRename", 1, 16);
  const int notAName = s.At("textDocument/rename", 4, 10, {{"newName", "two words"}});
  const int taken = s.At("textDocument/rename", 4, 10, {{"newName", "INDEX"}});
  // 1:1 is inside the plain word "See".
  const int nothing = s.At("textDocument/rename", 1, 1, {{"newName", "X"}});
  s.End();
  s.Run();
  const std::string renamed = Applied(text, s.Answer(rename)["result"]);
  EXPECT_EQ(renamed,
            ".topic Shortcuts, Other\n"
            "See {Keys:Shortcuts}, {the keys:Shortcuts} and {Other}.\n"
            "\n"
            ".topic Index\n"
            "Back to {Keys:Shortcuts}.\n");
  const Compiled before = Compile(text);
  const Compiled after = Compile(renamed);
  EXPECT_EQ(after.Help, before.Help);
  std::string unit = before.Unit;
  // "hcKeys" and five blanks make 11 characters, as many as "hcShortcuts", so what follows in the
  // line keeps its column.
  unit.replace(unit.find("hcKeys     "), 11, "hcShortcuts");
  // The constants stand in the order of their names.
  EXPECT_NE(after.Unit, unit);
  std::vector<std::string> beforeLines;
  std::vector<std::string> afterLines;
  // Cuts at line feeds; whatever follows the last one is left out, here and for the other unit
  // below.
  for (std::size_t at = 0, next; (next = unit.find('\n', at)) != std::string::npos; at = next + 1) {
    beforeLines.push_back(unit.substr(at, next - at));
  }
  for (std::size_t at = 0, next; (next = after.Unit.find('\n', at)) != std::string::npos;
       at = next + 1) {
    afterLines.push_back(after.Unit.substr(at, next - at));
  }
  // Sorted, both lists hold the same lines whatever order the constants stand in: Keys comes
  // before Other, Shortcuts after it.
  std::sort(beforeLines.begin(), beforeLines.end());
  std::sort(afterLines.begin(), afterLines.end());
  EXPECT_EQ(afterLines, beforeLines);
  EXPECT_EQ(s.Answer(prepare)["result"]["placeholder"], "Keys");
  EXPECT_EQ(s.Answer(prepare)["result"]["range"]["start"], (Json{{"line", 1}, {"character", 22}}));
  EXPECT_EQ(ErrorCode(s.Answer(notAName)), error_code::RequestFailed);
  EXPECT_NE(s.Answer(taken)["error"]["message"].get<std::string>().find("ligne 4"),
            std::string::npos);
  EXPECT_EQ(ErrorCode(s.Answer(nothing)), error_code::RequestFailed);
}

// A name of one other character may touch words that a new name would
// join: blanks keep it a token of its own.
TEST(ServerTest, RenamesANameOfOneCharacterBetweenWords) {
  const std::string text = ".topic!B\n{!}\n";
  Session s;
  s.Open(text);
  // Character 6 is the "!" right after ".topic". Put in without blanks, the name would give
  // ".topicBangB", one word.
  const int rename = s.At("textDocument/rename", 0, 6, {{"newName", "Bang"}});
  s.End();
  s.Run();
  const std::string renamed = Applied(text, s.Answer(rename)["result"]);
  EXPECT_EQ(renamed, ".topic Bang B\n{!:Bang}\n");
  EXPECT_EQ(Compile(renamed).Help, Compile(text).Help);
}

TEST(ServerTest, RefusesARenameThatWouldMakeALineTooLongOrOnASourceWithAnError) {
  // The second line has 247 + 4 = 251 characters and fits. With {K:Longer} in place of {K} it
  // would have 247 + 11 = 258, over the 253 allowed.
  const std::string full = ".topic K\n" + std::string(247, 'x') + " {K}\n";
  Session s;
  s.Open(full);
  const int tooLong = s.At("textDocument/rename", 0, 7, {{"newName", "Longer"}});
  // The reference on the last line is not closed, so the source has an error. The rename is
  // refused although K itself is in order.
  s.Notify("textDocument/didChange",
           {{"textDocument", {{"uri", Uri}, {"version", 2}}},
            {"contentChanges", {{{"text", ".topic K\n{K}\n{broken\n"}}}}});
  const int broken = s.At("textDocument/rename", 0, 7, {{"newName", "L"}});
  s.End();
  s.Run();
  EXPECT_NE(
      s.Answer(tooLong)["error"]["message"].get<std::string>().find("ligne 2 aurait plus de 253"),
      std::string::npos);
  EXPECT_EQ(ErrorCode(s.Answer(broken)), error_code::RequestFailed);
}

// The fixes of the code actions, applied: the topic that was missing, a
// line split so that the help file is the same as if it had fitted.
TEST(ServerTest, CodeActionsCreateTheTopicAndSplitTheLine) {
  std::string words;
  // Each round adds 23 or 24 characters, so 13 rounds give 302, and "end" makes a line of 305,
  // well over 253.
  for (int i = 0; words.size() < 300; ++i)
    words += "word" + std::to_string(i) + " {a link:Missing} ";
  words += "end";
  const std::string text = ".topic A\r\n" + words + "\r\n.topic B\r\n{Missing}";
  Session s;
  s.Open(text);
  // Ends after the 9 characters of the last "{Missing}", so it spans the whole source.
  const Json everywhere = {{"start", {{"line", 0}, {"character", 0}}},
                           {"end", {{"line", 3}, {"character", 9}}}};
  const int actions =
      s.Request("textDocument/codeAction", {{"textDocument", {{"uri", Uri}}},
                                            {"range", everywhere},
                                            {"context", {{"diagnostics", Json::array()}}}});
  s.End();
  s.Run();
  const Json& found = s.Answer(actions)["result"];
  // Fourteen references lead to Missing, but creating it is offered once.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]["title"], "Couper la ligne");
  const std::string split = Applied(text, found[0]["edit"]);
  // The line that fitted gives the help file the split one gives.
  const Compiled compiled = Compile(split);
  EXPECT_EQ(compiled.Reports.find("error"), std::string::npos) << compiled.Reports;
  EXPECT_EQ(found[1]["title"],
            "Cr\xC3\xA9"
            "er le topic \xC2\xABMissing\xC2\xBB");
  const std::string created = Applied(text, found[1]["edit"]);
  // The source ends without a line end, so the edit brings one, and a blank line, before the new
  // header.
  EXPECT_TRUE(created.ends_with("{Missing}\r\n\r\n.topic Missing\r\n"));
  // The split was worked out for the text without the new topic. Its positions still hold because
  // that topic is added at the end, below the split line.
  EXPECT_EQ(Compile(Applied(created, found[0]["edit"])).Reports, "{\"reports\":[]}\n");
}

// What a change brings is published for its version; a burst of changes
// ends with the diagnostics of the last.
TEST(ServerTest, PublishesTheDiagnosticsOfTheLastChange) {
  Session s;
  s.Open(".topic A\n");
  // Each version refers to a missing topic of its own, N2 to N40, so the message tells which text
  // a diagnostic came from.
  for (int version = 2; version <= 40; ++version) {
    s.Notify("textDocument/didChange",
             {{"textDocument", {{"uri", Uri}, {"version", version}}},
              {"contentChanges", {{{"text", ".topic A\n{N" + std::to_string(version) + "}\n"}}}}});
  }
  s.At("textDocument/hover", 0, 0);
  s.Notify("textDocument/didClose", {{"textDocument", {{"uri", Uri}}}});
  s.End();
  const std::vector<Json> messages = s.Run();
  Json lastWithText;
  for (const Json& message : messages) {
    // Closing publishes once more, without a version; asking for one keeps the last result that
    // came from a text.
    if (message.value("method", "") == "textDocument/publishDiagnostics" &&
        message["params"].contains("version")) {
      lastWithText = message["params"];
    }
  }
  EXPECT_EQ(lastWithText["version"], 40);
  EXPECT_NE(lastWithText["diagnostics"][0]["message"].get<std::string>().find("N40"),
            std::string::npos);
  // After the close the list must be empty, or the client would go on showing the old reports.
  EXPECT_TRUE(s.LastDiagnostics()["diagnostics"].empty());
}

}  // namespace
}  // namespace lsp
