/*
 * Chooses the names that headers and references get when a help file is turned back into source.
 * The unit's names, made distinct and grouped by context, are placed first; numbers still without
 * a name then get a made-up one, and last a free name is set aside for references that lead
 * nowhere. The order matters, because a made-up name is checked against those already taken. What
 * cannot be kept is added to the caller's problems and the work goes on.
 */
#include "glosaview/decompile/source_names.h"

#include <algorithm>
#include <set>

#include "glosaview/decompile/source_texts.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/shown_text.h"
#include "language/header_tokens.h"
#include "language/unit_layout.h"
#include "text/upper_case.h"

namespace glosaview {

namespace {

std::string UpperCased(std::string name) {
  glosa::UpperCase(name);
  return name;
}

// What a header reads as one name, on a line of its own: no line end.
bool IsHeaderToken(std::string_view name) {
  std::size_t end = 0;
  return !name.empty() && glosa::NextToken(name, end) == name &&
         name.find_first_of("\r\n") == std::string_view::npos;
}

// Suffixes "_1", "_2"... of equal width sort in the order they are given.
std::string Suffix(std::size_t number, std::size_t count) {
  std::string digits = std::to_string(number);
  // The highest number is count - 1. With 12 names alike the width is 2, so number 3 gives "_03",
  // which sorts before "_10".
  const std::size_t width = std::to_string(count - 1).size();
  return "_" + std::string(width - digits.size(), '0') + digits;
}

class NameChooser {
 public:
  NameChooser(const HelpFile& file, SourceProblems& problems) : File(file), Problems(problems) {
    Names.Headers.resize(file.Topics.size());
  }

  SourceNames Choose() {
    if (File.Names) PlaceUnitNames();
    NameTheRest();
    for (auto& header : Names.Headers) {
      // Stable, so that names with the same number stay in the order they were placed.
      std::stable_sort(header.begin(), header.end(),
                       [](const HeaderName& a, const HeaderName& b) { return a.Value < b.Value; });
    }
    Names.UnresolvedName = Unique("Unresolved");
    return std::move(Names);
  }

 private:
  // The unit's names with those it cut alike made distinct again.
  std::vector<UnitConstant> DistinctConstants() {
    std::vector<UnitConstant> constants = File.Names->Constants();
    std::map<std::string, std::size_t> count;
    // Counted in a pass of its own, because the width of a suffix depends on how many names are
    // alike.
    for (const UnitConstant& constant : constants) ++count[UpperCased(constant.Name)];
    std::map<std::string, std::size_t> seen;
    for (UnitConstant& constant : constants) {
      const std::string key = UpperCased(constant.Name);
      // The first keeps its name: three alike become NAME, NAME_1 and NAME_2.
      const std::size_t number = seen[key]++;
      if (number == 0) continue;
      // A name of full width may have been cut, and its suffix lies past the width, where the
      // compiler cuts it off again. A shorter one was never cut, so its double is a problem.
      if (constant.Name.size() < glosa::ConstantNameWidth) {
        Problems.push_back({"", source_texts::SameName(ShownText(constant.Name))});
      }
      constant.Name += Suffix(number, count[key]);
    }
    return constants;
  }

  void PlaceUnitNames() {
    std::map<uint16_t, std::vector<std::string>> byContext;
    for (const UnitConstant& constant : DistinctConstants()) {
      Taken.insert(UpperCased(constant.Name));
      // Reported, but placed all the same.
      if (!IsHeaderToken(constant.Name)) {
        Problems.push_back({reader_texts::NamePlace(ShownText(constant.Name), constant.Value),
                            source_texts::NotAName()});
      }
      byContext[constant.Value].push_back(constant.Name);
    }
    for (const auto& [context, names] : byContext) PlaceNamesOf(context, names);
  }

  void PlaceNamesOf(uint16_t context, const std::vector<std::string>& names) {
    const std::optional<std::size_t> topic = TopicOfContext(File, context);
    if (!topic) {
      for (const std::string& name : names) {
        Problems.push_back(
            {reader_texts::NamePlace(ShownText(name), context), source_texts::NameWithoutTopic()});
      }
      return;
    }
    Named.insert(context);
    // The first name stays with the topic that has the number. When two topics were given 5, one
    // of them lost it, and the other name goes back to that earlier topic.
    Names.Headers[*topic].push_back({names.front(), context});
    for (std::size_t i = 1; i < names.size(); ++i) {
      Names.Headers[LosingTopicBefore(*topic)].push_back({names[i], context});
    }
    for (const std::string& name : names) {
      // A closing brace would end the reference inside the name, so the first name without one is
      // used; if each has one, the context gets no entry.
      if (name.find('}') == std::string::npos) {
        Names.ReferenceNames.emplace(context, name);
        break;
      }
    }
  }

  // The nearest earlier topic without numbers of its own, preferring one
  // that has no name yet; the topic itself when there is none.
  std::size_t LosingTopicBefore(std::size_t topic) const {
    std::optional<std::size_t> named;
    // Tests before it decrements, so the unsigned index runs from topic - 1 down to 0 and the loop
    // is skipped for topic 0.
    for (std::size_t before = topic; before-- > 0;) {
      if (!File.Topics[before].Contexts.empty()) continue;
      if (Names.Headers[before].empty()) return before;
      if (!named) named = before;
    }
    return named.value_or(topic);
  }

  // Numbers without names: all of them when there is no unit.
  void NameTheRest() {
    for (std::size_t topic = 0; topic < File.Topics.size(); ++topic) {
      for (uint16_t context : File.Topics[topic].Contexts) {
        if (Named.contains(context)) continue;
        const std::string name = Unique("Context" + std::to_string(context));
        // Without a unit, made-up names are expected and are no problem.
        if (File.Names) {
          Problems.push_back({reader_texts::TopicPlace(File, File.Topics[topic]),
                              source_texts::ContextWithoutName(context, name)});
        }
        Named.insert(context);
        Names.Headers[topic].push_back({name, context});
        Names.ReferenceNames.emplace(context, name);
      }
    }
  }

  std::string Unique(std::string name) {
    while (Taken.contains(UpperCased(name))) name += '_';
    // Taken at once, so that no later made-up name can be the same; if Context3 was in use, the
    // result is Context3_.
    Taken.insert(UpperCased(name));
    return name;
  }

  const HelpFile& File;
  SourceProblems& Problems;
  SourceNames Names;
  std::set<std::string> Taken;
  std::set<uint16_t> Named;
};

}  // namespace

SourceNames ChooseSourceNames(const HelpFile& file, SourceProblems& problems) {
  return NameChooser(file, problems).Choose();
}

}  // namespace glosaview
