/*
 * Runs one help window for a caller of the C interface. The caller's window struct is read into a
 * complete one, its language is settled, and its looks, place and keys become the browser's
 * settings. The context number is looked up as a topic to start from, and the topic the window
 * ended on is turned back into a context number for the next call. When the help follows its file,
 * a reload object feeds the window, and a file it read meanwhile moves into the handle only after
 * the window has closed.
 */
#include "glosahelp/show_help.h"

#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <string>

#include "common/utf8.h"
#include "glosa/host/real_host.h"
#include "glosahelp/caller_window.h"
#include "glosahelp/library_texts.h"
#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/help_reload.h"
#include "glosaview/browser/help_window.h"
#include "glosaview/browser/window_settings.h"
#include "glosaview/reader/text_language.h"

namespace glosahelp {
namespace {

using glosaview::CursesLook;
using glosaview::Look;

CursesLook LookOf(const glosa_help_look& look) {
  return CursesLook{look.pair, look.attributes};
}

glosaview::WindowSettings SettingsOf(const glosa_help_window& window,
                                     glosaview::TextLanguage language) {
  glosaview::WindowSettings settings;
  settings.Language = language;
  settings.Place = {window.column, window.row, window.columns, window.rows};
  const auto set = [&settings](Look look, const glosa_help_look& given) {
    settings.Looks[static_cast<std::size_t>(look)] = LookOf(given);
  };
  set(Look::Frame, window.frame);
  set(Look::Title, window.title);
  set(Look::Text, window.text);
  set(Look::Reference, window.reference);
  set(Look::SelectedReference, window.selected_reference);
  set(Look::BrokenReference, window.broken_reference);
  set(Look::SelectedBroken, window.selected_broken);
  set(Look::Hit, window.hit);
  set(Look::CurrentHit, window.current_hit);
  set(Look::Mark, window.mark);
  set(Look::Status, window.status);
  set(Look::StatusKey, window.status_key);
  set(Look::Entry, window.entry);
  set(Look::SelectedEntry, window.selected_entry);
  // A NULL pointer or a count of zero leaves CloseKeys as WindowSettings set it up, so the pointer
  // arithmetic below runs only on a real array.
  if (window.close_keys != nullptr && window.close_key_count > 0) {
    settings.CloseKeys.assign(window.close_keys, window.close_keys + window.close_key_count);
  }
  if (window.status_text != nullptr) settings.StatusText = common::Utf32Of(window.status_text);
  return settings;
}

std::optional<std::size_t> TopicOf(const glosaview::HelpFile& file, unsigned context) {
  // Without this check the cast would wrap: 65536 would become 0 and find the topic of context 0.
  if (context > std::numeric_limits<uint16_t>::max()) return std::nullopt;
  return glosaview::TopicOfContext(file, static_cast<uint16_t>(context));
}

// The context that leads back to the topic: the one asked for while it is
// that topic's, else the topic's lowest.
int ContextOfTopic(const glosaview::HelpFile& file, std::size_t topic, unsigned asked) {
  // An empty optional equals no topic, so a context that leads nowhere falls through. A match also
  // proves asked is at most 65535, so it fits an int.
  if (TopicOf(file, asked) == topic) return static_cast<int>(asked);
  const std::span<const uint16_t> contexts = file.Topics.ContextsOf(topic);
  return contexts.empty() ? -1 : contexts.front();
}

// The program's window, its defaults for NULL; refused in the help's
// language when this library cannot read it.
glosa_help_window WindowOf(const glosa_help_window* window) {
  glosa_help_window read{};
  FillDefaultWindow(&read, sizeof read);
  if (window == nullptr) return read;
  const std::optional<glosa_help_window> given = CallersWindow(window);
  if (!given) {
    throw std::runtime_error(library_texts::WindowTooShort(ClaimedSize(window), WindowSizes[0]));
  }
  return *given;
}

glosaview::TextLanguage LanguageOf(const glosa_help& help, const glosa_help_window& window) {
  if (window.language == nullptr) return help.Language;
  const std::optional<glosaview::TextLanguage> named =
      glosaview::TextLanguageNamed(window.language);
  if (!named) throw std::runtime_error(library_texts::UnknownWindowLanguage(window.language));
  return *named;
}

}  // namespace

Shown Show(glosa_help& help, unsigned context, const glosa_help_window* window) {
  const glosa_help_window read = WindowOf(window);
  const glosaview::TextLanguage language = LanguageOf(help, read);
  // Stands outside the try, so the message made in the catch below is still worded in this
  // language.
  const glosaview::ScopedTextLanguage speaking(language);
  try {
    const glosaview::HelpFile& file = help.File;
    // Topic 0 is the fallback further down, so a help without topics has to be refused first.
    if (file.Topics.empty()) throw std::runtime_error(glosaview::browser_texts::NoTopics());
    const glosaview::WindowSettings settings = SettingsOf(read, language);
    const std::optional<std::size_t> topic = TopicOf(file, context);
    // The reload and its callback refer to the host, so the host is declared first and destroyed
    // last.
    std::optional<glosa::RealHost> host;
    std::optional<glosaview::HelpReload> reload;
    if (help.Follows) {
      host.emplace();
      reload.emplace(*host, *help.HelpPath, file, [&help, &host] {
        std::optional<std::string> warning;
        return ReadWithNames(*host, *help.HelpPath, help.UnitPath, warning);
      });
    }
    // A context without a topic opens the first one with a notice: 70000 gives no topic, so the
    // window starts at topic 0 and the notice names 70000.
    const glosaview::WindowEnd end = glosaview::ShowHelpWindow(
        file, topic.value_or(0), settings,
        topic ? std::u32string() : glosaview::browser_texts::FirstTopicInstead(context),
        reload ? &*reload : nullptr);
    // After a reload the topic number counts in the file read last, which need not match the
    // handle's.
    const glosaview::HelpFile& last = reload ? reload->File() : file;
    // Worked out before the file is taken from the reload and moved into the handle, while last
    // still refers to it.
    const Shown shown{ContextOfTopic(last, end.Last.Topic, context), end.StopSignal};
    if (reload) {
      if (std::unique_ptr<glosaview::HelpFile> reread = reload->TakeFileRead()) {
        Adopt(help, std::move(*reread));
      }
    }
    return shown;
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(glosaview::browser_texts::WindowOutOfMemory());
  }
}

}  // namespace glosahelp
