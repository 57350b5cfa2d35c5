#ifndef GLOSA_SYMBOLS_CONTEXT_TABLE_H
#define GLOSA_SYMBOLS_CONTEXT_TABLE_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/sorted_list.h"
#include "glosa/streams/stream.h"
#include "glosa/symbols/context_symbol.h"

namespace glosa {

// Names compare upper-cased (a to z only), then byte by byte, unsigned.
int CompareContextNames(std::string_view first, std::string_view second);

// The run's topic names in ascending name order, with forward references
// written as placeholders and patched in place when their name is defined.
class ContextTable {
 public:
  explicit ContextTable(Diagnostics& diagnostics) : Report(diagnostics) {}

  ContextSymbol& LookUpContext(std::string_view name);
  // Writes the name's number, or FF FF and a PendingPatch: 2 bytes either
  // way. line is the source line of the reference.
  void WriteContextRef(std::string_view name, Stream& stream, LineNumber line);
  // Defines the name and patches its placeholders; the stream's position is
  // unchanged afterwards. A second definition ends the run.
  void DefineContext(std::string_view name, uint16_t value, Stream& stream);

  // Visits the entries in ascending name order; none before the first name.
  void ForEach(const std::function<void(const ContextSymbol&)>& action) const;
  // False until the first name is entered.
  bool Exists() const { return Table.has_value(); }

 private:
  class SymbolList : public SortedList<ContextSymbol, std::string_view> {
   public:
    // Room for 5 entries at first, grown by 5 whenever it is full.
    SymbolList() : SortedList(5, 5) {}
    int Compare(const std::string_view& first, const std::string_view& second) const override {
      return CompareContextNames(first, second);
    }
    std::string_view ItemKey(const ContextSymbol& item) const override { return item.Name.View(); }
  };

  // Hashes and compares names as the table's order does, upper-cased (a
  // to z), so that the index needs no key of its own for an entry.
  struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
    std::size_t operator()(const ContextSymbol* entry) const { return (*this)(entry->Name.View()); }
  };
  struct FoldedEqual {
    using is_transparent = void;
    static std::string_view NameOf(std::string_view name) { return name; }
    static std::string_view NameOf(const ContextSymbol* entry) { return entry->Name.View(); }
    template <typename First, typename Second>
    bool operator()(const First& first, const Second& second) const {
      return SameName(NameOf(first), NameOf(second));
    }
    // Most references spell a name as it was first written.
    static bool SameName(std::string_view first, std::string_view second) {
      return first.size() == second.size() &&
             (first == second || CompareContextNames(first, second) == 0);
    }
  };
  static void ApplyPatches(const std::vector<PendingPatch>& patches, uint16_t value,
                           Stream& stream);
  // Releases the list's memory too, as a resolved entry keeps no fix-ups.
  static void DisposePatches(std::vector<PendingPatch>& patches);

  Diagnostics& Report;
  std::optional<SymbolList> Table;
  // Every entry of the table: a lookup is one hash of the name, not a
  // search that compares it with a dozen others.
  std::unordered_set<ContextSymbol*, FoldedHash, FoldedEqual> Index;
};

}  // namespace glosa

#endif
