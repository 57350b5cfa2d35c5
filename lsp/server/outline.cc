/*
 * Builds the editor's outline, symbol search and folding from the topics of compiled sources.
 * DocumentSymbols makes a tree of two levels, a topic with its names below it, while
 * WorkspaceSymbols makes a flat list over the given views and names the topic as the container.
 * FoldingRanges needs only line numbers. Topics and definitions refer to each other by index, so
 * both must come from the same view's model.
 */
#include "glosa/helpfile/help_format.h"
#include "lsp/server/features.h"
#include "lsp/server/request_params.h"
#include "lsp/server/server_texts.h"
#include "text/upper_case.h"

namespace lsp {

namespace {

// The protocol's SymbolKind.
constexpr int NamespaceKind = 3;
constexpr int ConstantKind = 14;

// A topic's lines whole, from its header to its last line of text.
LineSpan WholeTopic(const DocumentView& view, const Topic& topic) {
  return {topic.HeaderLine, 0, view.Positions.LineCharacters(topic.LastLine)};
}

// The name's span serves as both ranges, which keeps selectionRange within range as the protocol
// demands.
Json NameSymbol(const DocumentView& view, const Definition& def) {
  const Json range = ToJson(view.Positions.ToProtocol(def.Place));
  return {{"name", def.Written},
          {"detail", server_texts::ContextNumber(view.Words, def.Context)},
          {"kind", ConstantKind},
          {"range", range},
          {"selectionRange", range}};
}

std::string TopicTitle(const DocumentView& view, const Topic& topic) {
  std::string title;
  // The names keep the order of the topic's list: Keys and Index give "Keys, Index".
  for (const std::size_t def : topic.Definitions) {
    if (!title.empty()) title += ", ";
    title += view.Model.Definitions[def].Written;
  }
  return title;
}

// Letters a to z without regard to case, as the compiler compares names.
bool Contains(std::string_view text, std::string_view query) {
  // UpperCase changes its string in place, hence the copies. Any part of a name matches, so "key"
  // finds "HotKeys", and an empty query matches every name.
  std::string folded(text);
  std::string wanted(query);
  glosa::UpperCase(folded);
  glosa::UpperCase(wanted);
  return folded.find(wanted) != std::string::npos;
}

}  // namespace

// A topic with its names, each with its number: the outline of the source.
Json DocumentSymbols(const DocumentView& view) {
  Json symbols = Json::array();
  for (const Topic& topic : view.Model.Topics) {
    // A topic without names would have no title, and front() below needs at least one definition.
    if (topic.Definitions.empty()) continue;
    // The topic's range holds its names' whole.
    LineSpan whole = WholeTopic(view, topic);
    whole.End = std::max(whole.End, view.Positions.LineCharacters(topic.HeaderLine));
    Range range = view.Positions.ToProtocol(whole);
    range.End.Line = topic.LastLine;
    Json children = Json::array();
    for (const std::size_t def : topic.Definitions) {
      children.push_back(NameSymbol(view, view.Model.Definitions[def]));
    }
    // Selecting the topic in the outline leads to its first name.
    const Definition& first = view.Model.Definitions[topic.Definitions.front()];
    symbols.push_back({{"name", TopicTitle(view, topic)},
                       {"detail", topic.FirstLine},
                       {"kind", NamespaceKind},
                       {"range", ToJson(range)},
                       {"selectionRange", ToJson(view.Positions.ToProtocol(first.Place))},
                       {"children", std::move(children)}});
  }
  return symbols;
}

Json WorkspaceSymbols(const std::vector<DocumentView>& views, const Json& params) {
  const std::string query = StringField(params, "query");
  Json symbols = Json::array();
  for (const DocumentView& view : views) {
    for (const Definition& def : view.Model.Definitions) {
      if (!Contains(def.Written, query)) continue;
      const Topic& topic = view.Model.Topics[def.Topic];
      symbols.push_back({{"name", def.Written},
                         {"kind", ConstantKind},
                         {"location", view.Location(def.Place)},
                         {"containerName", TopicTitle(view, topic)}});
    }
  }
  return symbols;
}

Json FoldingRanges(const DocumentView& view) {
  Json ranges = Json::array();
  for (const Topic& topic : view.Model.Topics) {
    if (topic.LastLine > topic.HeaderLine) {
      ranges.push_back({{"startLine", topic.HeaderLine}, {"endLine", topic.LastLine}});
    }
  }
  return ranges;
}

}  // namespace lsp
