/*
 * Writes a help source of about the wanted size in code page 850 with CR LF line ends and, if
 * asked, the same document as Texinfo in UTF-8. The Generator's constructor settles the topics,
 * names and numbers first, because a reference may point to a topic not yet written; Generate then
 * writes topic after topic. Text is made as paragraphs of pieces, and each piece is rendered once
 * for either format, so both say the same. Random numbers from fixed seeds drive every choice, so
 * adding, dropping or moving a draw changes all that follows it. Asking for Texinfo takes no draws
 * and leaves the source as it is.
 */
#include "bench/help_source_generator.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "glosa/helpfile/help_format.h"
#include "language/context_numbering.h"
#include "text/code_page_850.h"

namespace glosa::bench {

namespace {

constexpr int MaxContext = glosa::MaxIndexContext;
constexpr int FirstContext = glosa::FirstAutomaticContext;

// splitmix64: the same numbers on every machine and with every library,
// which the distributions of <random> do not promise.
class Random {
 public:
  explicit Random(uint64_t seed) : State(seed) {}

  // Gives 0 to bound - 1, so bound must be above zero. State moves on by one step a call, and its
  // overflow is plain unsigned wrapping.
  int Below(int bound) {
    State += 0x9E3779B97F4A7C15ull;
    uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int>((z ^ (z >> 31)) % static_cast<uint64_t>(bound));
  }
  // Percent(30) is true for the draws 0 to 29. It uses up one draw whatever the chance.
  bool Percent(int chance) { return Below(100) < chance; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  uint64_t State;
};

// The words are written here in UTF-8 and go to the source in code page 850.
constexpr std::array<std::string_view, 64> TextWords = {
    "the",     "file",    "is",       "saved",    "when",    "you",       "press",   "a",
    "key",     "window",  "shows",    "line",     "and",     "of",        "to",      "text",
    "menu",    "opens",   "block",    "marked",   "cursor",  "moves",     "one",     "word",
    "page",    "screen",  "with",     "every",    "option",  "stays",     "after",   "restart",
    "search",  "finds",   "next",     "match",    "in",      "current",   "editor",  "changes",
    "undo",    "takes",   "back",     "last",     "command", "clipboard", "holds",   "copied",
    "fenêtre", "écran",   "touche",   "déplacer", "où",      "à",         "élément", "sélection",
    "ligne",   "données", "première", "entrée",   "ça",      "même",      "août",    "Noël",
};

// Plain ASCII, so names made of these have the same bytes in code page 850 and UTF-8 and need no
// conversion in either output.
constexpr std::array<std::string_view, 32> NameWords = {
    "File",  "Edit",   "Search",  "Window", "Options", "Print", "Block",  "Cursor",
    "Keys",  "Find",   "Replace", "Save",   "Open",    "Menu",  "Help",   "Index",
    "Macro", "Screen", "Colour",  "Mouse",  "Tab",     "Line",  "Page",   "Undo",
    "Clip",  "Text",   "Mark",    "Font",   "Disk",    "Error", "Status", "Shell",
};

// None of these holds a brace, so they can go into a Words piece without escaping.
constexpr std::array<std::string_view, 12> KeyNames = {
    "F1",     "F2",     "F3",        "F10", "Alt+X", "Ctrl+F",
    "Ctrl+R", "Ctrl+Y", "Shift+Del", "Ins", "Esc",   "Ctrl+K B",
};

// A character that code page 850 lacks becomes a question mark. The result has one byte a
// character: "écran" shrinks from six bytes to five, so that size() counts columns.
std::string ToCp850(std::string_view utf8) {
  std::string bytes;
  while (!utf8.empty()) {
    const common::Utf8Character character = common::DecodeUtf8(utf8);
    bytes += Cp850FromCodePoint(character.CodePoint).value_or('?');
    utf8.remove_prefix(character.Length);
  }
  return bytes;
}

// Changes only A to Z, which is enough for the ASCII names.
std::string LowerCase(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// One run of a line: plain words, a reference, or a literal brace.
struct Piece {
  enum class Kind { Words, Reference, Brace };
  Kind What = Kind::Words;
  // In code page 850: the words, or the reference's shown text.
  std::string Text;
  // The reference's target, an index into the names; -1 for none.
  int Target = -1;
  // Set when Text is not the target's name; the source then needs the form with both, and Texinfo
  // a second argument.
  bool ShownDiffers = false;
  // Applies to the source only: Texinfo tells node names apart by case, so there the name stays as
  // it was defined.
  bool LowerCaseTarget = false;
};

// Fixed lines are indented by two blanks in both forms and stand in an @example block in Texinfo.
// EmptyLinesBefore counts for the source only.
struct Paragraph {
  bool Fixed = false;
  int EmptyLinesBefore = 1;
  std::vector<std::vector<Piece>> Lines;
};

// Good for one call of Generate, since the counts and the random state run on from topic to topic.
class Generator {
 public:
  Generator(int64_t targetBytes, std::ostream& source, std::ostream* texinfo)
      : Source(source), Texinfo(texinfo), Words(ConvertedWords()) {
    // Even a target of zero gives one topic.
    Counts.Topics =
        static_cast<int>(std::clamp<int64_t>(targetBytes / BytesPerTopic, 1, MaxTopics));
    // Divided by the clamped count: when MaxTopics cuts the number of topics, each one grows
    // instead, and the source still comes near its target.
    TopicBytes = targetBytes / Counts.Topics;
    MakeNames();
  }

  GeneratedDocument Generate() {
    BeginTexinfo();
    for (int topic = 0; topic < Counts.Topics; ++topic) WriteTopic(topic);
    if (Texinfo) *Texinfo << "@bye\n";
    // UndefinedUsed counts references, and these start again at the first name after the last.
    // With 10 such names, 4 references use 4 names, but 13 use 10.
    Counts.UndefinedNames = std::min(UndefinedUsed, static_cast<int>(Undefined.size()));
    return Counts;
  }

 private:
  static std::vector<std::string> ConvertedWords() {
    std::vector<std::string> words;
    for (std::string_view word : TextWords) words.push_back(ToCp850(word));
    return words;
  }

  // One to three names a topic, some topics with an explicit number that
  // skips ahead; the numbers stay within the index.
  void MakeNames() {
    // Two passes: the first draws how many names each topic has, because the second must know how
    // many are still to be numbered before it may skip ahead.
    int next = FirstContext;
    int namesLeft = 0;
    std::vector<int> counts;
    for (int topic = 0; topic < Counts.Topics; ++topic) {
      const int roll = Names.Below(100);
      // 40 in 100 topics get one name, 40 get two and 20 get three, 1.8 on average.
      counts.push_back(roll < 40 ? 1 : roll < 80 ? 2 : 3);
      namesLeft += counts.back();
    }
    for (int topic = 0; topic < Counts.Topics; ++topic) {
      TopicFirstName.push_back(static_cast<int>(Defined.size()));
      int number = -1;
      const int gap = 1 + Names.Below(20);
      // The sum is one past the last number needed if no later topic skips. With next 100, gap 5
      // and 10 names left, the numbers run from 105 to 114 and the sum is 115. namesLeft still
      // includes this topic's names.
      if (topic > 0 && Names.Percent(4) && next + gap + namesLeft <= MaxContext + 1) {
        next += gap;
        number = next;
      }
      ExplicitNumber.push_back(number);
      // The running count at the end makes each name unique, even when case is ignored, though the
      // words before it may repeat.
      for (int i = 0; i < counts[topic]; ++i) {
        Defined.push_back(std::string(Names.Pick(NameWords)) + std::string(Names.Pick(NameWords)) +
                          std::to_string(Defined.size()));
      }
      next += counts[topic];
      namesLeft -= counts[topic];
    }
    // An end mark, so that NamesOf works for the last topic too. Topics with 1, 2 and 1 names give
    // 0, 1, 3, 4, and the second topic has 3 - 1 = 2.
    TopicFirstName.push_back(static_cast<int>(Defined.size()));
    // One past the highest number given, so the numbers skipped by gaps are counted as well.
    Counts.Contexts = next;
    Counts.DefinedNames = static_cast<int>(Defined.size());
    // No word in NameWords starts with "Old", so none of these can match a defined name.
    for (int i = 0; i < 2 * Counts.Topics; ++i) {
      Undefined.push_back("Old" + std::string(Names.Pick(NameWords)) + std::to_string(i));
    }
  }

  // Targets number the defined names first and the undefined ones after them: with 180 defined,
  // target 182 is Undefined[2].
  const std::string& NameOf(int target) const {
    return target < Counts.DefinedNames ? Defined[target] : Undefined[target - Counts.DefinedNames];
  }

  int NamesOf(int topic) const { return TopicFirstName[topic + 1] - TopicFirstName[topic]; }

  int AnyNameOf(int topic) { return TopicFirstName[topic] + Text.Below(NamesOf(topic)); }

  // Half of the references go to a topic close by, half anywhere.
  int OtherTopic(int topic, bool forward) {
    // The distance stays within the topics on that side. From topic 10 backwards, a close one is 1
    // to 8 away and any other 1 to 10. The first topic has none before it and the last none after
    // it, so they get themselves.
    const int room = forward ? Counts.Topics - 1 - topic : topic;
    if (room == 0) return topic;
    const int distance = 1 + (Text.Percent(50) ? Text.Below(std::min(room, 8)) : Text.Below(room));
    return forward ? topic + distance : topic - distance;
  }

  int ReferenceTarget(int topic) {
    if (Text.Percent(1)) {
      // Taken in turn, so that the names never defined add up.
      return Counts.DefinedNames + UndefinedUsed++ % static_cast<int>(Undefined.size());
    }
    // Of the references to defined names, 10 in 100 stay in their own topic, 40 go back and 50 go
    // forward.
    const int roll = Text.Below(100);
    if (roll < 10) return AnyNameOf(topic);
    return AnyNameOf(OtherTopic(topic, roll >= 50));
  }

  Piece Reference(int topic) {
    Piece piece;
    piece.What = Piece::Kind::Reference;
    piece.Target = ReferenceTarget(topic);
    piece.LowerCaseTarget = Text.Percent(10);
    piece.ShownDiffers = Text.Percent(45);
    if (piece.ShownDiffers) {
      const int words = 1 + Text.Below(3);
      for (int i = 0; i < words; ++i) {
        // The first 48 words are the ASCII ones, so shown text has no accented letters. No word
        // holds a colon or a brace, which would break up the reference in the source.
        piece.Text += (i > 0 ? " " : "") + Words[static_cast<std::size_t>(Text.Below(48))];
      }
    } else {
      piece.Text = NameOf(piece.Target);
    }
    ++Counts.References;
    return piece;
  }

  Piece WordsPiece(int count) {
    Piece piece;
    for (int i = 0; i < count; ++i) {
      piece.Text += (i > 0 ? " " : "") +
                    Words[static_cast<std::size_t>(Text.Below(static_cast<int>(Words.size())))];
    }
    return piece;
  }

  // Counts what the reader sees, with one blank a piece. Braces and a target behind other text are
  // left out, so the line in the source may be longer.
  static std::size_t ShownWidth(const std::vector<Piece>& line) {
    std::size_t width = 0;
    for (const Piece& piece : line) width += piece.Text.size() + 1;
    return width;
  }

  std::vector<Piece> WrappingLine(int topic) {
    std::vector<Piece> line;
    // The line is filled until it reaches 50 to 73 columns, and its last piece may go beyond that.
    const std::size_t width = 50 + static_cast<std::size_t>(Text.Below(24));
    while (ShownWidth(line) < width) {
      // In thousandths: 70 for a reference, 3 for a brace, and the rest for one to three words.
      const int roll = Text.Below(1000);
      if (roll < 70) {
        line.push_back(Reference(topic));
      } else if (roll < 73) {
        Piece brace = WordsPiece(1);
        brace.What = Piece::Kind::Brace;
        line.push_back(brace);
      } else {
        line.push_back(WordsPiece(1 + Text.Below(3)));
      }
    }
    return line;
  }

  // A table row: a reference or a key in the first column, words after it.
  std::vector<Piece> FixedLine(int topic, bool keys) {
    std::vector<Piece> line;
    Piece first;
    if (keys) {
      first.Text = std::string(Text.Pick(KeyNames));
    } else {
      first = Reference(topic);
    }
    line.push_back(first);
    line.push_back(WordsPiece(2 + Text.Below(4)));
    return line;
  }

  Paragraph MakeParagraph(int topic, bool first, bool previousFixed) {
    Paragraph paragraph;
    paragraph.Fixed = Text.Percent(30);
    const int roll = Text.Below(100);
    // A topic's first paragraph follows its header directly. The same roll serves the next test,
    // where 92 to 99 drops the empty line, so that never meets the two lines given for 0 to 11.
    paragraph.EmptyLinesBefore = first ? 0 : roll < 12 ? 2 : 1;
    // A change of indentation ends a paragraph without an empty line.
    if (!first && paragraph.Fixed != previousFixed && roll >= 92) paragraph.EmptyLinesBefore = 0;
    // Drawn once a paragraph, so a table has either keys or references all the way down its first
    // column.
    const bool keys = Text.Percent(50);
    const int lines = paragraph.Fixed ? 2 + Text.Below(7) : 1 + Text.Below(7);
    for (int i = 0; i < lines; ++i) {
      paragraph.Lines.push_back(paragraph.Fixed ? FixedLine(topic, keys) : WrappingLine(topic));
    }
    return paragraph;
  }

  // Before the i-th piece of a line: a blank, or in a table the padding up
  // to the second column.
  static void Separate(std::string& text, bool fixed, std::size_t i) {
    if (fixed && i == 1) {
      // Pads to 26 characters, indentation included: "  F1" gets 22 blanks. A first column of 30
      // characters gets a single blank, so the two never run together.
      text.resize(std::max<std::size_t>(text.size() + 1, 26), ' ');
    } else if (i > 0) {
      text += ' ';
    }
  }

  std::string SourceReference(const Piece& piece) const {
    std::string target = NameOf(piece.Target);
    if (piece.LowerCaseTarget) target = LowerCase(target);
    // Gives {FileMenu7}, or {the menu:FileMenu7} when the shown text differs.
    return "{" + (piece.ShownDiffers ? piece.Text + ":" : "") + target + "}";
  }

  std::string SourceLine(const std::vector<Piece>& line, bool fixed) const {
    std::string text = fixed ? "  " : "";
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Piece& piece = line[i];
      std::string shown;
      switch (piece.What) {
        case Piece::Kind::Words:
          shown = piece.Text;
          break;
        case Piece::Kind::Reference:
          shown = SourceReference(piece);
          break;
        case Piece::Kind::Brace:
          // Only the opening brace is doubled in the source; Texinfo needs an @ before both.
          shown = "{{" + piece.Text + "}";
          break;
      }
      Separate(text, fixed, i);
      text += shown;
    }
    return text;
  }

  std::string TexinfoReference(const Piece& piece) const {
    // Texinfo refuses a reference to a node that does not exist.
    if (piece.Target >= Counts.DefinedNames) return Cp850ToUtf8(piece.Text);
    // The target may be a topic's first name, which is a node, or a later one, which WriteTopic
    // writes as an anchor; @ref takes either.
    return "@ref{" + NameOf(piece.Target) +
           (piece.ShownDiffers ? "," + Cp850ToUtf8(piece.Text) : "") + "}";
  }

  std::string TexinfoLine(const std::vector<Piece>& line, bool fixed) const {
    std::string text = fixed ? "  " : "";
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Piece& piece = line[i];
      Separate(text, fixed, i);
      switch (piece.What) {
        case Piece::Kind::Words:
          text += Cp850ToUtf8(piece.Text);
          break;
        case Piece::Kind::Reference:
          text += TexinfoReference(piece);
          break;
        case Piece::Kind::Brace:
          text += "@{" + Cp850ToUtf8(piece.Text) + "@}";
          break;
      }
    }
    return text;
  }

  // 3 in 100 headers have a capital and 2 a blank after the dot, so these spellings get read too.
  // An explicit number stands after the first name only, as in ".topic FileMenu12=240,
  // EditFind13".
  std::string Header(int topic) {
    const int roll = Text.Below(100);
    std::string header = roll < 3 ? ".Topic " : roll < 5 ? ". topic " : ".topic ";
    for (int i = 0; i < NamesOf(topic); ++i) {
      if (i > 0) header += ", ";
      header += Defined[TopicFirstName[topic] + i];
      if (i == 0 && ExplicitNumber[topic] >= 0)
        header += "=" + std::to_string(ExplicitNumber[topic]);
    }
    return header;
  }

  void BeginTexinfo() {
    if (!Texinfo) return;
    *Texinfo << "\\input texinfo\n@setfilename generated.info\n@documentencoding UTF-8\n"
                "@settitle Generated help\n\n@node Top\n@top Generated help\n\n@menu\n";
    // The menu lists only first names, the ones that become nodes.
    for (int topic = 0; topic < Counts.Topics; ++topic) {
      *Texinfo << "* " << Defined[TopicFirstName[topic]] << "::\n";
    }
    *Texinfo << "@end menu\n\n";
  }

  void WriteTopic(int topic) {
    std::string source = Header(topic) + "\r\n";
    std::string texinfo = "@node " + Defined[TopicFirstName[topic]] + "\n@chapter " +
                          Defined[TopicFirstName[topic]] + "\n";
    // Without these anchors, references to a topic's second or third name would lead nowhere in
    // Texinfo.
    for (int i = 1; i < NamesOf(topic); ++i) {
      texinfo += "@anchor{" + Defined[TopicFirstName[topic] + i] + "}\n";
    }
    bool previousFixed = false;
    // What the topics so far fell short of, or went over, evens out here.
    const auto end = static_cast<std::size_t>(
        std::max<int64_t>((topic + 1) * TopicBytes - Counts.SourceBytes, 1));
    // Whole paragraphs are added, so a topic tends to end a little over. With 500 bytes a topic, a
    // first one of 560 leaves 1000 - 560 = 440 for the second. If nothing is left, the bound is 1
    // and the topic is just its header.
    for (bool first = true; source.size() < end; first = false) {
      const Paragraph paragraph = MakeParagraph(topic, first, previousFixed);
      previousFixed = paragraph.Fixed;
      for (int i = 0; i < paragraph.EmptyLinesBefore; ++i) source += "\r\n";
      // Texinfo gets one empty line however many the source has, since it needs one to part
      // paragraphs.
      texinfo += paragraph.Fixed ? "\n@example\n" : "\n";
      for (const auto& line : paragraph.Lines) {
        source += SourceLine(line, paragraph.Fixed) + "\r\n";
        texinfo += TexinfoLine(line, paragraph.Fixed) + "\n";
      }
      if (paragraph.Fixed) texinfo += "@end example\n";
    }
    source += Text.Percent(15) ? "\r\n\r\n" : "\r\n";
    Source << source;
    // Must follow each topic, as the next one's bound is worked out from it. Texinfo bytes are not
    // counted.
    Counts.SourceBytes += static_cast<int64_t>(source.size());
    if (Texinfo) *Texinfo << texinfo << "\n";
  }

  std::ostream& Source;
  std::ostream* Texinfo;
  const std::vector<std::string> Words;
  // Names and text draw from separate sequences, so a change in how one draws does not shift the
  // other's numbers.
  Random Names{0x474C4F5341ull};
  Random Text{0x48454C50ull};
  // Filled in as the work goes on and also read by it: NameOf relies on DefinedNames, WriteTopic
  // on SourceBytes.
  GeneratedDocument Counts;
  int64_t TopicBytes = 0;
  std::vector<std::string> Defined;
  std::vector<std::string> Undefined;
  std::vector<int> TopicFirstName;
  std::vector<int> ExplicitNumber;
  int UndefinedUsed = 0;
};

}  // namespace

// texinfo may be null. The streams are neither flushed nor closed here; the caller must do that
// before another program reads the files.
GeneratedDocument GenerateHelpSource(int64_t targetBytes, std::ostream& source,
                                     std::ostream* texinfo) {
  return Generator(targetBytes, source, texinfo).Generate();
}

}  // namespace glosa::bench
