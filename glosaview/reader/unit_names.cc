#include "glosaview/reader/unit_names.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "glosaview/reader/messages.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/whole_file.h"

namespace glosaview {

namespace {

// A unit is small: one line for each topic name.
constexpr int32_t MaxUnitSize = 4 * 1024 * 1024;

// "  hc" + the name padded or cut to 20 characters + " = " + number + ";"
constexpr std::string_view ConstantStart = "  hc";
constexpr std::size_t NameField = 20;
constexpr std::string_view Equals = " = ";

class UnitParser {
 public:
  UnitParser(std::string_view fileName, std::string_view bytes)
      : FileName(fileName), Lines(SplitLines(bytes)) {}

  // unit -> unitline '' 'interface' '' 'const' '' { constant } ''
  //         'implementation' '' 'end.'    (a line each, '' an empty one)
  // unitline -> 'unit' name ';'
  std::optional<std::string> Parse() {
    if (!UnitLine()) return Problem("«unit NOM;»");
    for (std::string_view expected : {"", "interface", "", "const", ""}) {
      if (!Take(expected)) return Problem(Described(expected));
    }
    while (Next() && !Next()->empty()) {
      if (!ConstantLine(*Next())) return Problem("une constante «  hcNOM = NUMÉRO;»");
      ++Line;
    }
    for (std::string_view expected : {"", "implementation", "", "end."}) {
      if (!Take(expected)) return Problem(Described(expected));
    }
    if (Next()) return Problem("la fin du fichier après «end.»");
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
      bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
    }
    return lines;
  }

  static std::string Described(std::string_view expected) {
    return expected.empty() ? "une ligne vide" : "«" + std::string(expected) + "»";
  }

  const std::string_view* Next() const { return Line < Lines.size() ? &Lines[Line] : nullptr; }

  bool Take(std::string_view expected) {
    if (!Next() || *Next() != expected) return false;
    ++Line;
    return true;
  }

  bool UnitLine() {
    if (!Next() || !Next()->starts_with("unit ") || !Next()->ends_with(";")) return false;
    Names.emplace(FileName, std::string(Next()->substr(5, Next()->size() - 6)));
    ++Line;
    return true;
  }

  bool ConstantLine(std::string_view line) {
    const std::size_t numberAt = ConstantStart.size() + NameField + Equals.size();
    if (line.size() < numberAt + 2 || !line.starts_with(ConstantStart) ||
        line.substr(ConstantStart.size() + NameField, Equals.size()) != Equals ||
        !line.ends_with(";")) {
      return false;
    }
    std::string_view name = line.substr(ConstantStart.size(), NameField);
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    const std::optional<uint16_t> value = Number(line.substr(numberAt, line.size() - numberAt - 1));
    if (name.empty() || !value) return false;
    Names->Add(UnitConstant{std::string(name), *value});
    return true;
  }

  static std::optional<uint16_t> Number(std::string_view digits) {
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
    return messages::WarningLine(
        FileName, messages::UnitNotGlosaLayout(static_cast<int>(Line) + 1, expected));
  }

  std::string FileName;
  std::vector<std::string_view> Lines;
  std::size_t Line = 0;
};

UnitReading ReadUnit(glosa::Host& host, std::string_view unitFileName) {
  return ParseUnit(unitFileName, ReadWholeFile(host, unitFileName, MaxUnitSize));
}

}  // namespace

std::string UnitNameBeside(std::string_view helpFileName) {
  const std::size_t base = helpFileName.find_last_of("/\\") + 1;
  const std::size_t dot = helpFileName.rfind('.');
  const std::size_t end = dot == std::string_view::npos || dot < base ? helpFileName.size() : dot;
  const std::string_view baseName = helpFileName.substr(base, end - base);
  // As GLOSA names the unit it writes: in small letters after a base name
  // that has some.
  const bool small =
      std::any_of(baseName.begin(), baseName.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  return std::string(helpFileName.substr(0, end)) + (small ? ".pas" : ".PAS");
}

UnitReading ReadUnitBeside(glosa::Host& host, std::string_view helpFileName) {
  const std::string unitName = UnitNameBeside(helpFileName);
  if (!host.GetAttributes(unitName)) return {};
  try {
    return ReadUnit(host, unitName);
  } catch (const ReadError& error) {
    return UnitReading{std::nullopt, messages::WarningLine(unitName, error.Problem())};
  }
}

UnitReading ReadNamedUnit(glosa::Host& host, std::string_view unitFileName) {
  return ReadUnit(host, unitFileName);
}

UnitReading ParseUnit(std::string_view fileName, std::string_view bytes) {
  UnitParser parser(fileName, bytes);
  if (std::optional<std::string> warning = parser.Parse())
    return UnitReading{std::nullopt, warning};
  return UnitReading{std::move(parser.Names), std::nullopt};
}

}  // namespace glosaview
