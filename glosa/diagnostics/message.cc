/*
 * Builds a report's bytes from a template and its arguments, keeping track of which bytes came
 * from the system. FormatReportText walks the template, appending the literal text before each
 * conversion, then the formatted argument as system or ordinary text. Only literals and ordinary
 * texts are converted for UTF-8.
 */
#include "glosa/diagnostics/message.h"

#include "text/code_page_850.h"

namespace glosa {

void ReportText::AppendSystem(std::string_view bytes) {
  // Empty text leaves no zero-length span.
  if (bytes.empty()) return;
  SystemSpans.push_back({Bytes.size(), bytes.size()});
  Bytes += bytes;
}

void ReportText::Append(const ReportText& text) {
  // Spans move by the bytes already here, so this must precede the append: {3, 2} added after 10
  // bytes becomes {13, 2}.
  for (const TextSpan span : text.SystemSpans) {
    SystemSpans.push_back({Bytes.size() + span.Start, span.Length});
  }
  Bytes += text.Bytes;
}

namespace {

FormatArgument CellOf(const MessageArgument& argument, bool utf8, std::string& converted) {
  if (argument.IsNumber) return argument.Number;
  // The caller's string holds the converted text until FormatMessage has returned.
  if (utf8 && !argument.FromSystem) return converted = Cp850ToUtf8(argument.Text);
  return argument.Text;
}

}  // namespace

// Each conversion is formatted alone, so that the system's texts are known
// where they stand.
ReportText FormatReportText(std::string_view format, TextEncoding encoding,
                            std::initializer_list<MessageArgument> arguments) {
  const bool utf8 = encoding == TextEncoding::Utf8;
  ReportText report;
  const MessageArgument* argument = arguments.begin();
  std::size_t literal = 0;
  std::size_t position = 0;
  while (position < format.size()) {
    if (format[position++] != '%') continue;
    const std::string_view before = format.substr(literal, position - 1 - literal);
    report.Append(utf8 ? Cp850ToUtf8(before) : std::string(before));
    const std::size_t conversionStart = position - 1;
    ReadConversion(format, position);
    literal = position;
    // With no argument left, the conversion is dropped from the report, as literal already stands
    // past it.
    if (argument == arguments.end()) continue;
    std::string converted;
    const std::string cell =
        FormatMessage(format.substr(conversionStart, position - conversionStart),
                      {CellOf(*argument, utf8, converted)});
    if (argument->FromSystem) {
      report.AppendSystem(cell);
    } else {
      report.Append(cell);
    }
    ++argument;
  }
  const std::string_view rest = format.substr(literal);
  report.Append(utf8 ? Cp850ToUtf8(rest) : std::string(rest));
  return report;
}

}  // namespace glosa
