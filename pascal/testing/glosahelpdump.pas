{ The model of each help file named, through the interface of glosahelp
  alone, as one line of JSON, for the tests to hold against glosaview's:

    glosahelpdump [--layout WIDTH] [--corpus] FILE...
    glosahelpdump --limits

  Each FILE is opened with the unit beside it; with --corpus it is a file
  of the reader's fuzz corpus instead, the help file's bytes followed,
  after a line "\0UNIT\0", by the unit's text, opened from a stream. With
  --layout each topic also has its lines laid out at WIDTH columns. A file
  that cannot be read gives its "error" (the message) and its "offset".
  Any other failure ends the program with a run-time error. --limits
  prints the largest help file and unit read. }
program GlosaHelpDump;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils, glosahelp, glosahelpfiles, glosahelpjson, glosahelplayout, glosahelpmodel;

const
  UnitSeparator = #10#0'UNIT'#0#10;

var
  LayoutWidth: Integer = 0;
  Corpus: Boolean = False;

type
  TItems = array of string;

procedure Add(var Items: TItems; const Item: string);
begin
  SetLength(Items, Length(Items) + 1);
  Items[High(Items)] := Item;
end;

{ The items as a JSON array. }
function Listed(const Items: TItems): string;
var
  Item: Integer;
begin
  Result := '[';
  for Item := 0 to High(Items) do
  begin
    if Item > 0 then
      Result := Result + ',';
    Result := Result + Items[Item];
  end;
  Result := Result + ']';
end;

function ParagraphsOf(Help: TGlosaHelp; Topic: Integer): string;
var
  Items: TItems = nil;
  Index: Integer;
  Text: RawByteString;
  Wraps: Boolean;
begin
  for Index := 0 to Help.ParagraphCount(Topic) - 1 do
  begin
    Help.GetParagraph(Topic, Index, Text, Wraps);
    Add(Items, '{"wrap":' + Bool(Wraps) + ',"text":' + Quoted(CP850ToUTF8(Text)) + '}');
  end;
  Result := Listed(Items);
end;

function ReferencesOf(Help: TGlosaHelp; Topic: Integer): string;
var
  Items: TItems = nil;
  Index: Integer;
  Target, Offset, Len: Word;
begin
  for Index := 0 to Help.ReferenceCount(Topic) - 1 do
  begin
    Help.GetReference(Topic, Index, Target, Offset, Len);
    Add(Items, Format('{"target":%d,"offset":%d,"length":%d}', [Target, Offset, Len]));
  end;
  Result := Listed(Items);
end;

{ The lines as glosahelp's window lays them out, and the cells of each
  reference on them. }
function LayoutOf(Help: TGlosaHelp; Topic: Integer): string;
var
  Layout: TTopicLayout;
  Lines: TItems = nil;
  References: TItems = nil;
  Pieces: TItems;
  Line: TLayoutLine;
  Cell: Integer;
  Text: RawByteString;
  Shown: TReferencePieces;
  Piece: TReferencePiece;
begin
  Layout := LayOutTopic(Help.Model.Topics[Topic], LayoutWidth);
  for Line in Layout.Lines do
  begin
    Text := '';
    SetLength(Text, Length(Line.Cells));
    for Cell := 0 to High(Line.Cells) do
      Text[Cell + 1] := Chr(Line.Cells[Cell].Value);
    Add(Lines, Format('{"start":%d,"cut":%s,"text":%s}',
      [Line.Start, Bool(Line.Cut), Quoted(CP850ToUTF8(Text))]));
  end;
  for Shown in Layout.References do
  begin
    Pieces := nil;
    for Piece in Shown do
      Add(Pieces, Format('[%d,%d,%d]', [Piece.Line, Piece.Column, Piece.Length]));
    Add(References, Listed(Pieces));
  end;
  Result := ',"lines":' + Listed(Lines) + ',"pieces":' + Listed(References);
end;

function TopicsOf(Help: TGlosaHelp): string;
var
  Items: TItems = nil;
  Topic: Integer;
  Entry: string;
begin
  for Topic := 0 to Help.TopicCount - 1 do
  begin
    Entry := '{"title":' + Quoted(Help.TopicTitle(Topic)) + ',"paragraphs":' +
      ParagraphsOf(Help, Topic) + ',"references":' + ReferencesOf(Help, Topic);
    if LayoutWidth > 0 then
      Entry := Entry + LayoutOf(Help, Topic);
    Add(Items, Entry + '}');
  end;
  Result := Listed(Items);
end;

function ContextsOf(Help: TGlosaHelp): string;
var
  Items: TItems = nil;
  Context, Topic: Integer;
begin
  for Context := 0 to High(Word) do
  begin
    Topic := Help.TopicOfContext(Context);
    if Topic >= 0 then
      Add(Items, Format('[%d,%d]', [Context, Topic]));
  end;
  Result := Listed(Items);
end;

{ Each name with its context number, and the one ContextOfName finds. }
function NamesOf(Help: TGlosaHelp): string;
var
  Items: TItems = nil;
  Index: Integer;
  Name: string;
  Context: Word;
begin
  for Index := 0 to Help.NameCount - 1 do
  begin
    Help.GetName(Index, Name, Context);
    Add(Items, Format('[%s,%d,%d]', [Quoted(Name), Context, Help.ContextOfName(Name)]));
  end;
  Result := Listed(Items);
end;

function ModelOf(Help: TGlosaHelp): string;
begin
  Result := '{"topics":' + TopicsOf(Help) + ',"contexts":' + ContextsOf(Help) + ',"names":' +
    NamesOf(Help) + ',"warning":' + Quoted(Help.UnitWarning) + '}';
end;

function FileBytes(const Name: string): RawByteString;
var
  Stream: TFileStream;
begin
  Result := '';
  Stream := TFileStream.Create(Name, fmOpenRead);
  try
    SetLength(Result, Stream.Size);
    if Result <> '' then
      Stream.ReadBuffer(Result[1], Length(Result));
  finally
    Stream.Free;
  end;
end;

function OpenCorpusFile(const Name: string): TGlosaHelp;
var
  Bytes: RawByteString;
  Separator: SizeInt;
  Data: TStringStream;
  UnitText: string;
begin
  Bytes := FileBytes(Name);
  Separator := Pos(UnitSeparator, Bytes);
  UnitText := '';
  if Separator > 0 then
  begin
    UnitText := Copy(Bytes, Separator + Length(UnitSeparator), Length(Bytes));
    SetLength(Bytes, Separator - 1);
  end;
  Data := TStringStream.Create(Bytes);
  try
    Result := TGlosaHelp.CreateFromStream(Data, UnitText);
  finally
    Data.Free;
  end;
end;

procedure Dump(const Name: string);
var
  Help: TGlosaHelp;
begin
  try
    if Corpus then
      Help := OpenCorpusFile(Name)
    else
      Help := TGlosaHelp.Create(Name);
  except
    on Failure: EGlosaHelp do
    begin
      WriteLn('{"error":', Quoted(Failure.Message), ',"offset":', Failure.Offset, '}');
      Exit;
    end;
  end;
  try
    WriteLn(ModelOf(Help));
  finally
    Help.Free;
  end;
end;

var
  Argument: Integer;

begin
  Argument := 1;
  while Argument <= ParamCount do
  begin
    if ParamStr(Argument) = '--layout' then
    begin
      LayoutWidth := StrToInt(ParamStr(Argument + 1));
      Inc(Argument);
    end
    else if ParamStr(Argument) = '--corpus' then
      Corpus := True
    else if ParamStr(Argument) = '--limits' then
      WriteLn(Format('{"helpFile":%d,"unit":%d}', [MaxHelpFileSize, MaxUnitSize]))
    else
      Dump(ParamStr(Argument));
    Inc(Argument);
  end;
end.
