/*
 * Checks lookups and refused registrations against a registry that the fixture fills with two
 * types, Topic as 10000 and Index as 10001. Other stays unregistered to give the lookups a type
 * they must miss. Each refused case breaks one rule and must leave the registry as it was.
 */
#include "glosa/streams/stream_registration.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "glosa/host/halt.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

struct Topic : Streamable {};
struct Index : Streamable {};
struct Other : Streamable {};

// Load and Store stay empty, since neither registering nor looking up calls them.
StreamRegistration RegistrationOf(uint16_t typeId, std::type_index type) {
  StreamRegistration registration;
  registration.TypeId = typeId;
  registration.Type = type;
  return registration;
}

class StreamRegistryTest : public testing::Test {
 protected:
  StreamRegistryTest() {
    Registry.RegisterStreamType(RegistrationOf(10000, typeid(Topic)));
    Registry.RegisterStreamType(RegistrationOf(10001, typeid(Index)));
  }
  StreamRegistry Registry;
};

TEST_F(StreamRegistryTest, FindsRegistrationsByTypeAndById) {
  ASSERT_NE(Registry.FindByType(typeid(Index)), nullptr);
  EXPECT_EQ(Registry.FindByType(typeid(Index))->TypeId, 10001);
  ASSERT_NE(Registry.FindById(10000), nullptr);
  EXPECT_EQ(Registry.FindById(10000)->Type, typeid(Topic));
  EXPECT_EQ(Registry.FindByType(typeid(Other)), nullptr);
  EXPECT_EQ(Registry.FindById(10002), nullptr);
  EXPECT_EQ(Registry.FindById(0), nullptr);
}

TEST_F(StreamRegistryTest, InvalidRegistrationsEndTheRun) {
  struct Case {
    const char* What;
    uint16_t TypeId;
    std::type_index Type;
  };
  const Case cases[] = {
      {"type id 0", 0, typeid(Other)},
      {"id registered already", 10001, typeid(Other)},
      {"type registered already", 10002, typeid(Topic)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    testing_support::ExpectRunError(InvalidRegistrationCode, [&] {
      Registry.RegisterStreamType(RegistrationOf(c.TypeId, c.Type));
    });
    // Other and 10002 are the new halves of the refused cases, so finding either would mean that a
    // refused entry had been added.
    EXPECT_EQ(Registry.FindByType(typeid(Other)), nullptr);
    EXPECT_EQ(Registry.FindById(10002), nullptr);
  }
}

}  // namespace
}  // namespace glosa
