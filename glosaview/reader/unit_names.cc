/*
 * Finds the unit that belongs to a help file, reads it whole and turns its constant lines into
 * names for context numbers. The parser walks the lines in one pass and stops at the first that
 * departs from the fixed layout, which becomes a warning with its line number. Both ways of
 * reading a unit from the host end in ParseUnit; they differ in whether a ReadError becomes a
 * warning or reaches the caller.
 */
#include "glosaview/reader/unit_names.h"

#include <cstddef>
#include <vector>

#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/whole_file.h"
#include "language/file_name.h"
#include "language/unit_layout.h"

namespace glosaview {

namespace {

// A unit is small: one line for each topic name.
constexpr int32_t MaxUnitSize = 4 * 1024 * 1024;

// Line moves on only once a line has been accepted, so on failure it still stands at the offending
// one, which Problem reports.
class UnitParser {
 public:
  UnitParser(std::string_view fileName, std::string_view bytes)
      : FileName(fileName), Lines(SplitLines(bytes)) {}

  // unit -> unitline '' 'interface' '' 'const' '' { constant } ''
  //         'implementation' '' 'end.'    (a line each, '' an empty one)
  // unitline -> 'unit' name ';'
  std::optional<std::string> Parse() {
    // The unit's line has to come first, because it creates Names, which ConstantLine adds to
    // without a check. The result is a warning, or nullopt when every line matched.
    if (!UnitLine()) return Problem(reader_texts::UnitLineExpected());
    for (std::string_view expected : glosa::UnitLinesBeforeConstants) {
      if (!Take(expected)) return Problem(reader_texts::LineExpected(expected));
    }
    // An empty line ends the constants but is not taken here; it is left for the lines expected
    // after them. A unit may have no constants at all.
    while (Next() && !Next()->empty()) {
      if (!ConstantLine(*Next())) return Problem(reader_texts::ConstantLineExpected());
      ++Line;
    }
    for (std::string_view expected : glosa::UnitLinesAfterConstants) {
      if (!Take(expected)) return Problem(reader_texts::LineExpected(expected));
    }
    if (Next()) return Problem(reader_texts::EndAfterUnit());
    return std::nullopt;
  }

  // From the unit's line on.
  std::optional<UnitNames> Names;

 private:
  // Lines without their ends; a last line without its end is kept as one.
  static std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
      std::size_t end = bytes.find('\n');
      std::string_view line = bytes.substr(0, end);
      // Without a line feed, find gives npos: the rest is the last line, and everything is removed
      // so that the loop ends. A final line feed adds no empty line after it.
      bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
    }
    return lines;
  }

  const std::string_view* Next() const { return Line < Lines.size() ? &Lines[Line] : nullptr; }

  bool Take(std::string_view expected) {
    if (!Next() || *Next() != expected) return false;
    ++Line;
    return true;
  }

  bool UnitLine() {
    if (!Next() || !Next()->starts_with(glosa::UnitKeyword) ||
        !Next()->ends_with(glosa::UnitNameEnd)) {
      return false;
    }
    const std::string_view name = Next()->substr(glosa::UnitKeyword.size());
    // The name is copied, so Names stays valid after the file's bytes are gone.
    Names.emplace(FileName, std::string(name.substr(0, name.size() - glosa::UnitNameEnd.size())));
    ++Line;
    return true;
  }

  bool ConstantLine(std::string_view line) {
    using glosa::ConstantEnd, glosa::ConstantEquals, glosa::ConstantNameWidth, glosa::ConstantStart;
    const std::size_t numberAt = ConstantStart.size() + ConstantNameWidth + ConstantEquals.size();
    // The size is checked first, with room for one digit at least, so that the substr calls below
    // start within the line; substr throws when it starts past the end.
    if (line.size() < numberAt + 1 + ConstantEnd.size() || !line.starts_with(ConstantStart) ||
        line.substr(ConstantStart.size() + ConstantNameWidth, ConstantEquals.size()) !=
            ConstantEquals ||
        !line.ends_with(ConstantEnd)) {
      return false;
    }
    std::string_view name = line.substr(ConstantStart.size(), ConstantNameWidth);
    // The name is padded with blanks to its column: in a column of 20, Index has its last letter
    // at 4, so 20 - 5 = 15 blanks go. If all are blanks, npos + 1 wraps to 0, the whole name goes,
    // and the empty name is refused below.
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    const std::optional<uint16_t> value =
        Number(line.substr(numberAt, line.size() - numberAt - ConstantEnd.size()));
    if (name.empty() || !value) return false;
    Names->Add(UnitConstant{std::string(name), *value});
    return true;
  }

  static std::optional<uint16_t> Number(std::string_view digits) {
    // Five digits give at most 99999, which cannot overflow value; the check after the loop then
    // refuses 65536 and above. Leading zeros pass.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    uint32_t value = 0;
    for (char digit : digits) {
      if (digit < '0' || digit > '9') return std::nullopt;
      value = value * 10 + static_cast<uint32_t>(digit - '0');
    }
    if (value > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(value);
  }

  std::string Problem(std::string_view expected) const {
    // Line counts from 0, the message from 1. When the lines run out early, the number is one past
    // the last line.
    return reader_texts::WarningLine(
        FileName, reader_texts::UnitNotGlosaLayout(static_cast<int>(Line) + 1, expected));
  }

  std::string FileName;
  // Views into the bytes given to the constructor, which must outlive the parser.
  std::vector<std::string_view> Lines;
  std::size_t Line = 0;
};

UnitReading ReadUnit(glosa::Host& host, std::string_view unitFileName) {
  return ParseUnit(unitFileName, ReadWholeFile(host, unitFileName, MaxUnitSize));
}

}  // namespace

std::string UnitNameBeside(std::string_view helpFileName) {
  return glosa::DefaultExtension(helpFileName, glosa::UnitExtension, true);
}

UnitReading ReadUnitBeside(glosa::Host& host, std::string_view helpFileName) {
  // Named as it stands on the disk, where its letter case may differ.
  const std::string unitName = host.FoundName(UnitNameBeside(helpFileName));
  if (!host.GetAttributes(unitName)) return {};
  // This unit is optional, so failing to read it only costs the names; the error's problem becomes
  // the warning.
  try {
    return ReadUnit(host, unitName);
  } catch (const ReadError& error) {
    return UnitReading{std::nullopt, reader_texts::WarningLine(unitName, error.Problem())};
  }
}

UnitReading ReadNamedUnit(glosa::Host& host, std::string_view unitFileName) {
  return ReadUnit(host, unitFileName);
}

UnitReading ParseUnit(std::string_view fileName, std::string_view bytes) {
  UnitParser parser(fileName, bytes);
  // Names may already hold the constants before the bad line; they are dropped, so a reading has
  // either all the names or none.
  if (std::optional<std::string> warning = parser.Parse())
    return UnitReading{std::nullopt, warning};
  return UnitReading{std::move(parser.Names), std::nullopt};
}

}  // namespace glosaview
