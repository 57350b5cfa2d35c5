#include "glosa/diagnostics/json_reports.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "glosa/diagnostics/messages.h"

namespace glosa {

namespace {

using Json = nlohmann::ordered_json;

std::string_view SeverityName(Severity level) {
  return level == Severity::Error ? "error" : "warning";
}

Json NumberOrNull(int32_t number) {
  return number > 0 ? Json(number) : Json(nullptr);
}

}  // namespace

void JsonReports::Add(const MessageKind& kind, std::optional<std::string_view> file,
                      SourcePlace place, std::string_view text) {
  Reports.push_back({kind.Level, kind.Id, file ? std::optional<std::string>(*file) : std::nullopt,
                     file ? place : SourcePlace{}, std::string(text)});
}

std::string JsonReports::Document() const {
  Json reports = Json::array();
  for (const Stored& report : Reports) {
    reports.push_back({{"severity", SeverityName(report.Level)},
                       {"id", report.Id},
                       {"file", report.File ? Json(*report.File) : Json(nullptr)},
                       {"line", NumberOrNull(report.Place.Line)},
                       {"column", NumberOrNull(report.Place.Column)},
                       {"text", report.Text}});
  }
  const Json document = {{"reports", std::move(reports)}};
  return document.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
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
