#include "glosaview/dump/dump_writer.h"

#include <string>
#include <string_view>

#include "glosa/helpfile/help_format.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/shown_text.h"

namespace glosaview {

namespace {

// "contexte 3 (Intro)", or the number alone without names.
std::string ContextLabel(const HelpFile& file, uint16_t context) {
  std::string label = "contexte " + std::to_string(context);
  const std::string names = ShownNames(file, context);
  if (!names.empty()) label += " (" + names + ")";
  return label;
}

std::string ContextsLabel(const HelpFile& file, const Topic& topic) {
  if (topic.Contexts.empty()) return "aucun contexte";
  std::string label;
  for (uint16_t context : topic.Contexts) {
    label += label.empty() ? "" : ", ";
    label += ContextLabel(file, context);
  }
  return label;
}

std::string TargetLabel(const HelpFile& file, uint16_t target) {
  if (target == UnresolvedContext) return "contexte FFFF, non résolu";
  std::string label = ContextLabel(file, target);
  if (!TopicOfContext(file, target)) label += ", sans topic";
  return label;
}

// Each CR of the text ends a shown line.
void WriteParagraph(const Paragraph& paragraph, int number, std::ostream& out) {
  out << "  paragraphe " << number << ", " << (paragraph.Wraps ? "ajusté" : "fixe") << ", "
      << reader_texts::ByteCount(static_cast<int64_t>(paragraph.Text.size())) << "\n";
  std::string_view text = paragraph.Text;
  while (!text.empty()) {
    const std::size_t end = text.find(glosa::TextLineEnd);
    const std::string shown = ShownText(text.substr(0, end));
    out << "    |" << (shown.empty() ? "" : " ") << shown << "\n";
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

void WriteReferences(const HelpFile& file, const Topic& topic, std::ostream& out) {
  const std::string text = TopicText(topic);
  int number = 0;
  for (const Reference& reference : topic.References) {
    out << "  référence " << ++number << ": " << TargetLabel(file, reference.Target)
        << ", position " << reference.Offset << ", longueur " << int{reference.Length} << ", «"
        << ShownText(std::string_view(text).substr(reference.Offset - 1, reference.Length))
        << "»\n";
  }
}

void WriteTopic(const HelpFile& file, const Topic& topic, int number, std::ostream& out) {
  out << "\ntopic " << number << ", octet " << topic.Offset << ", " << ContextsLabel(file, topic)
      << "\n";
  int paragraph = 0;
  for (const Paragraph& each : topic.Paragraphs) WriteParagraph(each, ++paragraph, out);
  WriteReferences(file, topic, out);
}

// Every entry, and after them the unit's names that lie beyond the index.
void WriteIndex(const HelpFile& file, std::ostream& out) {
  out << "\nindex, octet " << file.IndexOffset << ", " << file.Index.size()
      << (file.Index.size() < 2 ? " entrée" : " entrées") << "\n";
  for (std::size_t context = 0; context < file.Index.size(); ++context) {
    const auto number = static_cast<uint16_t>(context);
    out << "  " << ContextLabel(file, number) << ": ";
    if (const std::optional<std::size_t> topic = TopicOfContext(file, number)) {
      out << "topic " << *topic + 1 << ", octet " << file.Index[context] << "\n";
    } else {
      out << "aucun topic\n";
    }
  }
  if (!file.Names) return;
  for (const UnitConstant& constant : file.Names->Constants()) {
    if (constant.Value >= file.Index.size()) {
      out << "  contexte " << constant.Value << " (" << ShownText(constant.Name)
          << "): hors de l'index\n";
    }
  }
}

}  // namespace

void WriteDump(const HelpFile& file, std::ostream& out) {
  out << "fichier " << file.FileName << ", " << file.FileSize << " octets\n"
      << "en-tête: signature ZKQW, " << file.FileSize - 8
      << " octets après la taille, index à l'octet " << file.IndexOffset << "\n";
  if (file.Names) {
    out << "noms: " << file.Names->FileName() << ", unité " << ShownText(file.Names->UnitName())
        << ", " << file.Names->Constants().size() << " constantes\n";
  } else {
    out << "noms: aucun\n";
  }
  int number = 0;
  for (const Topic& topic : file.Topics) WriteTopic(file, topic, ++number, out);
  WriteIndex(file, out);
}

}  // namespace glosaview
