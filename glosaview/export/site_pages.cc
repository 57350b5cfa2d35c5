/*
 * Builds the complete contents of a site's files from a parsed help file, as strings. BuildSite
 * fixes the page names once and passes the same list to the index, topic and search builders, so
 * their links agree: entry n is the page of topic n. Text in code page 850 goes through ScreenText
 * to UTF-8 and is then escaped for HTML, while the search data keeps it plain. A topic's body
 * comes from TopicWriter, which first works out which reference owns each byte and then opens and
 * closes elements as the owner changes.
 */
#include "glosaview/export/site_pages.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "common/utf8.h"
#include "glosa/helpfile/help_format.h"
#include "glosaview/export/page_names.h"
#include "glosaview/export/site_assets.h"
#include "glosaview/export/site_texts.h"
#include "text/code_page_850.h"

namespace glosaview {
namespace {

constexpr char Tab = '\t';

// Works byte by byte, which UTF-8 allows: the four characters replaced are ASCII and never occur
// inside a longer sequence. With the quote replaced too, the result also fits a double-quoted
// attribute.
void AppendEscaped(std::string& html, std::string_view utf8) {
  for (char c : utf8) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
}

std::string Escaped(std::string_view utf8) {
  std::string html;
  AppendEscaped(html, utf8);
  return html;
}

// Code page 850 as a text screen shows it, in UTF-8.
std::string ScreenText(std::string_view cp850) {
  // The cast keeps bytes from 128 up from becoming negative where char is signed.
  std::string text;
  for (char byte : cp850)
    common::AppendUtf8(text, glosa::Cp850ScreenGlyph(static_cast<unsigned char>(byte)));
  return text;
}

// A byte of the file's text as a text screen shows it.
void AppendByte(std::string& html, char byte) {
  // Tested before the conversion, which would treat the byte as a glyph. The entity keeps a
  // browser from collapsing the blank or breaking a line at it.
  if (byte == glosa::HardBlank) {
    html += "&nbsp;";
    return;
  }
  AppendEscaped(html, ScreenText(std::string_view(&byte, 1)));
}

std::string ShownName(std::string_view cp850) {
  return Escaped(ScreenText(cp850));
}

// What a topic is called where it is shown: its name, its number, or where
// its record is.
std::string PlainTitle(const HelpFile& file, std::size_t topic) {
  // Tried in order: the name, then the first context number, then the record's offset, so each
  // topic gets a title. The result is not HTML; SearchDataOf uses it as it is, and TitleOf escapes
  // it for pages.
  if (const std::optional<std::string> name = TopicName(file, file.Topics[topic])) {
    return ScreenText(*name);
  }
  const Topic& shown = file.Topics[topic];
  if (!shown.Contexts.empty()) return site_texts::ContextTitle(shown.Contexts.front());
  return site_texts::UnnumberedTitle(shown.Offset);
}

std::string TitleOf(const HelpFile& file, std::size_t topic) {
  return Escaped(PlainTitle(file, topic));
}

// Cuts after the last separator of either kind, so "help/a\b.hlp" gives "b.hlp"; a path with none
// comes back whole.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The page name is escaped here, but text must already be HTML: escaping it again would show the
// entities themselves to the reader.
std::string Link(const std::string& page, const std::string& text) {
  return "<a href=\"" + Escaped(page) + "\">" + text + "</a>";
}

// The title must already be escaped, while the file's name is escaped here. The body is left open,
// and the caller writes the start tag of the main element that PageFoot closes.
std::string PageHead(const HelpFile& file, const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"" + std::string(site_texts::PageLanguage()) +
         "\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         title + " \xE2\x80\x94 " + Escaped(BaseName(file.FileName)) +
         "</title>\n<link rel=\"stylesheet\" href=\"" + StyleSheet + "\">\n</head>\n<body>\n" +
         "<header class=\"bar\">" + Link(IndexPage, Escaped(site_texts::IndexTitle())) +
         "\n<form class=\"search\" id=\"search\" role=\"search\" hidden>\n"
         "<input type=\"search\" id=\"query\" placeholder=\"" +
         Escaped(site_texts::SearchPlaceholder()) + "\" aria-label=\"" +
         Escaped(site_texts::SearchLabel()) + "\" autocomplete=\"off\" data-none=\"" +
         Escaped(site_texts::NoResult()) +
         "\">\n<ul id=\"results\" aria-live=\"polite\"></ul>\n</form>\n</header>\n";
}

// The status is HTML, and an empty one leaves the footer out. The script comes last, when the
// elements before it have been parsed.
std::string PageFoot(const std::string& status) {
  std::string foot = "</main>\n";
  if (!status.empty()) foot += "<footer class=\"status\">" + status + "</footer>\n";
  return foot + "<script src=\"" + SearchScript + "\"></script>\n</body>\n</html>\n";
}

// For each byte of the topic's text, the first reference that covers it.
std::vector<int> ReferenceOwners(const Topic& topic, std::size_t length) {
  // Reference offsets count from 1 over the text of all paragraphs joined, and 0 is taken as the
  // first byte too. Offset 5 with length 3 owns bytes 4, 5 and 6. Bytes outside all references
  // keep -1, and a reference that runs past the end is cut there.
  std::vector<int> owners(length, -1);
  for (std::size_t i = 0; i < topic.References.size(); ++i) {
    const Reference& reference = topic.References[i];
    const std::size_t first = reference.Offset == 0 ? 0 : reference.Offset - 1u;
    for (std::size_t at = first; at < std::min(first + reference.Length, length); ++at) {
      // Where references overlap, the earlier one keeps its bytes and the later one gets just
      // those still free.
      if (owners[at] < 0) owners[at] = static_cast<int>(i);
    }
  }
  return owners;
}

// Writes the body of one topic. It keeps references to its arguments, which must outlive it, and
// Body moves the result out, so an object serves for one call.
class TopicWriter {
 public:
  TopicWriter(const HelpFile& file, const std::vector<std::string>& pageNames, const Topic& topic)
      : File(file), PageNames(pageNames), Shown(topic) {}

  std::string Body() {
    std::size_t length = 0;
    for (const Paragraph& paragraph : Shown.Paragraphs) length += paragraph.Text.size();
    Owners = ReferenceOwners(Shown, length);
    // The place of the paragraph's first byte in the joined text. After a paragraph of 10 bytes,
    // byte 3 of the next is looked up as owner 13.
    std::size_t base = 0;
    for (const Paragraph& paragraph : Shown.Paragraphs) {
      WriteParagraph(paragraph, base);
      base += paragraph.Text.size();
    }
    // Must follow the paragraphs, since writing them gathers the notes.
    WriteNowhereNotes();
    return std::move(Html);
  }

 private:
  // A reference's text never runs out of its paragraph's element: one that
  // goes on into the next paragraph gets a link there too.
  void WriteParagraph(const Paragraph& paragraph, std::size_t base) {
    // The parser drops a line end right after <pre>; the text's own first
    // line end must come after it.
    Html += paragraph.Wraps ? "<p class=\"wrap\">" : "<pre class=\"fixed\">\n";
    // The reference whose element is open now, or -1. It starts afresh in each paragraph, so a
    // reference carried over is opened again.
    int open = -1;
    for (std::size_t i = 0; i < paragraph.Text.size(); ++i) {
      const int owner = Owners[base + i];
      // The old element is closed before the new one opens, so references that touch become
      // neighbours and never nest.
      if (owner != open) {
        if (open >= 0) CloseReference(open);
        if (owner >= 0) OpenReference(owner);
        open = owner;
      }
      const char byte = paragraph.Text[i];
      // Bytes under a reference that leads nowhere are written twice: into the paragraph below and
      // into its note here.
      if (open >= 0 && !TargetOf(ReferenceAt(open))) AppendNoteByte(open, byte);
      if (byte == glosa::TextLineEnd) {
        Html += paragraph.Wraps ? "<br>" : "\n";
      } else if (byte == Tab) {
        // A fixed line's tab keeps its columns, as in a terminal.
        Html += paragraph.Wraps ? ' ' : Tab;
      } else {
        AppendByte(Html, byte);
      }
    }
    if (open >= 0) CloseReference(open);
    Html += paragraph.Wraps ? "</p>\n" : "</pre>\n";
  }

  // Gives nothing both for a context left unresolved and for a number that has no topic. Opening,
  // closing and note gathering all ask this, which keeps start and end tags matched.
  std::optional<std::size_t> TargetOf(const Reference& reference) const {
    if (reference.Target == UnresolvedContext) return std::nullopt;
    return TopicOfContext(File, reference.Target);
  }

  const Reference& ReferenceAt(int index) const {
    return Shown.References[static_cast<std::size_t>(index)];
  }

  // Counts from 1, so reference 0 has the id nowhere-1. The marked text and its note must use the
  // same id, as the one points to the other by it.
  static std::string NoteId(int index) { return "nowhere-" + std::to_string(index + 1); }

  // A reference that leads nowhere says why in a note after the text, which
  // is read aloud with it and seen by all.
  void OpenReference(int index) {
    if (const std::optional<std::size_t> target = TargetOf(ReferenceAt(index))) {
      Html += "<a class=\"ref\" href=\"" + Escaped(PageNames[*target]) + "\">";
      return;
    }
    // Keeps the text already gathered when a reference goes on into another paragraph and is
    // opened a second time.
    NoteTexts.try_emplace(index);
    Html += "<span class=\"ref broken\" aria-describedby=\"" + NoteId(index) + "\">";
  }

  void CloseReference(int index) { Html += TargetOf(ReferenceAt(index)) ? "</a>" : "</span>"; }

  void AppendNoteByte(int index, char byte) {
    std::string& text = NoteTexts[index];
    // A note is running text, so line ends and tabs become blanks whichever kind of paragraph they
    // came from.
    if (byte == glosa::TextLineEnd || byte == Tab) {
      text += ' ';
    } else {
      AppendByte(text, byte);
    }
  }

  void WriteNowhereNotes() {
    if (NoteTexts.empty()) return;
    Html +=
        "<aside class=\"nowhere\">\n<h2>" + Escaped(site_texts::NowhereHeading()) + "</h2>\n<ul>\n";
    // The map is sorted by index, so notes follow the order of the topic's references. Their text
    // was escaped as it was gathered and goes in unchanged; the reason is escaped here.
    for (const auto& [index, text] : NoteTexts) {
      const Reference& reference = ReferenceAt(index);
      const std::string why = reference.Target == UnresolvedContext
                                  ? site_texts::BrokenUndefined()
                                  : site_texts::BrokenNoTopic(reference.Target);
      Html += "<li id=\"" + NoteId(index) + "\"><span class=\"ref broken\">" + text +
              "</span>: " + Escaped(why) + "</li>\n";
    }
    Html += "</ul>\n</aside>\n";
  }

  const HelpFile& File;
  const std::vector<std::string>& PageNames;
  const Topic& Shown;
  std::vector<int> Owners;
  std::string Html;
  // The shown text of each reference that leads nowhere, by its place.
  std::map<int, std::string> NoteTexts;
};

// Contexts 3 and 17 give "3, 17". A topic without numbers gives an empty string, which TopicPage
// takes as no status line.
std::string ContextNumbers(const Topic& topic) {
  std::string numbers;
  for (uint16_t context : topic.Contexts) {
    if (!numbers.empty()) numbers += ", ";
    numbers += std::to_string(context);
  }
  return numbers;
}

// Lists the named constants first, in their own order, so a topic with two names appears twice.
// Topics that have numbers but got no entry that way follow under their titles; those without
// numbers are left to UnnumberedList.
std::string NameList(const HelpFile& file, const std::vector<std::string>& pageNames) {
  std::vector<bool> named(file.Topics.size(), false);
  std::string list = "<ul class=\"names\">\n";
  if (file.Names) {
    for (const UnitConstant& constant : file.Names->Constants()) {
      const std::optional<std::size_t> topic = TopicOfContext(file, constant.Value);
      // A constant whose value leads to no topic has no page to link to.
      if (!topic) continue;
      named[*topic] = true;
      list += "<li>" + Link(pageNames[*topic], ShownName(constant.Name)) +
              " <span class=\"number\">" + std::to_string(constant.Value) + "</span></li>\n";
    }
  }
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    if (!named[topic] && !file.Topics[topic].Contexts.empty()) {
      list += "<li>" + Link(pageNames[topic], TitleOf(file, topic)) + "</li>\n";
    }
  }
  return list + "</ul>\n";
}

std::string NumberTable(const HelpFile& file, const std::vector<std::string>& pageNames) {
  std::string table = "<table class=\"numbers\">\n<thead><tr><th>" +
                      Escaped(site_texts::ContextHeading()) + "</th><th>" +
                      Escaped(site_texts::TopicHeading()) + "</th></tr></thead>\n<tbody>\n";
  // The counter is wider than a context number, so it can pass 65535 and end the loop even with an
  // index of 65536 entries.
  for (std::size_t context = 0; context < file.Index.size(); ++context) {
    const std::optional<std::size_t> topic = TopicOfContext(file, static_cast<uint16_t>(context));
    if (!topic) continue;
    table += "<tr><td>" + std::to_string(context) + "</td><td>" +
             Link(pageNames[*topic], TitleOf(file, *topic)) + "</td></tr>\n";
  }
  return table + "</tbody>\n</table>\n";
}

std::string UnnumberedList(const HelpFile& file, const std::vector<std::string>& pageNames) {
  std::string list;
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    if (file.Topics[topic].Contexts.empty()) {
      list += "<li>" + Link(pageNames[topic], TitleOf(file, topic)) + "</li>\n";
    }
  }
  // With nothing to list, the heading is left out as well.
  if (list.empty()) return list;
  return "<h2>" + Escaped(site_texts::Unnumbered()) + "</h2>\n<ul class=\"names\">\n" + list +
         "</ul>\n";
}

// The topic's text as the search looks in it: blanks of every kind spaces.
std::string SearchText(const Topic& topic) {
  std::string text = TopicText(topic);
  // Done before ScreenText, while each of these is still a single byte of the file's text;
  // afterwards they would be glyphs.
  std::replace(text.begin(), text.end(), glosa::TextLineEnd, ' ');
  std::replace(text.begin(), text.end(), Tab, ' ');
  std::replace(text.begin(), text.end(), glosa::HardBlank, ' ');
  return ScreenText(text);
}

}  // namespace

// The topic must be a valid place in file.Topics, and pageNames must have an entry for each topic,
// since links in the text may lead to any of them.
std::string TopicPage(const HelpFile& file, const std::vector<std::string>& pageNames,
                      std::size_t topic) {
  const Topic& shown = file.Topics[topic];
  const std::string title = TitleOf(file, topic);
  const std::string numbers = ContextNumbers(shown);
  const std::string status =
      numbers.empty() ? "" : Escaped(site_texts::ContextsOf(numbers, shown.Contexts.size()));
  return PageHead(file, title) + "<main class=\"window\">\n<h1 class=\"title\">" + title +
         "</h1>\n<div class=\"text\">\n" + TopicWriter(file, pageNames, shown).Body() + "</div>\n" +
         PageFoot(status);
}

std::string IndexPageOf(const HelpFile& file, const std::vector<std::string>& pageNames) {
  const std::string title = Escaped(site_texts::IndexTitle());
  std::string page =
      PageHead(file, title) + "<main class=\"window\">\n<h1 class=\"title\">" + title + "</h1>\n";
  // A file without topics has no first page to link to, and front() needs a list that is not
  // empty.
  if (!file.Topics.empty()) {
    page += "<p>" + Escaped(site_texts::FirstTopic()) + " " +
            Link(pageNames.front(), TitleOf(file, 0)) + "</p>\n";
  }
  page += "<h2>" + Escaped(site_texts::ByName()) + "</h2>\n" + NameList(file, pageNames) + "<h2>" +
          Escaped(site_texts::ByNumber()) + "</h2>\n" + NumberTable(file, pageNames) +
          UnnumberedList(file, pageNames);
  return page + PageFoot("");
}

std::string SearchDataOf(const HelpFile& file, const std::vector<std::string>& pageNames) {
  nlohmann::json topics = nlohmann::json::array();
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    // Each entry is an array in fixed order: page, title, text. None is HTML, as dump does the
    // quoting for the script.
    topics.push_back({pageNames[topic], PlainTitle(file, topic), SearchText(file.Topics[topic])});
  }
  return "var GlosaTopics = " +
         topics.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ";\n";
}

std::vector<SiteFile> BuildSite(const HelpFile& file) {
  const std::vector<std::string> pageNames = PageNames(file);
  std::vector<SiteFile> site = {
      {IndexPage, IndexPageOf(file, pageNames)},
      {StyleSheet, std::string(StyleSheetText)},
      {SearchScript, std::string(SearchScriptText)},
      {SearchData, SearchDataOf(file, pageNames)},
  };
  // Topic pages follow the four shared files, so topic 0 is entry 4 of the result.
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    site.push_back({pageNames[topic], TopicPage(file, pageNames, topic)});
  }
  return site;
}

}  // namespace glosaview
