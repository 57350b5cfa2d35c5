#ifndef GLOSAVIEW_CLI_CLI_TEXTS_H
#define GLOSAVIEW_CLI_CLI_TEXTS_H

#include <string>
#include <string_view>

// The command line's texts: the version, the usage, and why a command line
// means nothing, in UTF-8, in the chosen language.
namespace glosaview::cli_texts {

std::string_view Version();
std::string_view Usage();
std::string UsageErrorLine(std::string_view problem);
std::string UnknownOption(std::string_view option);
std::string OptionNeedsValue(std::string_view option);
std::string BadWidth(std::string_view value, int largest);
std::string UnknownLanguage(std::string_view value);
std::string TwoModes(std::string_view first, std::string_view second);
std::string NoHelpFile();
std::string TooManyNames(std::string_view extra);
std::string WidthWithoutCheck();
std::string NotesWithoutCheck();
std::string ForceWithoutHtml();
std::string BadMaxPages(std::string_view value);
std::string MaxPagesWithoutHtml();
std::string WatchWithoutHtml();
std::string WatchFailed(std::string_view folder);
std::string SiteWritten(std::string_view folder);
std::string NamesAndNoNames();
std::string OutputFailed();

}  // namespace glosaview::cli_texts

#endif
