{ Reads the bytes of a compiled help file into the model. Every number is
  checked against the file before it is used, with the rules glosaview
  reads by, so that both take and refuse the same files. }
unit glosahelpreader;

{$mode objfpc}{$H+}

interface

uses
  glosahelpmodel;

const
  HelpFileMagic = 'ZKQW';
  HeaderSize = 12;
  CompiledTopicTypeId = 10000;
  TopicIndexTypeId = 10001;
  { Context numbers 0 to 8189. }
  MaxIndexEntries = 8190;

{ Fills the model's file part from the bytes; raises EGlosaHelp, naming
  FileName, for a file that cannot be right. }
procedure ParseHelpFile(Model: TGlosaHelpModel; const FileName: string;
  const Bytes: RawByteString);

implementation

uses
  glosahelperror, glosahelpmessages;

const
  SizeFieldOffset = 4;
  IndexOffsetField = 8;
  { The smallest paragraph entry: its size, its flag and no text. }
  ParagraphEntryHead = 3;
  ReferenceEntrySize = 5;
  IndexEntrySize = 4;

type
  THelpFileParser = class
  private
    FModel: TGlosaHelpModel;
    FFileName: string;
    FBytes: RawByteString;
    FSize: Int64;
    FIndexOffset: Int64;
    { Of the topic being read, for its references. }
    FTextLength: Int64;
    FTopicCount: Integer;
    procedure Fail(At: Int64; const Problem: string);
    function ByteAt(At: Int64): Byte;
    function Uint16At(At: Int64): Word;
    function Int16At(At: Int64): SmallInt;
    function Int32At(At: Int64): LongInt;
    procedure CheckHeader;
    procedure ReadIndex;
    procedure ReadTopics;
    function ReadTopic(Start: Int64): Int64;
    function ReadParagraphs(var Topic: TGlosaTopic; At: Int64): Int64;
    function ReadParagraph(var Topic: TGlosaTopic; Number: Integer; At: Int64): Int64;
    function ReadReferences(var Topic: TGlosaTopic; At: Int64): Int64;
    procedure Need(Start, At, Count: Int64);
    procedure LinkIndexToTopics;
    procedure FailEntry(Context: Word; Target: LongInt);
    function TopicAround(At: Int64): Int64;
  public
    constructor Create(Model: TGlosaHelpModel; const FileName: string;
      const Bytes: RawByteString);
    procedure Parse;
  end;

constructor THelpFileParser.Create(Model: TGlosaHelpModel; const FileName: string;
  const Bytes: RawByteString);
begin
  inherited Create;
  FModel := Model;
  FFileName := FileName;
  FBytes := Bytes;
  FSize := Length(Bytes);
end;

procedure THelpFileParser.Parse;
begin
  CheckHeader;
  ReadIndex;
  ReadTopics;
  LinkIndexToTopics;
end;

procedure THelpFileParser.Fail(At: Int64; const Problem: string);
begin
  raise EGlosaHelp.CreateAt(FFileName, At, Problem);
end;

function THelpFileParser.ByteAt(At: Int64): Byte;
begin
  Result := Ord(FBytes[At + 1]);
end;

function THelpFileParser.Uint16At(At: Int64): Word;
begin
  Result := ByteAt(At) or (Word(ByteAt(At + 1)) shl 8);
end;

function THelpFileParser.Int16At(At: Int64): SmallInt;
begin
  Result := SmallInt(Uint16At(At));
end;

function THelpFileParser.Int32At(At: Int64): LongInt;
begin
  Result := LongInt(LongWord(Uint16At(At)) or (LongWord(Uint16At(At + 2)) shl 16));
end;

{ header -> magic size indexOffset    (size: the bytes after it) }
procedure THelpFileParser.CheckHeader;
var
  SizeField: LongInt;
begin
  if FSize < HeaderSize then
    Fail(0, FileTooShort(FSize));
  if Copy(FBytes, 1, 4) <> HelpFileMagic then
    Fail(0, NoMagic(Copy(FBytes, 1, 4)));
  SizeField := Int32At(SizeFieldOffset);
  if SizeField <> FSize - 8 then
    Fail(SizeFieldOffset, SizeFieldDisagrees(SizeField, FSize));
  FIndexOffset := Int32At(IndexOffsetField);
  if (FIndexOffset < HeaderSize) or (FIndexOffset > FSize - 4) then
    Fail(IndexOffsetField, IndexOutsideFile(FIndexOffset, FSize));
end;

{ index -> 10001 count position*    (its entries end the file) }
procedure THelpFileParser.ReadIndex;
var
  TypeId, Count: Word;
  CountAt, BytesLeft: Int64;
  Entry: Integer;
begin
  TypeId := Uint16At(FIndexOffset);
  if TypeId <> TopicIndexTypeId then
    Fail(FIndexOffset, IndexWrongType(TypeId));
  CountAt := FIndexOffset + 2;
  Count := Uint16At(CountAt);
  if Count > MaxIndexEntries then
    Fail(CountAt, IndexTooLong(Count, MaxIndexEntries));
  BytesLeft := FSize - (CountAt + 2);
  if Count * IndexEntrySize <> BytesLeft then
    Fail(CountAt, IndexCountDisagrees(Count, BytesLeft));
  SetLength(FModel.Index, Count);
  for Entry := 0 to Count - 1 do
    FModel.Index[Entry] := Int32At(CountAt + 2 + Int64(Entry) * IndexEntrySize);
end;

{ topics -> topic*    (up to the index) }
procedure THelpFileParser.ReadTopics;
var
  At: Int64;
begin
  At := HeaderSize;
  while At < FIndexOffset do
    At := ReadTopic(At);
  SetLength(FModel.Topics, FTopicCount);
end;

{ topic -> 10000 paragraphs references; returns where the next record
  begins. }
function THelpFileParser.ReadTopic(Start: Int64): Int64;
var
  TypeId: Word;
  At: Int64;
begin
  { Each record takes 6 bytes at least: the array grows by doubling. }
  if FTopicCount = Length(FModel.Topics) then
    SetLength(FModel.Topics, 2 * FTopicCount + 16);
  FModel.Topics[FTopicCount].Offset := Start;
  Inc(FTopicCount);
  At := Start;
  Need(Start, At, 2);
  TypeId := Uint16At(At);
  if TypeId <> CompiledTopicTypeId then
    Fail(At, TopicWrongType(TypeId));
  At := ReadParagraphs(FModel.Topics[FTopicCount - 1], At + 2);
  Result := ReadReferences(FModel.Topics[FTopicCount - 1], At);
end;

{ paragraphs -> count paragraph* }
function THelpFileParser.ReadParagraphs(var Topic: TGlosaTopic; At: Int64): Int64;
var
  Count: SmallInt;
  BytesLeft: Int64;
  Number: Integer;
begin
  Need(Topic.Offset, At, 2);
  Count := Int16At(At);
  if Count < 0 then
    Fail(At, NegativeParagraphCount(Count));
  { Each paragraph takes 3 bytes at least, and the reference count 2. }
  BytesLeft := FIndexOffset - (At + 2);
  if Int64(Count) * ParagraphEntryHead + 2 > BytesLeft then
    Fail(At, TooManyParagraphs(Topic.Offset, Count, BytesLeft, FIndexOffset));
  Inc(At, 2);
  SetLength(Topic.Paragraphs, Count);
  for Number := 1 to Count do
    At := ReadParagraph(Topic, Number, At);
  Result := At;
end;

{ paragraph -> size wrap text    (wrap 1 or 0; size bytes of text) }
function THelpFileParser.ReadParagraph(var Topic: TGlosaTopic; Number: Integer;
  At: Int64): Int64;
var
  Size: Word;
  Flag: Byte;
  TextAt: Int64;
begin
  Need(Topic.Offset, At, ParagraphEntryHead);
  Size := Uint16At(At);
  Flag := ByteAt(At + 2);
  if Flag > 1 then
    Fail(At + 2, BadWrapFlag(Number, Flag));
  TextAt := At + ParagraphEntryHead;
  if Size > FIndexOffset - TextAt then
    Fail(At, ParagraphTextPastEnd(Topic.Offset, Number, Size, FIndexOffset - TextAt,
      FIndexOffset));
  Topic.Paragraphs[Number - 1].Wraps := Flag = 1;
  Topic.Paragraphs[Number - 1].Text := Copy(FBytes, TextAt + 1, Size);
  Inc(FTextLength, Size);
  Result := TextAt + Size;
end;

{ references -> count (target offset length)*    (offset from 1, within
  the topic's text) }
function THelpFileParser.ReadReferences(var Topic: TGlosaTopic; At: Int64): Int64;
var
  Count: SmallInt;
  BytesLeft: Int64;
  Number: Integer;
  Reference: TGlosaReference;
begin
  Need(Topic.Offset, At, 2);
  Count := Int16At(At);
  if Count < 0 then
    Fail(At, NegativeReferenceCount(Count));
  BytesLeft := FIndexOffset - (At + 2);
  if Int64(Count) * ReferenceEntrySize > BytesLeft then
    Fail(At, TooManyReferences(Topic.Offset, Count, BytesLeft, FIndexOffset));
  Inc(At, 2);
  SetLength(Topic.References, Count);
  for Number := 1 to Count do
  begin
    Reference.Target := Uint16At(At);
    Reference.Offset := Uint16At(At + 2);
    Reference.Length := ByteAt(At + 4);
    { An empty shown text may stand right after the last byte. }
    if (Reference.Offset < 1) or
      (Int64(Reference.Offset) + Reference.Length > FTextLength + 1) then
      Fail(At + 2, ReferenceOutsideText(Number, Reference.Offset, Reference.Length,
        FTextLength));
    Topic.References[Number - 1] := Reference;
    Inc(At, ReferenceEntrySize);
  end;
  FTextLength := 0;
  Result := At;
end;

{ The topic record beginning at Start needs Count more bytes at At. }
procedure THelpFileParser.Need(Start, At, Count: Int64);
begin
  if Count > FIndexOffset - At then
    Fail(At, TopicRecordPastEnd(Start, FIndexOffset));
end;

procedure AddContext(var Topic: TGlosaTopic; Context: Word);
begin
  SetLength(Topic.Contexts, Length(Topic.Contexts) + 1);
  Topic.Contexts[High(Topic.Contexts)] := Context;
end;

procedure THelpFileParser.LinkIndexToTopics;
var
  Context, Topic: Integer;
  Target: LongInt;
begin
  for Context := 0 to High(FModel.Index) do
  begin
    Target := FModel.Index[Context];
    if Target = NoTopic then
      Continue;
    Topic := FModel.TopicAtOffset(Target);
    if Topic = NoTopic then
      FailEntry(Context, Target);
    AddContext(FModel.Topics[Topic], Context);
  end;
end;

procedure THelpFileParser.FailEntry(Context: Word; Target: LongInt);
var
  At: Int64;
begin
  At := FIndexOffset + 4 + Int64(Context) * IndexEntrySize;
  if (Target < 0) or (Target >= FSize) then
    Fail(At, EntryOutsideFile(Context, Target));
  if Target < HeaderSize then
    Fail(At, EntryInHeader(Context, Target));
  if Target >= FIndexOffset then
    Fail(At, EntryInIndex(Context, Target));
  Fail(At, EntryInsideTopic(Context, Target, TopicAround(Target)));
end;

{ The offset of the record that holds the byte At, which no record
  begins. }
function THelpFileParser.TopicAround(At: Int64): Int64;
var
  Topic: TGlosaTopic;
begin
  Result := HeaderSize;
  for Topic in FModel.Topics do
  begin
    if Topic.Offset > At then
      Break;
    Result := Topic.Offset;
  end;
end;

procedure ParseHelpFile(Model: TGlosaHelpModel; const FileName: string;
  const Bytes: RawByteString);
var
  Parser: THelpFileParser;
begin
  Parser := THelpFileParser.Create(Model, FileName, Bytes);
  try
    Parser.Parse;
  finally
    Parser.Free;
  end;
end;

end.
