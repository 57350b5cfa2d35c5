#ifndef GLOSA_HELPFILE_COMPILED_TOPIC_H
#define GLOSA_HELPFILE_COMPILED_TOPIC_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/helpfile/cross_ref_entry.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/helpfile/topic_paragraph.h"
#include "glosa/streams/stream.h"

namespace glosa {

// One compiled topic: its paragraphs in order and its cross-references.
// The texts of the paragraphs lie back to back in one block, which a topic
// cleared for the next one keeps.
class CompiledTopic : public Streamable {
 public:
  CompiledTopic() = default;

  // The registered loader and writer of type 10000. Store hands each
  // reference value to the installed RefWriter, unless it is the default.
  static std::unique_ptr<Streamable> Load(Stream& stream);
  void Store(Stream& stream) const;

  void AppendParagraph(uint8_t wrap, std::string_view text);
  // A paragraph given a piece at a time: the pieces that follow are its text.
  void StartParagraph(uint8_t wrap);
  void AppendText(std::string_view text) { Text.append(text); }
  void AppendText(char byte) { Text.push_back(byte); }
  void AppendText(std::string_view text, char byte) {
    Text.append(text);
    Text.push_back(byte);
  }
  void SetRefCount(int16_t count);
  // i counts from 1; beyond RefCount nothing happens, below 1 is a range
  // violation.
  void SetRef(int16_t i, const CrossRefEntry& ref);
  // Forgets the paragraphs and the references.
  void Clear();

  std::size_t ParagraphCount() const { return Starts.size(); }
  // i counts from 0.
  TopicParagraph Paragraph(std::size_t i) const;
  // The text of all the paragraphs, back to back.
  std::size_t TextSize() const { return Text.size(); }
  int16_t RefCount() const { return static_cast<int16_t>(Refs.size()); }
  const CrossRefEntry& Ref(int16_t i) const { return Refs.at(i - 1); }

 private:
  struct ParagraphStart {
    uint8_t Wrap = 0;
    // Where the paragraph's text begins in Text; it ends where the next one
    // begins.
    std::size_t Start = 0;
  };

  void LoadParagraph(Stream& stream);

  std::string Text;
  std::vector<ParagraphStart> Starts;
  std::vector<CrossRefEntry> Refs;
};

}  // namespace glosa

#endif
