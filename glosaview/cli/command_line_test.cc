/*
 * Feeds argument lists to ParseCommandLine and AsksToWatch and checks the options they give or the
 * reason they are refused. One test covers accepted command lines in varying order, the other
 * pairs refused ones with their exact message through UsageErrorOf. The messages are the French
 * ones, as no language is chosen here.
 */
#include "glosaview/cli/command_line.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

// An accepted command line gives "no error", which matches no expected reason, so the comparison
// fails instead of passing unseen. An exception of another type is not caught.
std::string UsageErrorOf(const std::vector<std::string>& arguments) {
  try {
    ParseCommandLine(arguments);
  } catch (const UsageError& error) {
    return error.what();
  }
  return "no error";
}

TEST(CommandLineTest, ModesOptionsAndTheFileInAnyOrder) {
  ViewerOptions options = ParseCommandLine({"--check", "--width", "40", "help.hlp"});
  EXPECT_EQ(options.Mode, ViewerMode::Check);
  EXPECT_EQ(options.HelpFile, "help.hlp");
  EXPECT_EQ(options.Width, 40);
  EXPECT_FALSE(options.NamesFile);

  options = ParseCommandLine({"help.hlp", "--names=my names.pas", "--dump"});
  EXPECT_EQ(options.Mode, ViewerMode::Dump);
  EXPECT_EQ(options.NamesFile, "my names.pas");
  EXPECT_FALSE(options.Width);
  EXPECT_FALSE(options.NoNames);
  EXPECT_TRUE(ParseCommandLine({"--no-names", "--dump", "help.hlp"}).NoNames);

  // After "--" even a name with two dashes is a file.
  options = ParseCommandLine({"--source", "--", "--odd.hlp"});
  EXPECT_EQ(options.Mode, ViewerMode::Source);
  EXPECT_EQ(options.HelpFile, "--odd.hlp");

  options = ParseCommandLine({"help.hlp", "Intro"});
  EXPECT_EQ(options.Mode, ViewerMode::Browse);
  EXPECT_EQ(options.HelpFile, "help.hlp");
  EXPECT_EQ(options.Topic, "Intro");
  // Shows that --names uses up n.pas: were it left over, it would be the file and help.hlp the
  // topic.
  EXPECT_FALSE(ParseCommandLine({"--names", "n.pas", "help.hlp"}).Topic);

  options = ParseCommandLine({"--html", "site", "help.hlp", "--force"});
  EXPECT_EQ(options.Mode, ViewerMode::Html);
  EXPECT_EQ(options.SiteFolder, "site");
  EXPECT_EQ(options.HelpFile, "help.hlp");
  EXPECT_TRUE(options.Force);
  EXPECT_FALSE(options.Watch);
  EXPECT_FALSE(ParseCommandLine({"--html=my site", "help.hlp"}).Force);
  EXPECT_TRUE(ParseCommandLine({"--watch", "--html", "site", "help.hlp"}).Watch);
  EXPECT_TRUE(AsksToWatch({"--html", "site", "--watch", "help.hlp"}));
  EXPECT_FALSE(AsksToWatch({"--html", "site", "help.hlp"}));
  // --watch without --html is refused by the parser, and AsksToWatch turns that refusal into
  // false.
  EXPECT_FALSE(AsksToWatch({"--watch", "help.hlp"}));
  EXPECT_EQ(ParseCommandLine({"--html=my site", "help.hlp"}).SiteFolder, "my site");

  // No arguments at all is no error: the mode stays at its default, Help.
  EXPECT_EQ(ParseCommandLine({}).Mode, ViewerMode::Help);
  EXPECT_EQ(ParseCommandLine({"--help", "x.hlp"}).Mode, ViewerMode::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}).Mode, ViewerMode::Version);
  // The width comes before the mode it needs, which works because the two are compared after the
  // last argument.
  EXPECT_EQ(ParseCommandLine({"--width=78", "x", "--check"}).Width, 78);
}

TEST(CommandLineTest, WhatMeansNothingIsRefusedWithTheReason) {
  // Several cases differ by one detail: "0" is a number out of range, "7x" has a character left
  // over, and 99999999999 does not fit an int, yet the three share one message. "--names --" shows
  // that "--" is not taken as a value.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--dump"}, "fichier d'aide attendu"},
      {{"--dump", "a.hlp", "b.hlp"}, "de trop: b.hlp"},
      {{"a.hlp", "Intro", "more"}, "de trop: more"},
      {{"--dump", "--json", "a.hlp"}, "un seul mode à la fois: --dump et --json"},
      {{"--dumb", "a.hlp"}, "option inconnue --dumb"},
      {{"--dump=yes", "a.hlp"}, "option inconnue --dump=yes"},
      {{"--dump", "a.hlp", "--names"}, "--names attend une valeur"},
      {{"--check", "--width", "0", "a.hlp"}, "largeur «0»: un nombre de 1 à 1000 attendu"},
      {{"--check", "--width", "7x", "a.hlp"}, "largeur «7x»: un nombre de 1 à 1000 attendu"},
      // A value is never empty, and one that begins with "--" is given with '='.
      {{"--check", "--width=", "a.hlp"}, "--width attend une valeur"},
      {{"--dump", "--names", "--", "a.hlp"}, "--names attend une valeur"},
      {{"--html", "--force", "a.hlp"}, "--html attend une valeur"},
      {{"--check", "--width", "99999999999", "a.hlp"},
       "largeur «99999999999»: un nombre de 1 à 1000 attendu"},
      {{"--dump", "--width", "40", "a.hlp"}, "--width ne sert qu'à --check"},
      {{"--html", "site"}, "fichier d'aide attendu"},
      {{"a.hlp", "--html"}, "--html attend une valeur"},
      {{"--html", "site", "a.hlp", "b.hlp"}, "de trop: b.hlp"},
      {{"--dump", "--html", "site", "a.hlp"}, "un seul mode à la fois: --dump et --html"},
      {{"--dump", "--force", "a.hlp"}, "--force ne sert qu'à --html"},
      {{"--html", "site", "--force=yes", "a.hlp"}, "option inconnue --force=yes"},
      {{"--watch", "a.hlp"}, "--watch ne sert qu'à --html"},
      {{"--html", "site", "--watch=yes", "a.hlp"}, "option inconnue --watch=yes"},
      {{"--dump", "--no-names", "--names=u.pas", "a.hlp"}, "--names et --no-names ensemble"},
      {{"--dump", "--no-names=yes", "a.hlp"}, "option inconnue --no-names=yes"},
  };
  for (const auto& [arguments, message] : cases) {
    // The first argument is printed to tell the cases apart, so a case needs at least one.
    EXPECT_EQ(UsageErrorOf(arguments), message) << arguments.front();
  }
}

}  // namespace
}  // namespace glosaview
