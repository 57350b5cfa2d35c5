#ifndef GLOSA_DIAGNOSTICS_JSON_REPORTS_H
#define GLOSA_DIAGNOSTICS_JSON_REPORTS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/message.h"
#include "glosa/diagnostics/source_place.h"

namespace glosa {

// The reports of a run, kept for the one JSON document that tells them all
// at its end:
//   {"reports": [{"severity": "error" | "warning", "id": ..., "file": ... | null,
//                 "line": ... | null, "column": ... | null, "text": ...}, ...]}
class JsonReports {
 public:
  // The text in UTF-8; the file's name as the system has it.
  void Add(const MessageKind& kind, std::optional<std::string_view> file, SourcePlace place,
           std::string_view text);
  std::size_t Count() const { return Reports.size(); }
  // The document on one line, with its line end. Bytes that are no UTF-8,
  // which a file's name may hold, stand as U+FFFD.
  std::string Document() const;
  // The document of one report made without the heap, for a run that ran
  // out of it; the text is cut to fit the buffer, which must hold 256
  // bytes at least.
  static std::string_view RuntimeFailureDocument(std::string_view text, char* buffer,
                                                 std::size_t size);

 private:
  struct Stored {
    Severity Level;
    std::string_view Id;
    std::optional<std::string> File;
    SourcePlace Place;
    std::string Text;
  };

  std::vector<Stored> Reports;
};

}  // namespace glosa

#endif
