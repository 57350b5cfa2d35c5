// Times glosa-lsp as an editor waits for it, on generated help sources of
// 0.1, 1 and 5.7 MB opened as UTF-8: after each of a number of one-character
// changes, the time until the diagnostics of the new text are published;
// completion inside a reference and definition from one; the server's peak
// memory against the source's size. Beside them, a whole run of glosa
// --messages=json on the same source, what a server that compiles all again
// cannot go below.
//
//   lsp_bench [--changes N] [--sizes MB,MB,...]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bench/help_source_generator.h"
#include "lsp/host/fd_channel.h"
#include "lsp/protocol/json_rpc.h"
#include "lsp/protocol/message_reader.h"
#include "text/code_page_850.h"

// Handed to posix_spawn, so the server and glosa run with the benchmark's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

// A name for the document and nothing more: the benchmark puts no file there, and the server gets
// the text in didOpen.
constexpr const char* Uri = "file:///bench/BENCH.TXT";

// Sizes are in millions of bytes of code page 850 source. Changes must be at least 1, since it
// divides when places are picked and Spread needs a value; ParseOptions sees to that.
struct Options {
  int Changes = 200;
  std::vector<double> Sizes = {0.1, 1, 5.7};
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "lsp_bench: %s\n", message.c_str());
  std::exit(1);
}

// The clock is a steady one, so setting the system's time during a run does not bend a
// measurement.
double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The median and the 95th percentile.
std::pair<double, double> Spread(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // The index is the share of the count, rounded down and held to the last value. Of 11 values the
  // median is number 5 from 0 (5.5 cut) and the 95th percentile number 10 (10.45 cut). The list
  // must not be empty, or size() - 1 wraps around.
  const auto at = [&](double share) {
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(values.size())))];
  };
  return {at(0.5), at(0.95)};
}

// The server as its client sees it, over two pipes.
class Client {
 public:
  Client() {
    int toServer[2];
    int fromServer[2];
    if (pipe(toServer) != 0 || pipe(fromServer) != 0) Fail("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
    // The server must not keep the client's ends: with its own copy of the writing end open, it
    // would see no end of input when the client closes.
    posix_spawn_file_actions_addclose(&actions, toServer[1]);
    posix_spawn_file_actions_addclose(&actions, fromServer[0]);
    char* argv[] = {const_cast<char*>(GLOSA_LSP_BINARY), nullptr};
    if (posix_spawn(&Pid, argv[0], &actions, nullptr, argv, environ) != 0) Fail("no server");
    posix_spawn_file_actions_destroy(&actions);
    // The client gives up the server's ends in turn. If it kept fromServer[1], a server that died
    // would leave Next waiting instead of at the end of the output.
    close(toServer[0]);
    close(fromServer[1]);
    Input = toServer[1];
    Output = fromServer[0];
    Channel = std::make_unique<lsp::FdChannel>(Output, Input);
    Reader = std::make_unique<lsp::MessageReader>(*Channel, std::size_t{1} << 30);
  }
  // Input is closed before the wait, so that a server still reading meets the end of its input;
  // waiting first could block for good.
  ~Client() {
    close(Input);
    close(Output);
    waitpid(Pid, nullptr, 0);
  }

  void Send(const Json& message) {
    if (!Channel->Write(lsp::Framed(message.dump()))) Fail("the server is gone");
  }
  // Numbers run from 1, and the one returned is what Answer waits for.
  int Request(const std::string& method, Json params) {
    Send({{"jsonrpc", "2.0"}, {"id", ++LastId}, {"method", method}, {"params", std::move(params)}});
    return LastId;
  }
  void Notify(const std::string& method, Json params) {
    Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }
  // Reads until the answer of the request.
  Json Answer(int id) {
    // Messages passed over on the way are dropped, notifications included. Wait for answers in the
    // order they are due: one already read past cannot be had again, and the loop would block.
    for (;;) {
      const Json message = Next();
      if (message.contains("id") && message["id"] == id) return message;
    }
  }
  // Reads until the diagnostics of the version.
  Json DiagnosticsOf(int64_t version) {
    // Diagnostics of another version are dropped, so the time taken ends with those of the text
    // just sent. An answer has no method, and value() then gives the empty default instead of
    // throwing.
    for (;;) {
      const Json message = Next();
      if (message.value("method", "") == "textDocument/publishDiagnostics" &&
          message["params"]["version"] == version) {
        return message["params"]["diagnostics"];
      }
    }
  }
  // The server's peak resident memory, in bytes.
  double PeakBytes() const {
    // Linux gives the figure in kB: from "VmHWM:  2048 kB", strtod skips the 6 characters of the
    // label and the blanks, stops at the unit, and the result is 2048 * 1024 = 2097152. The
    // process must still be running, as the line is gone once it has exited, and the result is
    // then 0.
    std::ifstream status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) * 1024;
    }
    return 0;
  }

 private:
  // Takes the frame first, then its content. Content that is no JSON makes parse throw, which main
  // turns into a failure.
  Json Next() {
    const lsp::Frame frame = Reader->Next();
    if (frame.What != lsp::Frame::Kind::Message) Fail("the server's output ended");
    const std::optional<std::string> content = Reader->Content();
    if (!content) Fail("the server's output ended");
    return Json::parse(*content);
  }

  pid_t Pid = 0;
  // Both are named from the server's side: the client writes to Input and reads from Output.
  int Input = -1;
  int Output = -1;
  // Made once the pipes exist, hence the pointers. Reader is built on the channel and, declared
  // after it, is destroyed before it.
  std::unique_ptr<lsp::FdChannel> Channel;
  std::unique_ptr<lsp::MessageReader> Reader;
  int LastId = 0;
};

// UTF-16 units from a line's start: the generated text is all within the
// 16 bits, one unit a code point.
std::size_t UnitsBefore(std::string_view line, std::size_t bytes) {
  // Counts the bytes that do not continue a sequence, 10xxxxxx in binary. For "\xC3\xA9t" and 2
  // bytes the result is 1.
  return static_cast<std::size_t>(std::count_if(line.begin(),
                                                line.begin() + static_cast<long>(bytes),
                                                [](char c) { return (c & 0xC0) != 0x80; }));
}

// Both count from 0. Byte is an offset in the UTF-8 line, which At turns into the units the
// protocol wants.
struct Place {
  std::size_t Line = 0;
  std::size_t Byte = 0;
};

// Lines of wrapping text without references, where a letter can change
// without changing anything but a word; and the braces of references.
void FindPlaces(const std::vector<std::string>& lines, std::vector<Place>& letters,
                std::vector<Place>& braces) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == '.' || line[0] == ' ') continue;
    // A letter from a to z is one byte and one unit, so putting another in its place moves nothing
    // else in the line, and the places found stay right through all changes.
    if (line.find('{') == std::string::npos && line.size() > 10 && line[5] >= 'a' &&
        line[5] <= 'z') {
      letters.push_back({i, 5});
    }
    // Going on at + 2 steps over both halves of a doubled brace, which is not taken for a
    // reference. In "{{a {b}" the brace at 0 is passed over and the one at 4 recorded.
    for (std::size_t at = line.find('{'); at != std::string::npos; at = line.find('{', at + 2)) {
      if (at + 1 < line.size() && line[at + 1] != '{') braces.push_back({i, at});
    }
  }
}

// The offset after is in units past the brace: 1 puts the cursor right behind it, 2 one character
// into the reference.
Json At(const std::vector<std::string>& lines, const Place& place, std::size_t after) {
  return {
      {"textDocument", {{"uri", Uri}}},
      {"position",
       {{"line", place.Line}, {"character", UnitsBefore(lines[place.Line], place.Byte) + after}}}};
}

// A whole run of glosa --messages=json on the source, its output dropped.
double GlosaRun(const fs::path& directory) {
  std::vector<double> times;
  for (int run = 0; run < 11; ++run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts in the directory, so the bare name BENCH.TXT finds the source there.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(GLOSA_BINARY), const_cast<char*>("--no-wait"),
                    const_cast<char*>("--messages=json"), const_cast<char*>("BENCH.TXT"), nullptr};
    // Starting the process counts in the time, and so does its end, since waitpid returns once it
    // is gone.
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) != 0) Fail("no glosa");
    int status = 0;
    waitpid(child, &status, 0);
    times.push_back(Milliseconds(start));
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("glosa failed");
  }
  return Spread(times).first;
}

void MeasureSize(const Options& options, double megabytes) {
  char pattern[] = "/tmp/lsp-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("no working directory");
  const fs::path directory = pattern;
  std::ostringstream generated;
  const glosa::bench::GeneratedDocument document =
      glosa::bench::GenerateHelpSource(static_cast<int64_t>(megabytes * 1e6), generated);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // glosa reads it.
  std::ofstream(directory / "BENCH.TXT", std::ios::binary) << generated.str();
  const double glosa = GlosaRun(directory);
  fs::remove_all(directory);

  const std::string text = glosa::Cp850ToUtf8(generated.str());
  std::vector<std::string> lines;
  // The line end goes, and a CR before it. "ab\r\n" gives "ab" and then an empty line, because at
  // = 4 still equals the size; the server's line numbers match these indices.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at - (end > at && text[end - 1] == '\r' ? 1 : 0)));
    at = end + 1;
  }
  std::vector<Place> letters;
  std::vector<Place> braces;
  FindPlaces(lines, letters, braces);
  if (letters.empty() || braces.empty()) Fail("no place to change");

  Client client;
  client.Answer(
      client.Request("initialize", {{"processId", getpid()}, {"capabilities", Json::object()}}));
  client.Notify("initialized", Json::object());
  // Taken before the text is sent, so that the table can show what the document itself adds to the
  // peak.
  const double idle = client.PeakBytes();
  const Clock::time_point opened = Clock::now();
  client.Notify(
      "textDocument/didOpen",
      {{"textDocument", {{"uri", Uri}, {"languageId", "glosa"}, {"version", 1}, {"text", text}}}});
  client.DiagnosticsOf(1);
  const double open = Milliseconds(opened);

  std::vector<double> changes;
  for (int i = 0; i < options.Changes; ++i) {
    // Spreads the changes evenly over the document: with 1000 letters and 200 changes, every
    // fifth. With fewer letters than changes, places come up again.
    const Place& place = letters[static_cast<std::size_t>(i) * letters.size() / options.Changes];
    std::string& line = lines[place.Line];
    // Switching between x and y makes each change a real one even where a place comes up twice.
    // Changing lines keeps it equal to the server's text.
    line[place.Byte] = line[place.Byte] == 'x' ? 'y' : 'x';
    const Json start = At(lines, place, 0)["position"];
    const Json end = {{"line", place.Line},
                      {"character", start["character"].get<std::size_t>() + 1}};
    // didOpen was version 1, so the first change is 2.
    const int64_t version = i + 2;
    const Clock::time_point sent = Clock::now();
    client.Notify(
        "textDocument/didChange",
        {{"textDocument", {{"uri", Uri}, {"version", version}}},
         {"contentChanges",
          {{{"range", {{"start", start}, {"end", end}}}, {"text", line.substr(place.Byte, 1)}}}}});
    // The next change waits for this one's diagnostics, so no two changes overlap in the times.
    client.DiagnosticsOf(version);
    changes.push_back(Milliseconds(sent));
  }
  const auto timeRequests = [&](const char* method, std::size_t after) {
    std::vector<double> times;
    for (int i = 0; i < options.Changes; ++i) {
      const Place& place = braces[static_cast<std::size_t>(i) * braces.size() / options.Changes];
      const Clock::time_point sent = Clock::now();
      const Json answer = client.Answer(client.Request(method, At(lines, place, after)));
      times.push_back(Milliseconds(sent));
      // Checked after the time is taken, so the check does not count in it.
      if (answer.contains("error")) Fail(std::string(method) + ": " + answer.dump());
    }
    return Spread(times);
  };
  const auto [completion, completion95] = timeRequests("textDocument/completion", 1);
  const auto [definition, definition95] = timeRequests("textDocument/definition", 2);
  // Must come before the shutdown, while /proc still has the figure.
  const double peak = client.PeakBytes();
  client.Answer(client.Request("shutdown", nullptr));
  client.Notify("exit", nullptr);
  const auto [change, change95] = Spread(changes);
  const auto size = static_cast<double>(text.size());
  std::printf(
      "%6.2f MB %5d | %7.1f | %6.2f %6.2f | %6.2f %6.2f | %6.2f %6.2f | %5.1f MB %5.2fx %5.2fx | "
      "%6.1f\n",
      size / 1e6, document.Topics, open, change, change95, completion, completion95, definition,
      definition95, peak / 1e6, peak / size, (peak - idle) / size, glosa);
  // Shows each row as soon as it is measured, also when the output goes to a file or a pipe.
  std::fflush(stdout);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--changes" && i + 1 < argc) {
      // Text that is no number reads as 0 and becomes 1.
      options.Changes = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--sizes" && i + 1 < argc) {
      // A list given replaces the default sizes instead of adding to them: "0.5,2" measures just
      // those two.
      options.Sizes.clear();
      std::stringstream list(argv[++i]);
      for (std::string size; std::getline(list, size, ',');) {
        options.Sizes.push_back(std::strtod(size.c_str(), nullptr));
      }
    } else {
      Fail("unknown argument " + arg + " (options: --changes N, --sizes MB,MB,...)");
    }
  }
  return options;
}

void Measure(const Options& options) {
  std::printf(
      "glosa-lsp on generated sources opened as UTF-8: %d one-character changes, each timed from\n"
      "didChange to the diagnostics of its version; as many completions (after a reference's '{')\n"
      "and definitions (from a reference); median and 95th percentile, in ms. Peak RSS is the\n"
      "server's, then against the source's size, whole and less the idle server's. glosa ms: a\n"
      "whole run of glosa --messages=json on the same source, median of 11.\n\n",
      options.Changes);
  std::printf(
      "   source topics| open ms | change    p95 | complete  p95 | definition p95 |"
      "     peak RSS        | glosa ms\n");
  // Each size gets a server of its own, so one document's peak does not carry over to the next.
  for (const double megabytes : options.Sizes) MeasureSize(options, megabytes);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Measure(ParseOptions(argc, argv));
  } catch (const std::exception& error) {
    // A message of the server that is no JSON, a file that cannot be written.
    Fail(error.what());
  }
  return 0;
}
