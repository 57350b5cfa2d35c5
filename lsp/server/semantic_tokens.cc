#include <algorithm>
#include <vector>

#include "language/header_tokens.h"
#include "lsp/analysis/line_references.h"
#include "lsp/server/features.h"

namespace lsp {

namespace {

// The legend's order; standard types, so that any client has a colour for
// each.
enum TokenType : int {
  KeywordToken,  // the header's dot and word
  NameToken,     // a name in a header, a reference's target
  NumberToken,   // a context number in a header
  ShownToken,    // a reference's shown text
  EscapeToken,   // '{{'
  FixedToken,    // a line of a fixed paragraph
};
constexpr int DeclarationModifier = 1;

struct Token {
  uint32_t Line = 0;
  uint32_t Start = 0;
  uint32_t End = 0;
  int Type = 0;
  int Modifiers = 0;
};

// One line's tokens, laid over its fixed paragraph's token, which the others
// cut: tokens may not overlap.
class LineTokens {
 public:
  LineTokens(uint32_t line, std::vector<Token>& tokens) : Line(line), Tokens(tokens) {}

  void Add(uint32_t start, uint32_t end, int type, int modifiers = 0) {
    if (end > start) Pieces.push_back({Line, start, end, type, modifiers});
  }
  void Finish(std::optional<uint32_t> fixedEnd) {
    std::sort(Pieces.begin(), Pieces.end(),
              [](const Token& a, const Token& b) { return a.Start < b.Start; });
    uint32_t at = 0;
    for (const Token& piece : Pieces) {
      if (fixedEnd && piece.Start > at) Tokens.push_back({Line, at, piece.Start, FixedToken, 0});
      Tokens.push_back(piece);
      at = piece.End;
    }
    if (fixedEnd && *fixedEnd > at) Tokens.push_back({Line, at, *fixedEnd, FixedToken, 0});
  }

 private:
  uint32_t Line;
  std::vector<Token>& Tokens;
  std::vector<Token> Pieces;
};

// The header's dot and word, its names and the numbers given after '='.
void AddHeaderTokens(const DocumentView& view, const Topic& topic, LineTokens& tokens) {
  const std::string line = Cp850Characters(view.Positions.CompiledLine(topic.HeaderLine));
  std::size_t position = 0;
  for (int keyword = 0; keyword < 2; ++keyword) {
    glosa::SkipBlanks(line, position);
    const std::size_t start = position;
    glosa::NextToken(line, position);
    tokens.Add(static_cast<uint32_t>(start), static_cast<uint32_t>(position), KeywordToken);
  }
  for (const std::size_t index : topic.Definitions) {
    const LineSpan& place = view.Model.Definitions[index].Place;
    tokens.Add(place.Start, place.End, NameToken, DeclarationModifier);
    position = place.End;
    if (glosa::NextToken(line, position) != "=") continue;
    glosa::SkipBlanks(line, position);
    const std::size_t start = position;
    glosa::NextToken(line, position);
    tokens.Add(static_cast<uint32_t>(start), static_cast<uint32_t>(position), NumberToken);
  }
}

// Every '{' between the references of a line is a "{{": the compiler takes
// any other for a reference.
void AddEscapes(std::string_view line, uint32_t from, uint32_t to, LineTokens& tokens) {
  for (uint32_t at = from; at < to && at < line.size(); ++at) {
    if (line[at] != '{') continue;
    tokens.Add(at, at + 2, EscapeToken);
    ++at;
  }
}

// A token's place in the client's units, a line at a time.
class UnitColumns {
 public:
  explicit UnitColumns(const ProtocolPositions& positions) : Positions(positions) {}
  uint32_t Of(uint32_t line, uint32_t character) const {
    return static_cast<uint32_t>(Positions.ToProtocol(line, character).Character);
  }

 private:
  const ProtocolPositions& Positions;
};

}  // namespace

Json SemanticTokensLegend() {
  return {{"tokenTypes", {"keyword", "class", "number", "parameter", "macro", "string"}},
          {"tokenModifiers", {"declaration"}}};
}

Json SemanticTokens(const DocumentView& view) {
  std::vector<Token> tokens;
  auto ref = view.Model.References.begin();
  for (const Topic& topic : view.Model.Topics) {
    if (!topic.Definitions.empty()) {
      LineTokens header(topic.HeaderLine, tokens);
      AddHeaderTokens(view, topic, header);
      header.Finish(std::nullopt);
    }
    auto fixed = topic.FixedLines.begin();
    for (uint32_t line = topic.HeaderLine + 1; line <= topic.LastLine; ++line) {
      LineTokens pieces(line, tokens);
      const std::string text = Cp850Characters(view.Positions.CompiledLine(line));
      uint32_t gap = 0;
      while (ref != view.Model.References.end() && ref->Whole.Line < line) ++ref;
      for (; ref != view.Model.References.end() && ref->Whole.Line == line; ++ref) {
        AddEscapes(text, gap, ref->Whole.Start, pieces);
        if (ref->Named) {
          pieces.Add(ref->Shown.Start, ref->Shown.End, ShownToken);
          pieces.Add(ref->Target.Start, ref->Target.End, NameToken);
        } else {
          pieces.Add(ref->Target.Start, ref->Target.End, NameToken);
        }
        gap = ref->Whole.End;
      }
      AddEscapes(text, gap, static_cast<uint32_t>(text.size()), pieces);
      while (fixed != topic.FixedLines.end() && fixed->Line < line) ++fixed;
      const bool isFixed = fixed != topic.FixedLines.end() && fixed->Line == line;
      pieces.Finish(isFixed ? std::optional<uint32_t>(fixed->End) : std::nullopt);
    }
  }
  // Each token's place counts from the one before it.
  const UnitColumns columns(view.Positions);
  Json data = Json::array();
  uint32_t lastLine = 0;
  uint32_t lastStart = 0;
  for (const Token& token : tokens) {
    const uint32_t start = columns.Of(token.Line, token.Start);
    const uint32_t end = columns.Of(token.Line, token.End);
    const uint32_t deltaLine = token.Line - lastLine;
    data.push_back(deltaLine);
    data.push_back(deltaLine == 0 ? start - lastStart : start);
    data.push_back(end - start);
    data.push_back(token.Type);
    data.push_back(token.Modifiers);
    lastLine = token.Line;
    lastStart = start;
  }
  return {{"data", std::move(data)}};
}

}  // namespace lsp
