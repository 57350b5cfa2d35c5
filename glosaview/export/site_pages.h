#ifndef GLOSAVIEW_EXPORT_SITE_PAGES_H
#define GLOSAVIEW_EXPORT_SITE_PAGES_H

#include <cstddef>
#include <string>
#include <vector>

#include "glosaview/export/site_files.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// The pages of a help file as a web site, in UTF-8: one for each topic
// record (references as links, those that lead nowhere marked and no
// links), an index of all topics by name and by context number, and the
// stylesheet and search script they share. Without JavaScript everything
// but the search works, and the search box stays hidden. Each file is made
// when it is written.
class HelpSite final : public SiteFiles {
 public:
  explicit HelpSite(const HelpFile& file);

  std::size_t Count() const override;
  // The index page, the stylesheet, the two scripts, then the topics'.
  const std::string& NameOf(std::size_t file) const override;
  void Write(std::size_t file, SiteSink& sink) const override;

 private:
  const HelpFile& File;
  std::vector<std::string> PageNames;
};

// One topic's page, written a piece at a time; pageNames as PageNames gives
// them.
void WriteTopicPage(const HelpFile& file, const std::vector<std::string>& pageNames,
                    std::size_t topic, SiteSink& sink);
// The index of all topics, by name, by number and without either, which
// lists every topic: written a topic at a time.
void WriteIndexPage(const HelpFile& file, const std::vector<std::string>& pageNames,
                    SiteSink& sink);
// The texts the search script looks in: for each topic its page, its title
// and its text, as a script that sets GlosaTopics; written a topic at a
// time.
void WriteSearchData(const HelpFile& file, const std::vector<std::string>& pageNames,
                     SiteSink& sink);

}  // namespace glosaview

#endif
