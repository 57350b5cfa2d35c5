#ifndef GLOSAVIEW_CHECK_CHECK_TEXTS_H
#define GLOSAVIEW_CHECK_CHECK_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What --check finds, and what it notes, as the "what" of a finding line
// (see reader_texts::FindingLine), in UTF-8.
namespace glosaview::check_texts {

std::string ReferenceUnresolved(int reference, std::string_view text);
std::string ReferenceWithoutTopic(int reference, std::string_view text, uint16_t context);
std::string TopicWithoutContext();
std::string TopicNotBrowsed();
std::string ContextShared(uint16_t context, std::string_view names);
std::string IdentifierShared(std::string_view identifier, uint16_t otherContext);
std::string NotPascalIdentifier(std::string_view identifier);
std::string UnitPlace(std::string_view unit);
std::string UnitNameRefused();
std::string NameWithoutTopic();
std::string FixedLineTooWide(int paragraph, int line, std::size_t columns, int width);

}  // namespace glosaview::check_texts

#endif
