#include "glosaview/json/json_writer.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "text/code_page_850.h"

namespace glosaview {

namespace {

using json = nlohmann::ordered_json;

// The document is written a piece at a time, each as nlohmann-json would
// write it inside the whole: a file of many small records must not become
// a tree many times its size.
constexpr int Indent = 2;

std::string Padding(int depth) {
  return std::string(static_cast<std::size_t>(depth * Indent), ' ');
}

// A value at its depth of the document. File names are the user's bytes
// and need not be UTF-8.
void WriteValue(std::ostream& out, const json& value, int depth) {
  const std::string text = value.dump(Indent, ' ', false, json::error_handler_t::replace);
  const std::string padding = Padding(depth);
  for (char c : text) {
    out << c;
    if (c == '\n') out << padding;
  }
}

// "[", each element on its own lines, "]"; "[]" for none.
template <typename Element>
void WriteArray(std::ostream& out, std::size_t count, int depth, Element element) {
  if (count == 0) {
    out << "[]";
    return;
  }
  out << "[";
  for (std::size_t i = 0; i < count; ++i) {
    out << (i == 0 ? "\n" : ",\n") << Padding(depth + 1);
    element(i);
  }
  out << "\n" << Padding(depth) << "]";
}

// Members, each a name and what writes its value.
template <typename... Members>
void WriteObject(std::ostream& out, int depth, const Members&... members) {
  out << "{";
  bool first = true;
  const auto member = [&](const auto& named) {
    out << (first ? "\n" : ",\n") << Padding(depth + 1) << json(named.first).dump() << ": ";
    named.second();
    first = false;
  };
  (member(members), ...);
  out << "\n" << Padding(depth) << "}";
}

json NullOr(const std::optional<std::size_t>& value) {
  return value ? json(*value) : json(nullptr);
}

json ReferenceJson(const HelpFile& file, const Topic& topic, const Reference& reference) {
  return {
      {"target", reference.Target},
      {"topic", NullOr(TopicOfContext(file, reference.Target))},
      {"offset", reference.Offset},
      {"length", reference.Length},
      {"text", glosa::Cp850ToUtf8(ReferencedText(topic, reference))},
  };
}

void WriteTopic(std::ostream& out, const HelpFile& file, const Topic& topic, int depth) {
  WriteObject(out, depth, std::pair("offset", [&] { out << topic.Offset; }),
              std::pair("contexts", [&] { WriteValue(out, topic.Contexts, depth + 1); }),
              std::pair("paragraphs",
                        [&] {
                          WriteArray(out, topic.Paragraphs.size(), depth + 1, [&](std::size_t i) {
                            const Paragraph& paragraph = topic.Paragraphs[i];
                            WriteValue(out,
                                       {{"wrap", paragraph.Wraps},
                                        {"text", glosa::Cp850ToUtf8(paragraph.Text)}},
                                       depth + 2);
                          });
                        }),
              std::pair("references", [&] {
                WriteArray(out, topic.References.size(), depth + 1, [&](std::size_t i) {
                  WriteValue(out, ReferenceJson(file, topic, topic.References[i]), depth + 2);
                });
              }));
}

void WriteNames(std::ostream& out, const HelpFile& file, int depth) {
  if (!file.Names) {
    out << "null";
    return;
  }
  const UnitNames& names = *file.Names;
  WriteObject(
      out, depth, std::pair("file", [&] { WriteValue(out, names.FileName(), depth + 1); }),
      std::pair("unit", [&] { WriteValue(out, glosa::Cp850ToUtf8(names.UnitName()), depth + 1); }),
      std::pair("constants", [&] {
        WriteArray(out, names.Constants().size(), depth + 1, [&](std::size_t i) {
          const UnitConstant& constant = names.Constants()[i];
          WriteValue(out,
                     {{"name", glosa::Cp850ToUtf8(constant.Name)}, {"context", constant.Value}},
                     depth + 2);
        });
      }));
}

}  // namespace

void WriteJson(const HelpFile& file, std::ostream& out) {
  WriteObject(out, 0, std::pair("file", [&] { WriteValue(out, file.FileName, 1); }),
              std::pair("size", [&] { out << file.FileSize; }),
              std::pair("indexOffset", [&] { out << file.IndexOffset; }),
              std::pair("topics",
                        [&] {
                          WriteArray(out, file.Topics.size(), 1, [&](std::size_t i) {
                            WriteTopic(out, file, file.Topics[i], 2);
                          });
                        }),
              std::pair("index",
                        [&] {
                          WriteArray(out, file.Index.size(), 1, [&](std::size_t i) {
                            if (file.Index[i] == NoTopic) {
                              out << "null";
                            } else {
                              out << file.Index[i];
                            }
                          });
                        }),
              std::pair("names", [&] { WriteNames(out, file, 1); }));
  out << "\n";
}

}  // namespace glosaview
