#include "lsp/analysis/source_model.h"

#include <algorithm>
#include <tuple>

namespace lsp {

namespace {

// The first of the spans, in source order, that ends after the place;
// whether it holds the place is for the caller to see.
template <typename Item, typename SpanOf>
const Item* FirstEndingAfter(const std::vector<Item>& items, uint32_t line, uint32_t character,
                             SpanOf spanOf) {
  const auto found =
      std::lower_bound(items.begin(), items.end(), std::tuple(line, character),
                       [&](const Item& item, const std::tuple<uint32_t, uint32_t>& place) {
                         const LineSpan& span = spanOf(item);
                         return std::tuple(span.Line, span.End) <= place;
                       });
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::optional<uint32_t> SourceModel::NameOfKey(std::string_view key) const {
  const auto found = NamesByKey.find(std::string(key));
  if (found == NamesByKey.end()) return std::nullopt;
  return found->second;
}

// A place right after a span, where an editor's cursor stands once the
// span is typed, counts as the span's when nothing begins there.
template <typename Item, typename SpanOf>
const Item* ItemAt(const std::vector<Item>& items, uint32_t line, uint32_t character,
                   SpanOf spanOf) {
  for (const uint32_t at : {character, character - 1}) {
    const Item* item = FirstEndingAfter(items, line, at, spanOf);
    if (item != nullptr && spanOf(*item).Holds(line, at)) return item;
    if (character == 0) break;
  }
  return nullptr;
}

const Reference* SourceModel::ReferenceAt(uint32_t line, uint32_t character) const {
  return ItemAt(References, line, character,
                [](const Reference& r) -> const LineSpan& { return r.Whole; });
}

const Definition* SourceModel::DefinitionAt(uint32_t line, uint32_t character) const {
  return ItemAt(Definitions, line, character,
                [](const Definition& d) -> const LineSpan& { return d.Place; });
}

}  // namespace lsp
