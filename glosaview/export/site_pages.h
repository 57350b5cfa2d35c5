#ifndef GLOSAVIEW_EXPORT_SITE_PAGES_H
#define GLOSAVIEW_EXPORT_SITE_PAGES_H

#include <cstddef>
#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

struct SiteFile {
  std::string Name;
  std::string Contents;
};

// The pages of a help file as a web site, in UTF-8: one for each topic
// record (references as links, those that lead nowhere marked and no
// links), an index of all topics by name and by context number, and the
// stylesheet and search script they share. Without JavaScript everything
// but the search works, and the search box stays hidden.
std::vector<SiteFile> BuildSite(const HelpFile& file);

// One topic's page; pageNames as PageNames gives them.
std::string TopicPage(const HelpFile& file, const std::vector<std::string>& pageNames,
                      std::size_t topic);
std::string IndexPageOf(const HelpFile& file, const std::vector<std::string>& pageNames);
// The texts the search script looks in: for each topic its page, its title
// and its text, as a script that sets GlosaTopics.
std::string SearchDataOf(const HelpFile& file, const std::vector<std::string>& pageNames);

}  // namespace glosaview

#endif
