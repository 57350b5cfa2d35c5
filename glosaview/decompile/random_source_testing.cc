/*
 * Builds a help source from one seeded generator, so that a seed that fails can be run again. The
 * first name of each topic is drawn before any text is written, which lets a reference lead
 * forward to a later topic. Headers and bodies then follow in turn, appended to one string. The
 * random choices all draw from the same generator, so a draw added or moved changes what follows
 * it for a given seed.
 */
#include "glosaview/decompile/random_source_testing.h"

#include <random>
#include <set>
#include <vector>

#include "text/upper_case.h"

namespace glosaview::testing_support {

namespace {

constexpr std::string_view LineEnd = "\r\n";

class SourceMaker {
 public:
  explicit SourceMaker(uint32_t seed) : Random(seed) {}

  std::string Make() {
    const int topics = 1 + Below(7);
    for (int topic = 0; topic < topics; ++topic) Defined.push_back(NewName());
    if (Chance(10)) {
      // Its first line is lost; the rest is a topic without a name.
      Line("lost " + Word());
      Body();
    }
    for (int topic = 0; topic < topics; ++topic) {
      Header(topic);
      Body();
      // Control-Z alone on a line ends the topic early, so the body after it belongs to a topic
      // without a name.
      if (Chance(10)) {
        Line("\x1A");
        Body();
      }
      for (int blank = Below(3); blank > 0; --blank) Line("");
    }
    // Source is a member and would be copied without the move. It is left emptied, so a maker
    // serves for one call.
    return std::move(Source);
  }

 private:
  // Gives 0 to bound - 1; bound must be above zero, as it divides.
  int Below(int bound) { return static_cast<int>(Random() % static_cast<uint32_t>(bound)); }
  bool Chance(int percent) { return Below(100) < percent; }

  // The list must not be empty. The result refers into it, so callers that pass a list written in
  // place must copy the string within the same statement, as those here do.
  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
  }

  void Line(const std::string& text) {
    Source += text;
    Source += LineEnd;
  }

  // Names that differ only in capitals count as the same, so the upper-cased form is what must be
  // new; a name already used is drawn again.
  std::string NewName() {
    while (true) {
      std::string name;
      switch (Below(6)) {
        case 0:
          name = Pick<std::string>({"$", "-", "\x90", "!", "9", "_"});
          break;
        case 1:
          // Alike in their first 20 characters: the unit cuts them so.
          name = "TwentyCharacterStart" + std::to_string(Below(30));
          break;
        default:
          name = Identifier(1 + Below(12));
      }
      std::string key = name;
      glosa::UpperCase(key);
      if (Keys.insert(key).second) return name;
    }
  }

  std::string Identifier(int length) {
    static const std::string letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::string name;
    // 63 is the length of letters: twice 26, ten digits and the underscore.
    for (int i = 0; i < length; ++i) name += letters[static_cast<std::size_t>(Below(63))];
    return name;
  }

  // With now and then a number, one given before among them.
  void Header(int topic) {
    std::string line = Pick<std::string>({".topic ", ".TOPIC ", "  .  Topic  "});
    const int names = Chance(70) ? 1 : 2 + Below(2);
    for (int i = 0; i < names; ++i) {
      // One arm gives a temporary, so name is bound to a copy and stays valid while Extra makes
      // Defined grow. The added names can be referred to from this topic's body onward.
      const std::string& name = i == 0 ? Defined[static_cast<std::size_t>(topic)] : Extra();
      if (i > 0) line += Chance(50) ? ", " : " ,";
      line += name;
      if (Chance(25)) {
        // The numbers drawn afresh run from 0 to 299; about three in ten repeat an earlier one
        // once there is any.
        const int number = !Numbers.empty() && Chance(30) ? Pick(Numbers) : Below(300);
        line += "=" + std::to_string(number);
        Numbers.push_back(number);
      }
    }
    Line(line);
  }

  std::string Extra() {
    std::string name = NewName();
    Defined.push_back(name);
    return name;
  }

  void Body() {
    // Zero to three paragraphs, so a topic may be empty; with no blank line between them, fixed
    // and wrapping lines meet directly.
    for (int paragraph = Below(4); paragraph > 0; --paragraph) {
      for (int blank = Below(3); blank > 0; --blank) Line("");
      const bool fixed = Chance(35);
      for (int line = 1 + Below(4); line > 0; --line) Line(fixed ? FixedLine() : WrappingLine());
    }
  }

  std::string FixedLine() { return std::string(1 + Below(3), ' ') + Text(1 + Below(8)); }

  // Lines that begin with a blank or a dot would mean something else.
  std::string WrappingLine() {
    std::string text = Text(1 + Below(12));
    if (Chance(10)) text = Pick<std::string>({"\t", "\x08"}) + text;
    return text;
  }

  std::string Text(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
      if (i > 0) text += Chance(10) ? "  " : " ";
      text += Chance(25) ? Reference() : Word();
    }
    if (Chance(10)) text += ' ';
    return text;
  }

  std::string Word() {
    // A single opening brace would begin a reference, so the literal ones are doubled; a closing
    // brace outside a reference stands for itself.
    static const std::vector<std::string> words = {
        "help", "the",  "Editor", "menu",     "caf\x82", "\x85",  "na\x8Bve", "50%",
        "{{",   "a{{b", "x}",     "end:",     "{{{{",    "\xFF",  "\t",       "\x1A",
        "\x01", "\x7F", "\xFD",   "\xB0\xB1", "key.",    "etc..", "(see",     "it)",
    };
    return Pick(words);
  }

  // Every form: shown text and name, the name alone, no shown text, no
  // name, a name never defined, a name in other capitals.
  std::string Reference() {
    std::string target;
    switch (Below(5)) {
      case 0:
        target = "Missing" + std::to_string(Below(3));
        break;
      case 1:
        // With no name the forms below become {}, {:} or {see:}.
        target = "";
        break;
      default:
        target = Pick(Defined);
        // Still leads to the same topic, since capitals do not count in names.
        if (Chance(30)) glosa::UpperCase(target);
    }
    if (Chance(20) && target.find(':') == std::string::npos) return "{" + target + "}";
    if (Chance(10)) return "{:" + target + "}";
    return "{" + Shown() + ":" + target + "}";
  }

  std::string Shown() {
    std::string shown = Pick<std::string>({"see", "the key", "caf\x82", "a{b", "x"});
    if (Chance(30)) shown += " " + Pick<std::string>({"list", "more text", "\x85"});
    return shown;
  }

  std::mt19937 Random;
  std::string Source;
  std::vector<std::string> Defined;
  // The names given so far in upper case, for NewName alone; Defined holds them as they are
  // written.
  std::set<std::string> Keys;
  std::vector<int> Numbers;
};

}  // namespace

std::string RandomSource(uint32_t seed) {
  return SourceMaker(seed).Make();
}

}  // namespace glosaview::testing_support
