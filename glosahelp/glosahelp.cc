// The C interface: each function checks its arguments, calls the reader or
// the window, and turns every failure into its return value, so that no
// exception leaves the library.

#include "glosahelp/glosahelp.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "glosa/host/real_host.h"
#include "glosahelp/caller_buffer.h"
#include "glosahelp/caller_window.h"
#include "glosahelp/help_handle.h"
#include "glosahelp/layout_handle.h"
#include "glosahelp/library_texts.h"
#include "glosahelp/show_help.h"
#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/search_fold.h"
#include "glosaview/browser/topic_layout.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"

namespace {

using glosahelp::WriteMessage;

// Runs action and gives its result, or failed when anything at all is thrown. The result is
// converted to Result inside the try, so a throw there is caught too. Since the function is
// noexcept, failed has to be a value that moves without throwing, such as -1, a null pointer or an
// empty string. Callers that fail with nullptr must name Result themselves, as nullptr alone would
// deduce std::nullptr_t rather than the pointer type.
template <typename Result, typename Action>
Result Guarded(Result failed, Action action) noexcept {
  try {
    return action();
  } catch (...) {
    return failed;
  }
}

// The topic at that place, if there is one.
const glosaview::Topic* TopicAt(const glosa_help* help, int topic) {
  // The range is checked against File.Topics but the topic returned comes from Decoded, so the two
  // must keep the same length and order. A null result stands for a null handle and for an index
  // out of range alike, which lets callers make one test for both.
  if (help == nullptr || topic < 0 || static_cast<std::size_t>(topic) >= help->File.Topics.size()) {
    return nullptr;
  }
  return &help->Decoded[static_cast<std::size_t>(topic)];
}

// Tells whether index names an element: with 3 items, 0 to 2 pass while -1 and 3 do not, and
// nothing passes for an empty container. Callers test this before they cast the index to
// std::size_t.
template <typename Items>
bool InRange(const Items& items, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

// Counts are std::size_t inside and int in the C interface; one too large for int is held at its
// maximum instead of wrapping to a negative number, which callers would take for the -1 of a
// failure.
int CountOf(std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

// What opening gives before it becomes a handle.
struct Opened {
  // Its Names are replaced by those of Unit in Open, so a read() that finds names has to leave
  // them in Unit.
  glosaview::HelpFile File;
  glosaview::UnitReading Unit;
};

// Reads the file and its names with read(); a failure writes its line into
// error and gives no help.
template <typename Read>
glosa_help* Open(std::string_view name, Read read, char* error, std::size_t errorSize) {
  // ReadError is caught ahead of the catch-all because it carries its own finished line; any other
  // exception is reported as memory that ran out. The handle is made inside the try as well, so a
  // failure there also ends in a message and NULL.
  try {
    Opened opened = read();
    opened.File.Names = std::move(opened.Unit.Names);
    return glosahelp::NewHelp(std::move(opened.File), std::move(opened.Unit.Warning));
  } catch (const glosaview::ReadError& failure) {
    WriteMessage(error, errorSize, failure.what());
  } catch (...) {
    // Memory ran out, or a size passed what the library can hold.
    WriteMessage(error, errorSize, Guarded(std::string(), [name] {
                   // Building this line needs memory itself, at a moment when there may be none.
                   // If it throws, Guarded gives the empty string and the caller gets NULL with an
                   // empty message.
                   return glosaview::reader_texts::ErrorLine(
                       name, std::nullopt, glosaview::reader_texts::OutOfMemory());
                 }));
  }
  return nullptr;
}

}  // namespace

extern "C" {

const char* glosa_help_version(void) {
  // Written out separately from the GLOSA_HELP_VERSION_ macros of the header, so a release has to
  // change both together.
  return "1.1.0";
}

int glosa_help_set_language(const char* language) {
  if (language == nullptr) return -1;
  const std::optional<glosaview::TextLanguage> named = glosaview::TextLanguageNamed(language);
  if (!named) return -1;
  glosaview::ChooseTextLanguage(*named);
  return 0;
}

glosa_help* glosa_help_open(const char* help_path, const char* unit_path, char* error,
                            size_t error_size) {
  // Empties the message first, so that a success, or the NULL for a missing path just below,
  // leaves no earlier text in the program's buffer.
  WriteMessage(error, error_size, "");
  if (help_path == nullptr) return nullptr;
  std::optional<std::string> helpPath;
  std::optional<std::string> unitPath;
  glosa_help* help = Open(
      help_path,
      [&] {
        // The paths are copied inside the action, not before it, because copying can throw and
        // only Open's try turns that into a message. Open itself is given the program's own
        // pointer as the name, which needs no copy.
        helpPath = help_path;
        if (unit_path != nullptr) unitPath = unit_path;
        glosa::RealHost host;
        Opened opened;
        opened.File = glosahelp::ReadWithNames(host, *helpPath, unitPath, opened.Unit.Warning);
        // Moves the names to where Open looks for them; it puts them back into File. Without this
        // step Open would overwrite them with the empty Names of Unit.
        opened.Unit.Names = std::move(opened.File.Names);
        return opened;
      },
      error, error_size);
  // The paths are handed over only once there is a handle to hold them. HelpPath is what
  // glosa_help_follow_file later checks before it agrees to follow the file.
  if (help != nullptr) {
    help->HelpPath = std::move(helpPath);
    help->UnitPath = std::move(unitPath);
  }
  return help;
}

glosa_help* glosa_help_open_memory(const void* data, size_t size, const char* unit_text,
                                   char* error, size_t error_size) {
  WriteMessage(error, error_size, "");
  // A null pointer with size 0 is accepted as an empty file and goes on to the parser, whereas a
  // null pointer with a size is refused with the message left empty.
  if (data == nullptr && size != 0) return nullptr;
  // Kept in a local because Open holds only a view of it and the action refers to it; it must
  // outlive the call. If making it fails, the messages simply have an empty name.
  const std::string name = Guarded(std::string(), glosahelp::library_texts::MemoryName);
  return Open(
      name,
      [&] {
        const std::string_view bytes(data == nullptr ? "" : static_cast<const char*>(data), size);
        // The help file is parsed before the unit, so when both are bad the message is about the
        // help file.
        glosaview::HelpFile file = glosaview::ParseHelpFile(name, std::string(bytes));
        glosaview::UnitReading unit;
        if (unit_text != nullptr) unit = glosaview::ParseUnit(name, unit_text);
        return Opened{std::move(file), std::move(unit)};
      },
      error, error_size);
}

void glosa_help_close(glosa_help* help) {
  delete help;
}

const char* glosa_help_unit_warning(const glosa_help* help) {
  if (help == nullptr || !help->UnitWarning) return nullptr;
  return help->UnitWarning->c_str();
}

int glosa_help_topic_count(const glosa_help* help) {
  return help == nullptr ? 0 : CountOf(help->File.Topics.size());
}

int glosa_help_topic_of_context(const glosa_help* help, unsigned context) {
  // Checked before the cast to 16 bits, which would otherwise wrap: 65537 would become 1 and find
  // the topic of context 1.
  if (help == nullptr || context > std::numeric_limits<uint16_t>::max()) return -1;
  const std::optional<std::size_t> topic =
      glosaview::TopicOfContext(help->File, static_cast<uint16_t>(context));
  return topic ? static_cast<int>(*topic) : -1;
}

int glosa_help_context_of_name(const glosa_help* help, const char* name) {
  if (help == nullptr || name == nullptr) return -1;
  return Guarded(-1, [&] {
    // The unit's names are compared in code page 850, so the UTF-8 name is converted first; when
    // the conversion gives nothing, the lookup is skipped and the answer is -1.
    const std::optional<std::string> bytes = glosaview::Cp850OfTyped(name);
    const std::optional<uint16_t> context =
        bytes ? glosaview::ContextOfName(help->File, *bytes) : std::nullopt;
    return context ? static_cast<int>(*context) : -1;
  });
}

const char* glosa_help_topic_title(const glosa_help* help, int topic) {
  if (TopicAt(help, topic) == nullptr) return nullptr;
  return Guarded<const char*>(nullptr, [&] {
    // The titles are made as they are asked for: the handle's cache.
    glosa_help& cache = const_cast<glosa_help&>(*help);
    return glosahelp::TitleOf(cache, static_cast<std::size_t>(topic)).c_str();
  });
}

int glosa_help_paragraph_count(const glosa_help* help, int topic) {
  const glosaview::Topic* found = TopicAt(help, topic);
  return found == nullptr ? -1 : CountOf(found->Paragraphs.size());
}

int glosa_help_paragraph(const glosa_help* help, int topic, int index, const char** text,
                         size_t* size, int* wraps) {
  const glosaview::Topic* found = TopicAt(help, topic);
  // Both checks come before any output is written, so on -1 the program's variables keep what they
  // held.
  if (found == nullptr || !InRange(found->Paragraphs, index)) return -1;
  const glosaview::Paragraph& paragraph = found->Paragraphs[static_cast<std::size_t>(index)];
  if (text != nullptr) *text = paragraph.Text.data();
  if (size != nullptr) *size = paragraph.Text.size();
  if (wraps != nullptr) *wraps = paragraph.Wraps ? 1 : 0;
  return 0;
}

int glosa_help_reference_count(const glosa_help* help, int topic) {
  const glosaview::Topic* found = TopicAt(help, topic);
  return found == nullptr ? -1 : CountOf(found->References.size());
}

int glosa_help_reference(const glosa_help* help, int topic, int index, unsigned* target_context,
                         size_t* offset, size_t* length) {
  const glosaview::Topic* found = TopicAt(help, topic);
  if (found == nullptr || !InRange(found->References, index)) return -1;
  const glosaview::Reference& reference = found->References[static_cast<std::size_t>(index)];
  if (target_context != nullptr) *target_context = reference.Target;
  if (offset != nullptr) *offset = reference.Offset;
  if (length != nullptr) *length = reference.Length;
  return 0;
}

int glosa_help_name_count(const glosa_help* help) {
  return help == nullptr ? 0 : CountOf(help->Names.size());
}

const char* glosa_help_name(const glosa_help* help, int index, unsigned* context) {
  if (help == nullptr || !InRange(help->Names, index)) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  // The index was checked against help->Names but is used here on the unit's constants: Names must
  // have its entries in the same order as Constants(), and must be empty when File.Names is. The
  // number is written before the name is made, so it is set even if making the name fails and NULL
  // is returned.
  if (context != nullptr) *context = help->File.Names->Constants()[at].Value;
  return Guarded<const char*>(nullptr, [&] {
    glosa_help& cache = const_cast<glosa_help&>(*help);
    return glosahelp::NameAt(cache, at).c_str();
  });
}

size_t glosa_help_to_utf8(const char* text, size_t size, char* out, size_t out_size) {
  // A null text counts as empty whatever size says, so size is not used to read from it.
  const std::string_view bytes(text == nullptr ? "" : text, text == nullptr ? 0 : size);
  return Guarded(std::size_t{0}, [&] { return glosahelp::Cp850IntoUtf8(bytes, out, out_size); });
}

glosa_help_layout* glosa_help_layout_topic(const glosa_help* help, int topic, int width) {
  const glosaview::Topic* found = TopicAt(help, topic);
  // The width is refused here, so LayOutTopic is only called with at least one cell to a line.
  if (found == nullptr || width < 1) return nullptr;
  return Guarded<glosa_help_layout*>(
      nullptr, [&] { return glosahelp::NewLayout(glosaview::LayOutTopic(*found, width)); });
}

void glosa_help_layout_close(glosa_help_layout* layout) {
  delete layout;
}

int glosa_help_layout_line_count(const glosa_help_layout* layout) {
  return layout == nullptr ? 0 : CountOf(layout->Lines.size());
}

int glosa_help_layout_line(const glosa_help_layout* layout, int line, const char** cells,
                           size_t* count, int* cut) {
  if (layout == nullptr || !InRange(layout->Lines, line)) return -1;
  const std::string& shown = layout->Lines[static_cast<std::size_t>(line)];
  if (cells != nullptr) *cells = shown.data();
  if (count != nullptr) *count = shown.size();
  // Lines holds the text of each line and Layout.Lines its details; the index was checked against
  // the first only, so both must have the same number of lines.
  if (cut != nullptr) *cut = layout->Layout.Lines[static_cast<std::size_t>(line)].Cut ? 1 : 0;
  return 0;
}

long glosa_help_layout_offset(const glosa_help_layout* layout, int line, int column) {
  if (layout == nullptr || !InRange(layout->Lines, line)) return -1;
  const auto& cells = layout->Layout.Lines[static_cast<std::size_t>(line)].Cells;
  if (!InRange(cells, column)) return -1;
  // Offsets are kept from 0 and given from 1: a cell with Offset 0 gives 1. No valid cell can
  // therefore be mistaken for the -1 of a failure.
  return static_cast<long>(cells[static_cast<std::size_t>(column)].Offset) + 1;
}

int glosa_help_layout_piece_count(const glosa_help_layout* layout, int reference) {
  // A reference that exists but has no pieces gives 0, distinct from the -1 of one out of range.
  if (layout == nullptr || !InRange(layout->Layout.References, reference)) return -1;
  return CountOf(layout->Layout.References[static_cast<std::size_t>(reference)].size());
}

int glosa_help_layout_piece(const glosa_help_layout* layout, int reference, int index, int* line,
                            int* column, int* length) {
  if (layout == nullptr || !InRange(layout->Layout.References, reference)) return -1;
  const auto& pieces = layout->Layout.References[static_cast<std::size_t>(reference)];
  if (!InRange(pieces, index)) return -1;
  const glosaview::ReferencePiece& piece = pieces[static_cast<std::size_t>(index)];
  if (line != nullptr) *line = piece.Line;
  if (column != nullptr) *column = piece.Column;
  if (length != nullptr) *length = piece.Length;
  return 0;
}

int glosa_help_default_window(struct glosa_help_window* window, size_t size) {
  // The size is passed on as the program gave it, since its structure may be shorter or longer
  // than this library's; FillDefaultWindow decides by it how much to write.
  return glosahelp::FillDefaultWindow(window, size) ? 0 : -1;
}

int glosa_help_show(glosa_help* help, unsigned context, const struct glosa_help_window* window) {
  if (help == nullptr) return -1;
  // Kept outside the guarded action so that the signal can be raised after it, and set only when
  // Show returns normally.
  std::optional<int> stop;
  const int shown = Guarded(-1, [&] {
    // Cleared before anything else, so that after a success glosa_help_error gives "".
    help->Error.clear();
    const glosaview::ScopedTextLanguage language(help->Language);
    // This inner try stands within the scope of the language, so the out-of-memory text is made
    // while the help's language is still chosen. The outer Guarded remains for what this one lets
    // through, such as an exception thrown while Error is being filled; the result is then still
    // -1.
    try {
      const glosahelp::Shown end = glosahelp::Show(*help, context, window);
      stop = end.StopSignal;
      return end.Context;
    } catch (const std::bad_alloc&) {
      help->Error = glosaview::browser_texts::WindowOutOfMemory();
      return -1;
    } catch (const std::exception& failure) {
      help->Error = failure.what();
      return -1;
    }
  });
  // The signal that closed the whole-terminal window is the program's.
  if (stop) std::raise(*stop);
  return shown;
}

const char* glosa_help_error(const glosa_help* help) {
  // Points into the handle's own string, which the next glosa_help_show clears or rewrites: a
  // program that needs the message longer has to copy it.
  return help == nullptr ? "" : help->Error.c_str();
}

int glosa_help_follow_file(glosa_help* help, int follow) {
  // HelpPath is set by glosa_help_open alone among the openers here, so a help read from memory,
  // which has no file to follow, is refused and its Follows left as it was.
  if (help == nullptr || !help->HelpPath) return -1;
  help->Follows = follow != 0;
  return 0;
}

}  // extern "C"
