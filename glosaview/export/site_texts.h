#ifndef GLOSAVIEW_EXPORT_SITE_TEXTS_H
#define GLOSAVIEW_EXPORT_SITE_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every text of the exported site and of the export's messages, in the
// chosen language and in the viewer's typography (see reader_texts.h), in
// UTF-8.
namespace glosaview::site_texts {

// The system's reason for a failed call.
std::string ErrorReason(int error);

// What is wrong with a folder or a file of the site.
std::string FolderNotMade(int error);
std::string FolderNotOpened(int error);
std::string WriteFailed(int error);
std::string RemoveFailed(int error);
std::string NotOurs(std::size_t others);
std::string NotAFile();

// The pages.
std::string ContextTitle(uint16_t context);
std::string UnnumberedTitle(int32_t offset);
std::string IndexTitle();
std::string ByName();
std::string ByNumber();
std::string Unnumbered();
std::string ContextHeading();
std::string TopicHeading();
std::string FirstTopic();
std::string SearchLabel();
std::string SearchPlaceholder();
std::string NoResult();
// The language the pages are written in, as their lang attribute says it.
std::string_view PageLanguage();
// Why a reference leads nowhere, under a heading after the topic's text.
std::string NowhereHeading();
std::string BrokenUndefined();
std::string BrokenNoTopic(uint16_t context);
std::string ContextsOf(std::string_view numbers, std::size_t count);

}  // namespace glosaview::site_texts

#endif
