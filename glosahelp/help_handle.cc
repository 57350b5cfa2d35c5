#include "glosahelp/help_handle.h"

#include <memory>
#include <utility>

#include "common/utf8.h"
#include "glosaview/browser/window_title.h"
#include "text/code_page_850.h"

namespace glosahelp {

glosa_help* NewHelp(glosaview::HelpFile file, std::optional<std::string> unitWarning) {
  auto help = std::make_unique<glosa_help>(glosa_help{
      std::move(file), std::move(unitWarning), glosaview::ChosenTextLanguage(), {}, {}, {}});
  help->Titles.resize(help->File.Topics.size());
  if (help->File.Names) help->Names.resize(help->File.Names->Constants().size());
  return help.release();
}

const std::string& TitleOf(glosa_help& help, std::size_t topic) {
  std::optional<std::string>& title = help.Titles[topic];
  if (!title) {
    const glosaview::ScopedTextLanguage language(help.Language);
    std::string utf8;
    for (char32_t glyph : glosaview::WindowTitle(help.File, help.File.Topics[topic])) {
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
