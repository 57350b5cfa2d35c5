/*
 * Tests object storage and look-ahead over files in a memory host and over a minimal stream held
 * in memory. The fixture registers Mark with a Load that counts its calls, so a test can show that
 * no object was built. Peek is tried in its one-byte base form and in the buffered form, where the
 * host's read count shows how often the buffer was filled.
 */
#include "glosa/streams/stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "glosa/streams/stream_registration.h"

namespace glosa {
namespace {

// A stored type: two 16-bit numbers, little-endian.
struct Mark : Streamable {
  Mark(int16_t line, int16_t column) : Line(line), Column(column) {}
  int16_t Line;
  int16_t Column;
};

struct Unregistered : Streamable {};

void WriteNumber(Stream& stream, int16_t value) {
  stream.Write(&value, sizeof value);
}

int16_t ReadNumber(Stream& stream) {
  int16_t value = 0;
  stream.Read(&value, sizeof value);
  return value;
}

class StreamObjectTest : public testing::Test {
 protected:
  StreamObjectTest() {
    StreamRegistration registration;
    registration.TypeId = 10000;
    registration.Type = typeid(Mark);
    registration.Load = [this](Stream& stream) {
      ++Loads;
      // Two reads within one argument list could run in either order, so the line is read first in
      // its own statement.
      const int16_t line = ReadNumber(stream);
      return std::make_unique<Mark>(line, ReadNumber(stream));
    };
    registration.Store = [](const Streamable& object, Stream& stream) {
      const auto& mark = static_cast<const Mark&>(object);
      WriteNumber(stream, mark.Line);
      WriteNumber(stream, mark.Column);
    };
    Registry.RegisterStreamType(std::move(registration));
  }

  MemoryHost Host;
  StreamRegistry Registry;
  int Loads = 0;
};

TEST_F(StreamObjectTest, ObjectsRoundTripBehindTheirTypeId) {
  BufferedFileStream out(Host, "X.HLP", CreateMode, 1024);
  const Mark mark(0x0102, -2);
  out.PutObject(Registry, &mark);
  out.PutObject(Registry, nullptr);
  out.Close();
  // 10000 is 0x2710 and is stored as 10 27; then come 0x0102 as 02 01, -2 as FE FF and the null
  // object as 00 00.
  EXPECT_EQ(Host.FileContents("X.HLP"), std::string("\x10\x27\x02\x01\xFE\xFF\x00\x00", 8));

  BufferedFileStream in(Host, "X.HLP", ReadMode, 1024);
  const std::unique_ptr<Streamable> loaded = in.GetObject(Registry);
  const auto* loadedMark = dynamic_cast<const Mark*>(loaded.get());
  ASSERT_NE(loadedMark, nullptr);
  EXPECT_EQ(loadedMark->Line, 0x0102);
  EXPECT_EQ(loadedMark->Column, -2);
  EXPECT_EQ(in.GetObject(Registry), nullptr);
  EXPECT_EQ(in.Status, StatusOk);
  EXPECT_EQ(in.GetPosition(), 8);
}

TEST_F(StreamObjectTest, AnUnregisteredTypeIsReportedAndNothingIsWritten) {
  BufferedFileStream out(Host, "X.HLP", CreateMode, 1024);
  const Unregistered object;
  out.PutObject(Registry, &object);
  EXPECT_EQ(out.Status, StatusWriteUnknownType);
  EXPECT_EQ(out.ErrorDetail, 0);
  const Mark mark(1, 1);
  // The failure above left the stream inert, so neither a registered object nor a null one writes
  // anything now.
  out.PutObject(Registry, &mark);
  out.PutObject(Registry, nullptr);
  out.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), "");
}

TEST_F(StreamObjectTest, GetObjectOfWhatIsNoRegisteredObject) {
  struct Case {
    std::string Bytes;
    int16_t Status;
    int16_t Detail;
  };
  // Two zero bytes are a null object and no failure. An unknown id goes into the detail as a
  // signed number, so FF FF shows as -1. A single byte is too short for an id and reaches the end.
  const Case cases[] = {
      {std::string("\x00\x00", 2), StatusOk, 0},
      {"\x34\x12", StatusReadUnknownType, 0x1234},
      {"\xFF\xFF", StatusReadUnknownType, -1},
      {"\x10", StatusEndReached, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Status);
    Host.AddFile("X.HLP", c.Bytes);
    BufferedFileStream in(Host, "X.HLP", ReadMode, 1024);
    EXPECT_EQ(in.GetObject(Registry), nullptr);
    EXPECT_EQ(in.Status, c.Status);
    EXPECT_EQ(in.ErrorDetail, c.Detail);
  }
  EXPECT_EQ(Loads, 0);
}

TEST_F(StreamObjectTest, AFailedStreamNeitherReadsNorBuildsObjects) {
  Host.AddFile("X.HLP", std::string("\x10\x27\x01\x00\x02\x00", 6));
  BufferedFileStream in(Host, "X.HLP", ReadMode, 1024);
  in.Error(StatusIoFailed, 5);
  EXPECT_EQ(in.GetObject(Registry), nullptr);
  EXPECT_EQ(Loads, 0);
  // GetObject returns on the status before it reads an id, so the host is never asked, though the
  // file holds a complete mark.
  EXPECT_EQ(Host.Calls(HostOperation::Read), 0);
  EXPECT_EQ(in.Status, StatusIoFailed);
  EXPECT_EQ(in.ErrorDetail, 5);
}

// A stream with nothing but the basic operations, over bytes in memory.
class BytesStream : public Stream {
 public:
  explicit BytesStream(std::string bytes) : Bytes(std::move(bytes)) {}

  int32_t GetPosition() override { return Status == StatusOk ? Position : -1; }
  int32_t GetSize() override {
    return Status == StatusOk ? static_cast<int32_t>(Bytes.size()) : -1;
  }
  void Read(void* buffer, uint16_t count) override {
    // A read that would pass the end takes nothing and zeros the whole buffer. Error is called
    // only for the first failure, so a later read keeps the original status.
    if (Status != StatusOk || Position + count > GetSize()) {
      std::memset(buffer, 0, count);
      if (Status == StatusOk) Error(StatusEndReached, 0);
      return;
    }
    Bytes.copy(static_cast<char*>(buffer), count, static_cast<std::size_t>(Position));
    Position += count;
  }
  void Seek(int32_t position) override {
    if (Status == StatusOk) Position = position;
  }
  void Truncate() override {}
  void WriteBytes(const void*, uint16_t) override {}

 private:
  std::string Bytes;
  int32_t Position = 0;
};

TEST(StreamPeekTest, AStreamOfTheBasicOperationsShowsOneByteAtATime) {
  BytesStream stream("abc");
  std::string seen;
  for (std::string_view bytes = stream.Peek(); !bytes.empty(); bytes = stream.Peek()) {
    EXPECT_EQ(bytes.size(), 1u);
    EXPECT_EQ(stream.GetPosition(), static_cast<int32_t>(seen.size()));
    seen += bytes;
    stream.Skip(bytes.size());
  }
  EXPECT_EQ(seen, "abc");
  // The end is no failure for Peek; a read past it is.
  EXPECT_EQ(stream.Status, StatusOk);
  char byte = 'x';
  stream.Read(&byte, 1);
  EXPECT_EQ(stream.Status, StatusEndReached);
  // A failed stream ignores the seek, so Peek stays empty although there are bytes at 0.
  stream.Seek(0);
  EXPECT_EQ(stream.Peek(), "");
}

TEST(StreamPeekTest, ABufferedStreamShowsItsBufferAndRefillsItWhenItIsSkipped) {
  MemoryHost host;
  host.AddFile("S.TXT", "0123456789");
  BufferedFileStream stream(host, "S.TXT", ReadMode, 4);
  EXPECT_EQ(stream.Peek(), "0123");
  stream.Skip(3);
  EXPECT_EQ(stream.GetPosition(), 3);
  EXPECT_EQ(stream.Peek(), "3");
  stream.Skip(1);
  EXPECT_EQ(stream.Peek(), "4567");
  // The characters 4 and 5 are 0x34 and 0x35, low byte first; the read takes them from the buffer
  // and leaves 67 to peek at.
  EXPECT_EQ(ReadNumber(stream), 0x3534);
  EXPECT_EQ(stream.Peek(), "67");
  stream.Skip(2);
  EXPECT_EQ(stream.Peek(), "89");
  stream.Skip(2);
  EXPECT_EQ(stream.Peek(), "");
  EXPECT_EQ(stream.Status, StatusOk);
  // Three reads bring 0123, 4567 and 89; the fourth finds the end.
  EXPECT_EQ(host.Calls(HostOperation::Read), 4);

  // Peek at the end asks the host again, which is how the injected fault reaches the stream.
  host.FailCall(HostOperation::Read, 1, HostReadFault);
  EXPECT_EQ(stream.Peek(), "");
  EXPECT_EQ(stream.Status, StatusIoFailed);
  EXPECT_EQ(stream.ErrorDetail, HostReadFault);
}

}  // namespace
}  // namespace glosa
