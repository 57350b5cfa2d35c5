{ A compiled help file as plain values, checked against the file when
  they were read and never changed afterwards; texts are the file's code
  page 850 bytes. }
unit glosahelpmodel;

{$mode objfpc}{$H+}

interface

const
  { The target of a reference whose name no topic ever defined. }
  UnresolvedContext = $FFFF;
  { An index entry that leads to no topic. }
  NoTopic = -1;

type
  TGlosaParagraph = record
    { CR (13) ends a line; byte 255 is the blank that joins a reference. }
    Text: RawByteString;
    { Reflowed to the window; otherwise each line stands as it is. }
    Wraps: Boolean;
  end;

  TGlosaReference = record
    { A context number, or UnresolvedContext. }
    Target: Word;
    { The shown text: its first byte in the topic's text, from 1, and its
      length; it always lies within that text. }
    Offset: Word;
    Length: Byte;
  end;

  TGlosaTopic = record
    { Where the record begins in the file. }
    Offset: LongInt;
    Paragraphs: array of TGlosaParagraph;
    References: array of TGlosaReference;
    { The context numbers whose index entry leads here, ascending. }
    Contexts: array of Word;
  end;

  { One constant of the unit GLOSA writes beside the help file: the name
    after "hc", cut to 20 characters as the unit has it. }
  TGlosaConstant = record
    Name: RawByteString;
    Context: Word;
  end;

  TGlosaHelpModel = class
  private
    FFirstName: array of Integer;
  public
    { In file order, which is also ascending Offset. }
    Topics: array of TGlosaTopic;
    { Entry i: the Offset of the topic of context number i, or NoTopic. }
    Index: array of LongInt;
    HasNames: Boolean;
    { In the unit's order. }
    Constants: array of TGlosaConstant;

    { Call once the constants are in place: the names of each context
      number are then at hand, however many constants there are. }
    procedure IndexNames;
    { Positions in Topics; NoTopic when there is none. }
    function TopicOfContext(Context: Word): Integer;
    function TopicAtOffset(Offset: LongInt): Integer;
    { The context number of a unit name, letters a to z without regard to
      case, as GLOSA compares names; -1 when none has it. }
    function ContextOfName(const Name: RawByteString): Integer;
    { The context number that a user names by typing it or a name (blanks
      around it aside), when it leads to a topic: digits are read as a
      number first, then, when no topic has that number, as a name, for a
      header may name a topic "20"; -1 when neither leads to one. }
    function ContextOfNumberOrName(const Typed: RawByteString): Integer;
    { The first name of the context number in the unit's order. }
    function FirstNameOf(Context: Word; out Name: RawByteString): Boolean;
    { The name a topic's window shows: the name of its lowest context
      number that has one, else the number, else where its record is;
      in UTF-8. }
    function TopicTitle(Topic: Integer): string;
    { The length of the topic's paragraphs one after the other, the text
      that reference offsets count in. }
    function TextLength(Topic: Integer): LongInt;
  end;

{ Equal but for the case of a to z, as GLOSA compares names. }
function SameName(const First, Second: RawByteString): Boolean;

implementation

uses
  glosahelpcodepage, glosahelptexts;

{ Letters a to z in capitals; the code page's other letters as they are. }
function UpperCaseLetter(Value: Char): Char;
begin
  if (Value >= 'a') and (Value <= 'z') then
    Result := Chr(Ord(Value) - Ord('a') + Ord('A'))
  else
    Result := Value;
end;

function SameName(const First, Second: RawByteString): Boolean;
var
  At: SizeInt;
begin
  if Length(First) <> Length(Second) then
    Exit(False);
  for At := 1 to Length(First) do
    if UpperCaseLetter(First[At]) <> UpperCaseLetter(Second[At]) then
      Exit(False);
  Result := True;
end;

procedure TGlosaHelpModel.IndexNames;
var
  Context, Constant: Integer;
begin
  FFirstName := nil;
  SetLength(FFirstName, Length(Index));
  for Context := 0 to High(FFirstName) do
    FFirstName[Context] := -1;
  for Constant := 0 to High(Constants) do
  begin
    Context := Constants[Constant].Context;
    if (Context < Length(FFirstName)) and (FFirstName[Context] < 0) then
      FFirstName[Context] := Constant;
  end;
end;

function TGlosaHelpModel.TopicOfContext(Context: Word): Integer;
begin
  if (Context >= Length(Index)) or (Index[Context] = NoTopic) then
    Exit(NoTopic);
  Result := TopicAtOffset(Index[Context]);
end;

function TGlosaHelpModel.TopicAtOffset(Offset: LongInt): Integer;
var
  Low, High, Middle: Integer;
begin
  Low := 0;
  High := Length(Topics) - 1;
  while Low <= High do
  begin
    Middle := Low + (High - Low) div 2;
    if Topics[Middle].Offset < Offset then
      Low := Middle + 1
    else if Topics[Middle].Offset > Offset then
      High := Middle - 1
    else
      Exit(Middle);
  end;
  Result := NoTopic;
end;

function TGlosaHelpModel.ContextOfName(const Name: RawByteString): Integer;
var
  Constant: TGlosaConstant;
begin
  for Constant in Constants do
    if SameName(Constant.Name, Name) then
      Exit(Constant.Context);
  Result := -1;
end;

{ All digits, of a number that a context number can hold. }
function ContextNumber(const Digits: RawByteString; out Number: Word): Boolean;
var
  Value: LongWord;
  Digit: Char;
begin
  Number := 0;
  Value := 0;
  for Digit in Digits do
  begin
    if not (Digit in ['0'..'9']) then
      Exit(False);
    Value := Value * 10 + LongWord(Ord(Digit) - Ord('0'));
    if Value > High(Word) then
      Exit(False);
  end;
  Number := Value;
  Result := Digits <> '';
end;

function WithoutBlanksAround(const Text: RawByteString): RawByteString;
var
  First, Last: SizeInt;
begin
  First := 1;
  Last := Length(Text);
  while (First <= Last) and (Text[First] = ' ') do
    Inc(First);
  while (Last >= First) and (Text[Last] = ' ') do
    Dec(Last);
  Result := Copy(Text, First, Last - First + 1);
end;

function TGlosaHelpModel.ContextOfNumberOrName(const Typed: RawByteString): Integer;
var
  Wanted: RawByteString;
  Number: Word;
begin
  Wanted := WithoutBlanksAround(Typed);
  if ContextNumber(Wanted, Number) and (TopicOfContext(Number) <> NoTopic) then
    Exit(Number);
  Result := ContextOfName(Wanted);
  if (Result >= 0) and (TopicOfContext(Result) = NoTopic) then
    Result := -1;
end;

function TGlosaHelpModel.FirstNameOf(Context: Word; out Name: RawByteString): Boolean;
begin
  Name := '';
  Result := (Context < Length(FFirstName)) and (FFirstName[Context] >= 0);
  if Result then
    Name := Constants[FFirstName[Context]].Name;
end;

function TGlosaHelpModel.TopicTitle(Topic: Integer): string;
var
  Context: Word;
  Name: RawByteString;
begin
  for Context in Topics[Topic].Contexts do
    if FirstNameOf(Context, Name) then
      Exit(CP850ToUTF8(Name));
  if Length(Topics[Topic].Contexts) > 0 then
    Result := ContextTitle(Topics[Topic].Contexts[0])
  else
    Result := UnnumberedTitle(Topics[Topic].Offset);
end;

function TGlosaHelpModel.TextLength(Topic: Integer): LongInt;
var
  Paragraph: TGlosaParagraph;
begin
  Result := 0;
  for Paragraph in Topics[Topic].Paragraphs do
    Inc(Result, Length(Paragraph.Text));
end;

end.
