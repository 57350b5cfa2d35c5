{ GLOSA help for Free Pascal programs: opens a compiled help file, with
  the names of the unit GLOSA wrote beside it, and shows its topics in a
  help window over the program's own text screen.

    uses glosahelp, myhelp;   (myhelp: the unit of hc constants)
    ...
    Help := TGlosaHelp.Create('myhelp.hlp');
    ShowHelp(Help, hcFileOpen);

  Topics and their paragraphs and references are counted from 0; texts
  are the file's code page 850 bytes, titles and messages UTF-8. An index
  out of range raises EArgumentOutOfRangeException. }
unit glosahelp;

{$mode objfpc}{$H+}

interface

uses
  Classes, glosahelperror, glosahelpmodel, glosahelpwindow;

type
  { A help file that cannot be read: Message in UTF-8, "FILE, octet N:
    what is wrong"; Offset is -1 when the whole file is at fault. }
  EGlosaHelp = glosahelperror.EGlosaHelp;
  TGlosaHelpWindow = glosahelpwindow.TGlosaHelpWindow;

  TGlosaHelp = class
  private
    FModel: TGlosaHelpModel;
    FUnitWarning: string;
    FLastError: string;
    procedure CheckTopic(Topic: Integer);
    procedure ReadUnitBeside(const HelpFileName: string);
  public
    { Reads the whole help file, and the unit of its names: UnitFileName,
      or when it is empty the unit beside the help file (the same name
      with .pas or .PAS, found as glosaview finds it). A help file that
      cannot be right, or a named unit that cannot be read, raises
      EGlosaHelp; a unit not in GLOSA's layout gives no names, and
      UnitWarning says why. }
    constructor Create(const HelpFileName: string; const UnitFileName: string = '');
    { The same from the stream's position to its end, and the text of the
      unit; an empty text gives no names. }
    constructor CreateFromStream(Data: TStream; const UnitText: string = '');
    destructor Destroy; override;

    function TopicCount: Integer;
    { The topic the index leads to for the context number; -1: none. }
    function TopicOfContext(Context: Word): Integer;
    { The context number of a name of the unit (without "hc", letter case
      aside, as GLOSA compares names); -1: none. }
    function ContextOfName(const Name: string): Integer;
    { The name the help window shows: the unit's name of the topic's
      first context number that has one, else "Contexte N", else where its
      record is; in UTF-8. }
    function TopicTitle(Topic: Integer): string;
    function ParagraphCount(Topic: Integer): Integer;
    { Text: the file's code page 850 bytes, each line ended by a space in
      a wrapping paragraph and by a CR in a fixed one; Wraps: the window
      reflows the paragraph. }
    procedure GetParagraph(Topic, Index: Integer; out Text: RawByteString;
      out Wraps: Boolean);
    function ReferenceCount(Topic: Integer): Integer;
    { TargetContext: $FFFF when the name referred to was never defined;
      Offset (from 1) and Length: the shown text in the topic's
      paragraphs one after the other. }
    procedure GetReference(Topic, Index: Integer; out TargetContext: Word;
      out Offset, Length: Word);

    { The unit's constants, in its order: their names without "hc", in
      UTF-8, as the unit cut them (20 characters). }
    function NameCount: Integer;
    procedure GetName(Index: Integer; out Name: string; out Context: Word);
    { Why the unit gave no names ("FILE: what is wrong"), or empty. }
    property UnitWarning: string read FUnitWarning;
    { What the last ShowHelp of this help could not do, in UTF-8, as
      libglosahelp says it; empty after one that showed the window. }
    property LastError: string read FLastError;
    { The file as the help window reads it. }
    property Model: TGlosaHelpModel read FModel;
  end;

function CP850ToUTF8(const Text: RawByteString): string;
{ A UTF-8 text as the bytes of the Video unit's screen buffer that show it
  on this terminal, one for each character, for a program's own texts:
  what the terminal cannot show becomes its nearest ASCII look-alike, or
  '?'. }
function VideoText(const Text: string): RawByteString;

{ Two columns and a row of the screen around the window, in the colours
  of glosaview's browser. }
function DefaultHelpWindow: TGlosaHelpWindow;

{ A modal help window over the program's screen, for programs that use
  the RTL's Video and Keyboard units (one that has not started Video has
  it started and stopped here): it opens on the topic of Context, or on
  the first topic, saying so, and has the keys of glosaview's browser;
  Esc and F1 close it. The program's screen and cursor are then put back
  as they were. Returns the context number of the topic shown last, or
  -1: a topic without a number, or no window shown (no help, a help
  without topics, no terminal on standard input and output: LastError
  says which). }
function ShowHelp(Help: TGlosaHelp; Context: Word): Integer;
function ShowHelp(Help: TGlosaHelp; Context: Word; const Window: TGlosaHelpWindow): Integer;

implementation

uses
  SysUtils, glosahelpcodepage, glosahelpfiles, glosahelpglyphs, glosahelpmessages,
  glosahelpnames, glosahelpreader, glosahelpscreen, glosahelptexts;

const
  { How messages name the bytes of a stream. }
  StreamName = 'flux';
  ReadChunk = 1024 * 1024;

function ReadStream(Data: TStream): RawByteString;
var
  Filled, Got: Int64;
begin
  Result := '';
  Filled := 0;
  repeat
    if Filled + ReadChunk > Length(Result) then
      SetLength(Result, 2 * Length(Result) + ReadChunk);
    try
      Got := Data.Read(Result[Filled + 1], ReadChunk);
    except
      on Failure: EStreamError do
        raise EGlosaHelp.CreateAt(StreamName, NoOffset, Failure.Message);
    end;
    Inc(Filled, Got);
    if Filled > MaxHelpFileSize then
      raise EGlosaHelp.CreateAt(StreamName, NoOffset, FileTooLarge(Filled, MaxHelpFileSize));
  until Got <= 0;
  SetLength(Result, Filled);
end;

constructor TGlosaHelp.Create(const HelpFileName: string; const UnitFileName: string);
begin
  inherited Create;
  FModel := TGlosaHelpModel.Create;
  ParseHelpFile(FModel, HelpFileName, ReadWholeFile(HelpFileName, MaxHelpFileSize));
  if UnitFileName = '' then
    ReadUnitBeside(HelpFileName)
  else
    FUnitWarning := ParseUnit(FModel, UnitFileName, ReadWholeFile(UnitFileName, MaxUnitSize));
end;

constructor TGlosaHelp.CreateFromStream(Data: TStream; const UnitText: string);
begin
  inherited Create;
  FModel := TGlosaHelpModel.Create;
  ParseHelpFile(FModel, StreamName, ReadStream(Data));
  if UnitText <> '' then
    FUnitWarning := ParseUnit(FModel, StreamName, UnitText);
end;

destructor TGlosaHelp.Destroy;
begin
  FModel.Free;
  inherited Destroy;
end;

{ A unit that is there but cannot be read gives no names: the help file
  is shown by numbers. }
procedure TGlosaHelp.ReadUnitBeside(const HelpFileName: string);
var
  UnitFile: string;
  Text: RawByteString;
begin
  UnitFile := UnitNameBeside(HelpFileName);
  if not PathExists(UnitFile) then
    Exit;
  try
    Text := ReadWholeFile(UnitFile, MaxUnitSize);
  except
    on Failure: EGlosaHelp do
    begin
      FUnitWarning := Failure.Message;
      Exit;
    end;
  end;
  FUnitWarning := ParseUnit(FModel, UnitFile, Text);
end;

procedure TGlosaHelp.CheckTopic(Topic: Integer);
begin
  if (Topic < 0) or (Topic >= Length(FModel.Topics)) then
    raise EArgumentOutOfRangeException.CreateFmt('topic %d: the help has %d topics',
      [Topic, Length(FModel.Topics)]);
end;

procedure CheckIndex(Index, Count: Integer; const What: string);
begin
  if (Index < 0) or (Index >= Count) then
    raise EArgumentOutOfRangeException.CreateFmt('%s %d: there are %d', [What, Index, Count]);
end;

function TGlosaHelp.TopicCount: Integer;
begin
  Result := Length(FModel.Topics);
end;

function TGlosaHelp.TopicOfContext(Context: Word): Integer;
begin
  Result := FModel.TopicOfContext(Context);
end;

function TGlosaHelp.ContextOfName(const Name: string): Integer;
var
  Bytes: RawByteString;
begin
  Result := -1;
  if CP850Text(UTF8ToCodePoints(Name), Bytes) then
    Result := FModel.ContextOfName(Bytes);
end;

function TGlosaHelp.TopicTitle(Topic: Integer): string;
begin
  CheckTopic(Topic);
  Result := FModel.TopicTitle(Topic);
end;

function TGlosaHelp.ParagraphCount(Topic: Integer): Integer;
begin
  CheckTopic(Topic);
  Result := Length(FModel.Topics[Topic].Paragraphs);
end;

procedure TGlosaHelp.GetParagraph(Topic, Index: Integer; out Text: RawByteString;
  out Wraps: Boolean);
begin
  CheckTopic(Topic);
  CheckIndex(Index, Length(FModel.Topics[Topic].Paragraphs), 'paragraph');
  Text := FModel.Topics[Topic].Paragraphs[Index].Text;
  Wraps := FModel.Topics[Topic].Paragraphs[Index].Wraps;
end;

function TGlosaHelp.ReferenceCount(Topic: Integer): Integer;
begin
  CheckTopic(Topic);
  Result := System.Length(FModel.Topics[Topic].References);
end;

procedure TGlosaHelp.GetReference(Topic, Index: Integer; out TargetContext: Word;
  out Offset, Length: Word);
var
  Reference: TGlosaReference;
begin
  CheckTopic(Topic);
  CheckIndex(Index, System.Length(FModel.Topics[Topic].References), 'reference');
  Reference := FModel.Topics[Topic].References[Index];
  TargetContext := Reference.Target;
  Offset := Reference.Offset;
  Length := Reference.Length;
end;

function TGlosaHelp.NameCount: Integer;
begin
  Result := System.Length(FModel.Constants);
end;

procedure TGlosaHelp.GetName(Index: Integer; out Name: string; out Context: Word);
begin
  CheckIndex(Index, System.Length(FModel.Constants), 'name');
  Name := glosahelpcodepage.CP850ToUTF8(FModel.Constants[Index].Name);
  Context := FModel.Constants[Index].Context;
end;

function CP850ToUTF8(const Text: RawByteString): string;
begin
  Result := glosahelpcodepage.CP850ToUTF8(Text);
end;

function VideoText(const Text: string): RawByteString;
begin
  Result := glosahelpglyphs.VideoText(Text, TerminalIsUTF8);
end;

function DefaultHelpWindow: TGlosaHelpWindow;
begin
  Result := glosahelpwindow.DefaultHelpWindow;
end;

function ShowHelp(Help: TGlosaHelp; Context: Word): Integer;
begin
  Result := ShowHelp(Help, Context, DefaultHelpWindow);
end;

function ShowHelp(Help: TGlosaHelp; Context: Word; const Window: TGlosaHelpWindow): Integer;
begin
  if Help = nil then
    Exit(-1);
  Help.FLastError := '';
  if Help.TopicCount = 0 then
    Help.FLastError := NoTopics
  else if not HaveTerminal then
    Help.FLastError := NoTerminal;
  if Help.FLastError <> '' then
    Exit(-1);
  Result := RunHelpWindow(Help.Model, Context, Window);
end;

end.
