#include <algorithm>

#include "language/unit_layout.h"
#include "lsp/analysis/topic_preview.h"
#include "lsp/server/features.h"
#include "lsp/server/navigation.h"
#include "lsp/server/server_texts.h"
#include "text/code_page_850.h"

namespace lsp {

namespace {

// A fence longer than any run of backquotes in the text it encloses.
std::string FenceFor(const std::vector<std::string>& lines) {
  std::size_t longest = 0;
  for (const std::string& line : lines) {
    std::size_t run = 0;
    for (const char c : line) {
      run = c == '`' ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

// The unit's constant of a name: the prefix and the name as first met, cut
// as the unit cuts it.
std::string Constant(const NameInfo& name, uint16_t context) {
  return std::string(glosa::ConstantPrefix) +
         glosa::Cp850ToUtf8(std::string_view(name.FirstForm).substr(0, glosa::ConstantNameWidth)) +
         " = " + std::to_string(context);
}

}  // namespace

// On a reference or a header's name: the name's number, its constant, and
// its topic's text as the viewer shows it.
Json Hover(const DocumentView& view, const Json& params) {
  const std::optional<NameAtPoint> at = NameAt(view.Model, view.PointOf(params));
  if (!at) return nullptr;
  const NameInfo& name = view.Model.Names[at->Name];
  std::string text;
  if (!name.Definition) {
    text = server_texts::NoSuchTopic(view.Words, glosa::Cp850ToUtf8(name.FirstForm));
  } else {
    const Definition& def = view.Model.Definitions[*name.Definition];
    const std::vector<std::string> lines =
        TopicPreview(view.Document.Text, view.Model.Topics[def.Topic]);
    const std::string fence = FenceFor(lines);
    text = "`" + Constant(name, def.Context) + "` \xE2\x80\x94 " +
           server_texts::ContextNumber(view.Words, def.Context) + "\n\n" + fence + "text\n";
    for (const std::string& line : lines) text += line + "\n";
    text += fence;
  }
  return {{"contents", {{"kind", "markdown"}, {"value", std::move(text)}}},
          {"range", ToJson(view.Positions.ToProtocol(at->Written))}};
}

}  // namespace lsp
