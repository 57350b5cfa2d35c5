/*
 * Follows a help file on disk: TakeNews reports without waiting whether it changed, and ReadAgain
 * loads it anew or returns the problem as text. Once the watch is lost, Watching stays false, so
 * there is no descriptor and no further news.
 */
#include "glosaview/browser/help_reload.h"

#include <new>
#include <utility>

#include "glosa/host/settled_change.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"

namespace glosaview {

HelpReload::HelpReload(glosa::Host& host, const std::string& name, const HelpFile& file,
                       ReadFile read)
    : FileHost(host), Read(std::move(read)), Watching(host.WatchFile(name).Ok()), Shown(&file) {}

int HelpReload::WakeDescriptor() const {
  return Watching ? FileHost.WatchDescriptor() : -1;
}

FileNews HelpReload::TakeNews() {
  if (!Watching) return FileNews::None;
  const std::optional<glosa::FileChange> first = FileHost.NextFileChange(0);
  if (!first) return FileNews::None;
  if (glosa::SettleChange(FileHost, *first) != glosa::FileChange::Lost) return FileNews::Changed;
  Watching = false;
  return FileNews::Unwatched;
}

std::optional<std::string> HelpReload::ReadAgain() {
  try {
    // Read may throw, so it runs before any member changes and a failure leaves the old file
    // shown. On success the previous Latest moves to Before instead of being freed at once.
    auto read = std::make_unique<HelpFile>(Read());
    Shown = read.get();
    Before = std::exchange(Latest, std::move(read));
    return std::nullopt;
  } catch (const ReadError& error) {
    return reader_texts::ProblemAt(error.FileName(), error.Offset(), error.Problem());
  } catch (const std::bad_alloc&) {
    return reader_texts::ProblemAt(Shown->FileName, std::nullopt, reader_texts::OutOfMemory());
  }
}

}  // namespace glosaview
