#include "glosa/diagnostics/json_reports.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "glosa/diagnostics/messages.h"

namespace glosa {

namespace {

std::string_view SeverityName(Severity level) {
  return level == Severity::Error ? "error" : "warning";
}

// A string as JSON has it. Only strings are made JSON values: arrays and
// objects of the library take memory to be destroyed, which a run that ran
// out of it cannot give.
std::string Quoted(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberOrNull(int32_t number) {
  return number > 0 ? std::to_string(number) : "null";
}

}  // namespace

void JsonReports::Add(const MessageKind& kind, std::optional<std::string_view> file,
                      SourcePlace place, std::string_view text) {
  Reports.push_back({kind.Level, kind.Id, file ? std::optional<std::string>(*file) : std::nullopt,
                     file ? place : SourcePlace{}, std::string(text)});
}

std::string JsonReports::Document() const {
  std::string document = "{\"reports\":[";
  for (const Stored& report : Reports) {
    if (&report != &Reports.front()) document += ',';
    document += "{\"severity\":" + Quoted(SeverityName(report.Level)) +
                ",\"id\":" + Quoted(report.Id) +
                ",\"file\":" + (report.File ? Quoted(*report.File) : "null") +
                ",\"line\":" + NumberOrNull(report.Place.Line) +
                ",\"column\":" + NumberOrNull(report.Place.Column) +
                ",\"text\":" + Quoted(report.Text) + "}";
  }
  return document + "]}\n";
}

// The text is ASCII: the runtime's report, with the name of a place in the
// program.
std::string_view JsonReports::RuntimeFailureDocument(std::string_view text, char* buffer,
                                                     std::size_t size) {
  const int length = std::snprintf(
      buffer, size,
      "{\"reports\":[{\"severity\":\"error\",\"id\":\"%.*s\",\"file\":null,\"line\":null,"
      "\"column\":null,\"text\":\"%.*s\"}]}\n",
      static_cast<int>(messages::RuntimeFailure.Id.size()), messages::RuntimeFailure.Id.data(),
      static_cast<int>(std::min<std::size_t>(text.size(), size / 2)), text.data());
  return std::string_view(buffer,
                          std::min<std::size_t>(static_cast<std::size_t>(length), size - 1));
}

}  // namespace glosa
