// Opens its input through the C interface of libglosahelp, from memory, as
// a help file followed, after a line "\0UNIT\0", by the text of its unit;
// then asks every question of the interface about what it opened, the
// layout at several widths among them, and stops where an answer breaks a
// promise: the interface takes what the reader takes and refuses the rest
// with the reader's message, every count, offset and piece lies within
// what it counts, and every text it hands out is whole UTF-8 that fits
// its buffer. Inputs of an odd size are opened in English, the others in
// French, so that the messages of both are held to the reader's.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "glosahelp/glosahelp.h"
#include "glosahelp/library_texts.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/read_error.h"

namespace {

constexpr std::string_view UnitSeparator("\n\0UNIT\0\n", 8);
constexpr int Widths[] = {1, 2, 5, 12, 40, 80, 133};
// Room for the UTF-8 of a text, cut short or not.
constexpr std::size_t Rooms[] = {0, 1, 2, 3, 8};

[[noreturn]] void Broken(const char* promise, const std::string& detail = "") {
  std::fprintf(stderr, "broken: %s\n%s\n", promise, detail.c_str());
  std::abort();
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = common::DecodeUtf8(text).Length;
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

// What the reader itself says of the bytes: nothing, or its refusal.
std::optional<std::string> ReadersRefusal(std::string_view help) {
  try {
    glosaview::ParseHelpFile(glosahelp::library_texts::MemoryName(), std::string(help));
  } catch (const glosaview::ReadError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// A text converted in full, and cut to each room: always whole characters
// that begin the full conversion, and its whole size.
std::string CheckedUtf8(const char* text, std::size_t size) {
  const std::size_t needed = glosa_help_to_utf8(text, size, nullptr, 0);
  std::string whole(needed + 1, 'x');
  if (glosa_help_to_utf8(text, size, whole.data(), whole.size()) != needed) {
    Broken("the size of a conversion does not depend on the room");
  }
  if (whole[needed] != '\0' || std::strlen(whole.c_str()) > needed) Broken("the text is ended");
  whole.resize(needed);
  if (!IsUtf8(whole)) Broken("the conversion is UTF-8", whole);
  for (std::size_t room : Rooms) {
    std::string cut(room, 'x');
    glosa_help_to_utf8(text, size, cut.data(), room);
    if (room == 0) continue;
    const std::size_t length = cut.find('\0');
    if (length == std::string::npos || whole.compare(0, length, cut, 0, length) != 0) {
      Broken("a cut conversion begins the whole one");
    }
  }
  return whole;
}

std::string TopicText(const glosa_help* help, int topic) {
  std::string text;
  const int count = glosa_help_paragraph_count(help, topic);
  for (int index = 0; index < count; ++index) {
    const char* part = nullptr;
    std::size_t size = 0;
    int wraps = -1;
    if (glosa_help_paragraph(help, topic, index, &part, &size, &wraps) != 0) {
      Broken("a paragraph within the count is there");
    }
    if (wraps != 0 && wraps != 1) Broken("a paragraph wraps or not");
    CheckedUtf8(part, size);
    text.append(part, size);
  }
  if (glosa_help_paragraph(help, topic, count, nullptr, nullptr, nullptr) != -1) {
    Broken("a paragraph past the count is not");
  }
  return text;
}

void CheckReferences(const glosa_help* help, int topic, std::size_t textSize) {
  const int count = glosa_help_reference_count(help, topic);
  for (int index = 0; index < count; ++index) {
    unsigned target = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
    if (glosa_help_reference(help, topic, index, &target, &offset, &length) != 0) {
      Broken("a reference within the count is there");
    }
    if (offset < 1 || offset - 1 + length > textSize) Broken("a reference lies within its text");
    if (target > 0xFFFF) Broken("a target is a context number");
    const int leadsTo = glosa_help_topic_of_context(help, target);
    if (leadsTo < -1 || leadsTo >= glosa_help_topic_count(help)) Broken("a target's topic");
  }
}

void CheckLayout(const glosa_help* help, int topic, std::size_t textSize, int width) {
  glosa_help_layout* layout = glosa_help_layout_topic(help, topic, width);
  if (layout == nullptr) Broken("a topic has a layout at every width");
  const int lines = glosa_help_layout_line_count(layout);
  for (int line = 0; line < lines; ++line) {
    std::size_t count = 0;
    int cut = -1;
    if (glosa_help_layout_line(layout, line, nullptr, &count, &cut) != 0) Broken("a line");
    if (count > static_cast<std::size_t>(width)) Broken("a line fits its width");
    if (cut == 1 && count + 1 > static_cast<std::size_t>(width)) Broken("a cut line has its mark");
    for (int column = 0; column < static_cast<int>(count); ++column) {
      const long offset = glosa_help_layout_offset(layout, line, column);
      if (offset < 1 || static_cast<std::size_t>(offset) > textSize) Broken("a cell's byte");
    }
  }
  const int references = glosa_help_reference_count(help, topic);
  for (int reference = 0; reference < references; ++reference) {
    const int pieces = glosa_help_layout_piece_count(layout, reference);
    for (int index = 0; index < pieces; ++index) {
      int line = -1;
      int column = -1;
      int length = -1;
      glosa_help_layout_piece(layout, reference, index, &line, &column, &length);
      std::size_t count = 0;
      if (glosa_help_layout_line(layout, line, nullptr, &count, nullptr) != 0 || column < 0 ||
          length < 1 ||
          static_cast<std::size_t>(column) + static_cast<std::size_t>(length) > count) {
        Broken("a piece of a reference lies on its line");
      }
    }
  }
  glosa_help_layout_close(layout);
}

void CheckNames(const glosa_help* help) {
  const int count = glosa_help_name_count(help);
  for (int index = 0; index < count; ++index) {
    unsigned context = 0;
    const char* name = glosa_help_name(help, index, &context);
    if (name == nullptr || !IsUtf8(name)) Broken("a name is UTF-8");
    if (glosa_help_context_of_name(help, name) < 0) Broken("a name of the unit has its context");
  }
  if (const char* warning = glosa_help_unit_warning(help); warning != nullptr && count != 0) {
    Broken("a unit with a warning gives no names");
  }
}

void CheckHelp(const glosa_help* help) {
  const int topics = glosa_help_topic_count(help);
  for (unsigned context = 0; context <= 8200; ++context) {
    const int topic = glosa_help_topic_of_context(help, context);
    if (topic < -1 || topic >= topics) Broken("a context's topic is one of the file's");
  }
  for (int topic = 0; topic < topics; ++topic) {
    const char* title = glosa_help_topic_title(help, topic);
    if (title == nullptr || !IsUtf8(title)) Broken("a title is UTF-8");
    const std::string text = TopicText(help, topic);
    CheckReferences(help, topic, text.size());
    for (int width : Widths) CheckLayout(help, topic, text.size(), width);
  }
  if (glosa_help_topic_title(help, topics) != nullptr) Broken("no title past the topics");
  CheckNames(help);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t separator = input.find(UnitSeparator);
  const std::string_view helpBytes = input.substr(0, separator);
  std::optional<std::string> unit;
  if (separator != std::string_view::npos) {
    unit = std::string(input.substr(separator + UnitSeparator.size()));
  }
  if (glosa_help_set_language(size % 2 == 1 ? "en" : "fr") != 0) Broken("a language is chosen");
  char error[GLOSA_HELP_ERROR_SIZE];
  std::memset(error, 'x', sizeof error);
  glosa_help* help = glosa_help_open_memory(helpBytes.data(), helpBytes.size(),
                                            unit ? unit->c_str() : nullptr, error, sizeof error);
  const std::optional<std::string> refusal = ReadersRefusal(helpBytes);
  if (help == nullptr) {
    if (!refusal) Broken("what the reader takes opens");
    if (std::memchr(error, '\0', sizeof error) == nullptr || !IsUtf8(error)) {
      Broken("the message is ended UTF-8");
    }
    if (refusal->compare(0, std::strlen(error), error) != 0) Broken("the reader's message", error);
    return 0;
  }
  if (refusal) Broken("what the reader refuses does not open", *refusal);
  CheckHelp(help);
  glosa_help_close(help);
  return 0;
}
