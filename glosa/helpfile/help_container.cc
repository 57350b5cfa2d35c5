/*
 * Lays out a help file as topic records one after another, the index record behind them and the
 * header in front, and reopens such a file to add to it. NextRecord is both where the next topic
 * goes and, at the end, where the index goes. RecordContext must therefore run before the
 * WriteTopic of its topic, which moves NextRecord on; several contexts recorded in between share
 * that topic. The index and header are written by Close.
 */
#include "glosa/helpfile/help_container.h"

#include <typeinfo>
#include <utility>

#include "glosa/streams/little_endian.h"

namespace glosa {

namespace {

template <typename Stored>
StreamRegistration RegistrationOf(uint16_t typeId) {
  // The cast relies on the object being a Stored, the type registered beside this function.
  return {typeId, typeid(Stored), &Stored::Load, [](const Streamable& object, Stream& stream) {
            static_cast<const Stored&>(object).Store(stream);
          }};
}

}  // namespace

void RegisterHelpTypes(StreamRegistry& registry) {
  registry.RegisterStreamType(RegistrationOf<CompiledTopic>(CompiledTopicTypeId));
  registry.RegisterStreamType(RegistrationOf<TopicIndex>(TopicIndexTypeId));
}

HelpContainer::HelpContainer(std::unique_ptr<Stream> stream, const StreamRegistry& registry)
    : File(std::move(stream)), Registry(registry) {
  File->Seek(0);
  if (StartsWithMagic()) {
    OpenExisting();
  } else {
    StartNew();
  }
}

void HelpContainer::RecordContext(int16_t context) {
  ContextIndex->SetPosition(context, NextRecord);
  IsChanged = true;
}

void HelpContainer::WriteTopic(const CompiledTopic& topic) {
  // Seeking first lets others move the stream between topics.
  File->Seek(NextRecord);
  File->PutObject(Registry, &topic);
  NextRecord = File->GetPosition();
  IsChanged = true;
}

void HelpContainer::Close() {
  if (IsChanged) WriteIndexAndHeader();
  File->Close();
}

bool HelpContainer::StartsWithMagic() {
  // The size is tested first, so a stream of 4 bytes or fewer is taken as new without a read.
  return File->GetSize() > static_cast<int32_t>(sizeof HelpFileMagic) &&
         ReadLittleEndian<uint32_t>(*File) == HelpFileMagic;
}

void HelpContainer::OpenExisting() {
  File->Seek(HelpIndexPositionOffset);
  // The old index's place becomes the next topic's: with the index at 500, an added topic of 80
  // bytes overwrites it from there, and Close writes the index held in memory at 580.
  NextRecord = ReadLittleEndian<int32_t>(*File);
  File->Seek(NextRecord);
  ContextIndex = ReadStoredIndex();
  IsChanged = false;
}

void HelpContainer::StartNew() {
  NextRecord = HelpHeaderSize;
  File->Seek(NextRecord);
  ContextIndex = std::make_unique<TopicIndex>();
  // Marked as changed from the start, so that even a file without topics gets its index and
  // header.
  IsChanged = true;
}

std::unique_ptr<TopicIndex> HelpContainer::ReadStoredIndex() {
  std::unique_ptr<Streamable> object = File->GetObject(Registry);
  if (dynamic_cast<TopicIndex*>(object.get()) != nullptr) {
    return std::unique_ptr<TopicIndex>(static_cast<TopicIndex*>(object.release()));
  }
  // The stream has reported an unknown type already; an empty index keeps
  // later calls from working on nothing.
  return std::make_unique<TopicIndex>();
}

void HelpContainer::WriteIndexAndHeader() {
  File->Seek(NextRecord);
  File->PutObject(Registry, ContextIndex.get());
  File->Seek(0);
  WriteLittleEndian(*File, HelpFileMagic);
  // The index is already in the stream, so the size includes it: 600 bytes in all give 592. The
  // three fields follow each other at offsets 0, 4 and 8, filling the 12 bytes StartNew skipped.
  WriteLittleEndian(*File, File->GetSize() - HelpSizeCountedFrom);
  WriteLittleEndian(*File, NextRecord);
  IsChanged = false;
}

}  // namespace glosa
