#include "glosahelp/help_handle.h"

#include <memory>
#include <utility>

#include "common/utf8.h"
#include "glosaview/browser/window_title.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"
#include "text/code_page_850.h"

namespace glosahelp {

namespace {

// Every topic of the file held decoded at once, so that what the handle
// hands out of them stays where it is and no later call runs out of memory;
// and room for the texts, made as they are asked for.
void HoldTopics(glosa_help& help) {
  help.Decoded.reserve(help.File.Topics.size());
  help.Decoded.assign(help.File.Topics.begin(), help.File.Topics.end());
  help.Titles.resize(help.File.Topics.size());
  if (help.File.Names) help.Names.resize(help.File.Names->Constants().size());
}

}  // namespace

glosa_help* NewHelp(glosaview::HelpFile file, std::optional<std::string> unitWarning) {
  auto help = std::make_unique<glosa_help>();
  help->File = std::move(file);
  help->UnitWarning = std::move(unitWarning);
  help->Language = glosaview::ChosenTextLanguage();
  HoldTopics(*help);
  return help.release();
}

glosaview::HelpFile ReadWithNames(glosa::Host& host, const std::string& helpPath,
                                  const std::optional<std::string>& unitPath,
                                  std::optional<std::string>& warning) {
  glosaview::HelpFile file = glosaview::ReadHelpFile(host, helpPath);
  glosaview::UnitReading unit = unitPath ? glosaview::ReadNamedUnit(host, *unitPath)
                                         : glosaview::ReadUnitBeside(host, helpPath);
  file.Names = std::move(unit.Names);
  warning = std::move(unit.Warning);
  return file;
}

// Moving the file and the texts moves none of the bytes handed out: they
// stay where the containers' elements are. The new file is decoded before
// the old one is retired, so that a want of memory leaves the handle as it
// was.
void Adopt(glosa_help& help, glosaview::HelpFile file) {
  glosa_help taken;
  taken.File = std::move(file);
  HoldTopics(taken);
  help.Retired.emplace_back();
  help.Retired.back() = RetiredFile{std::move(help.File), std::move(help.Decoded),
                                    std::move(help.Titles), std::move(help.Names)};
  help.File = std::move(taken.File);
  help.Decoded = std::move(taken.Decoded);
  help.Titles = std::move(taken.Titles);
  help.Names = std::move(taken.Names);
}

const std::string& TitleOf(glosa_help& help, std::size_t topic) {
  std::optional<std::string>& title = help.Titles[topic];
  if (!title) {
    const glosaview::ScopedTextLanguage language(help.Language);
    std::string utf8;
    for (char32_t glyph : glosaview::WindowTitle(help.File, topic)) {
      common::AppendUtf8(utf8, glyph);
    }
    title = std::move(utf8);
  }
  return *title;
}

const std::string& NameAt(glosa_help& help, std::size_t index) {
  std::optional<std::string>& name = help.Names[index];
  if (!name) name = glosa::Cp850ToUtf8(help.File.Names->Constants()[index].Name);
  return *name;
}

}  // namespace glosahelp
