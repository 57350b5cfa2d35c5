#ifndef LSP_SERVER_SERVER_TEXTS_H
#define LSP_SERVER_SERVER_TEXTS_H

#include <string>
#include <string_view>

#include "glosa/diagnostics/message.h"

// What the server itself says to the author, in UTF-8, in French or in
// English as glosa speaks; the compiler's reports come with their own.
namespace lsp::server_texts {

// After a report that the compiler's first error would have kept from
// coming.
std::string AfterError(glosa::Language words, std::string_view text);

std::string CreateTopic(glosa::Language words, std::string_view name);
std::string SplitLine(glosa::Language words);

std::string ContextNumber(glosa::Language words, int context);
std::string NeverDefined(glosa::Language words);
std::string NoSuchTopic(glosa::Language words, std::string_view name);

std::string NotAName(glosa::Language words, std::string_view name);
std::string NameTaken(glosa::Language words, std::string_view name, std::size_t line);
std::string LineWouldBeTooLong(glosa::Language words, std::size_t line);
std::string NothingToRename(glosa::Language words);

}  // namespace lsp::server_texts

#endif
