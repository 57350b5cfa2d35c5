// The library's language belongs to the calling thread: threads that open
// help at once, each in its own language, get its messages and their helps'
// titles in it, and a thread starts in French whatever another chose.

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "glosahelp/glosahelp.h"
#include "glosaview/reader/damaged_help_files_testing.h"

namespace glosahelp {
namespace {

struct Speaker {
  // Set by the thread, or nothing: the language a thread starts in.
  const char* Language;
  std::string Refusal;
  std::string Title;
};

TEST(LibraryLanguageTest, IsEachThreadsOwn) {
  const std::string& demo = glosaview::testing_support::DemoFile();
  const std::vector<Speaker> speakers = {
      {nullptr,
       "Erreur: mémoire, octet 0: fichier de 0 octet, trop court pour l'en-tête de 12 octets d'un "
       "fichier d'aide",
       "Contexte 3"},
      {"en",
       "Error: memory, byte 0: file of 0 bytes, too short for the 12-byte header of a help file",
       "Context 3"},
      {"fr",
       "Erreur: mémoire, octet 0: fichier de 0 octet, trop court pour l'en-tête de 12 octets d'un "
       "fichier d'aide",
       "Contexte 3"},
  };
  constexpr int Rounds = 300;
  ASSERT_EQ(glosa_help_set_language("en"), 0);
  std::latch chosen(static_cast<std::ptrdiff_t>(speakers.size()));
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (const Speaker& speaker : speakers) {
    threads.emplace_back([&demo, &chosen, &wrong, &speaker] {
      if (speaker.Language != nullptr && glosa_help_set_language(speaker.Language) != 0) ++wrong;
      // Every thread has chosen before any opens.
      chosen.arrive_and_wait();
      for (int round = 0; round < Rounds; ++round) {
        char error[GLOSA_HELP_ERROR_SIZE];
        if (glosa_help_open_memory("", 0, nullptr, error, sizeof error) != nullptr ||
            error != speaker.Refusal) {
          ++wrong;
        }
        glosa_help* help = glosa_help_open_memory(demo.data(), demo.size(), nullptr, nullptr, 0);
        const char* title = glosa_help_topic_title(help, 0);
        if (title == nullptr || title != speaker.Title) ++wrong;
        glosa_help_close(help);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);

  // This thread kept its own.
  char error[GLOSA_HELP_ERROR_SIZE];
  EXPECT_EQ(glosa_help_open_memory("", 0, nullptr, error, sizeof error), nullptr);
  EXPECT_EQ(std::string(error), speakers[1].Refusal);
  ASSERT_EQ(glosa_help_set_language("fr"), 0);
}

}  // namespace
}  // namespace glosahelp
