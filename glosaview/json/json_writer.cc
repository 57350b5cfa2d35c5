/*
 * Turns the parsed help file into one JSON document and writes it out. WriteJson builds the
 * topics, the index and the names as separate values and puts them together at the end. The
 * ordered variant of the JSON type keeps keys in the order they are written here, so the output is
 * stable enough to compare as text.
 */
#include "glosaview/json/json_writer.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "text/code_page_850.h"

namespace glosaview {

namespace {

using json = nlohmann::ordered_json;

json NullOr(const std::optional<std::size_t>& value) {
  return value ? json(*value) : json(nullptr);
}

json ReferenceJson(const HelpFile& file, const Reference& reference, std::string_view text) {
  // The text is cut out before it is converted, because offset and length count bytes of the code
  // page, and an é before the reference would take two bytes in UTF-8. Offsets start at 1, hence
  // the subtraction; one that lies past the text makes substr throw.
  return {
      {"target", reference.Target},
      {"topic", NullOr(TopicOfContext(file, reference.Target))},
      {"offset", reference.Offset},
      {"length", reference.Length},
      {"text", glosa::Cp850ToUtf8(text.substr(reference.Offset - 1, reference.Length))},
  };
}

json TopicJson(const HelpFile& file, const Topic& topic) {
  // Started as an array on purpose: a default value is null, and a topic without paragraphs would
  // then print null instead of [].
  json paragraphs = json::array();
  for (const Paragraph& paragraph : topic.Paragraphs) {
    paragraphs.push_back({{"wrap", paragraph.Wraps}, {"text", glosa::Cp850ToUtf8(paragraph.Text)}});
  }
  // Reference offsets run over all paragraphs of the topic, so they are resolved against the
  // joined text, which is built once for all of them.
  const std::string text = TopicText(topic);
  json references = json::array();
  for (const Reference& reference : topic.References) {
    references.push_back(ReferenceJson(file, reference, text));
  }
  return {{"offset", topic.Offset},
          {"contexts", topic.Contexts},
          {"paragraphs", std::move(paragraphs)},
          {"references", std::move(references)}};
}

json NamesJson(const HelpFile& file) {
  // A file read without its unit gets "names": null, which differs from a unit with an empty list
  // of constants.
  if (!file.Names) return nullptr;
  json constants = json::array();
  for (const UnitConstant& constant : file.Names->Constants()) {
    constants.push_back({{"name", glosa::Cp850ToUtf8(constant.Name)}, {"context", constant.Value}});
  }
  return {{"file", file.Names->FileName()},
          {"unit", glosa::Cp850ToUtf8(file.Names->UnitName())},
          {"constants", std::move(constants)}};
}

}  // namespace

void WriteJson(const HelpFile& file, std::ostream& out) {
  json topics = json::array();
  for (const Topic& topic : file.Topics) topics.push_back(TopicJson(file, topic));
  json index = json::array();
  // Each entry keeps its place, since the position in the array is the context number; an entry
  // without a topic becomes null instead of being dropped.
  for (int32_t entry : file.Index) index.push_back(entry == NoTopic ? json(nullptr) : json(entry));
  const json document = {{"file", file.FileName},           {"size", file.FileSize},
                         {"indexOffset", file.IndexOffset}, {"topics", std::move(topics)},
                         {"index", std::move(index)},       {"names", NamesJson(file)}};
  // File names are the user's bytes and need not be UTF-8.
  out << document.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
}

}  // namespace glosaview
