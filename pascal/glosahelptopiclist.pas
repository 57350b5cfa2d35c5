{ The list of all topics that the help window shows on `i`, with its keys
  and its drawing: every topic by each of its names, letters typed going
  to the first name that begins with them. }
unit glosahelptopiclist;

{$mode objfpc}{$H+}

interface

uses
  glosahelpcodepage, glosahelpimage, glosahelpkey, glosahelpmodel;

type
  { One line of the list: a name of the unit, or, for a topic that has
    none, one of its context numbers (-1: none), and its place in
    Topics. }
  TTopicEntry = record
    Name: RawByteString;
    Context: Integer;
    Topic: Integer;
  end;
  TTopicEntries = array of TTopicEntry;

  { What a key in the list asks the window to do. }
  TListOutcome = (loStay, loClose, loOpenChosen);

  TTopicList = class
  private
    FModel: TGlosaHelpModel;
    FEntries: TTopicEntries;
    FArea: TScreenArea;
    FChosen, FTop: Integer;
    FTyped: TCodePoints;
    procedure Move(Step: Integer);
    procedure TypeLetter(Character: Cardinal);
    function Click(const Key: THelpKey): TListOutcome;
    procedure Choose(Entry: Integer);
    function EntryLabel(const Entry: TTopicEntry): string;
  public
    constructor Create(Model: TGlosaHelpModel);
    { Opens the list on the first entry of the topic, in the area of the
      window's text; False for a file without topics. }
    function Open(Topic: Integer; const Area: TScreenArea): Boolean;
    function Handle(const Key: THelpKey): TListOutcome;
    function ChosenTopic: Integer;
    { The entry's context number, its name's for a named one; -1: none. }
    function ChosenContext: Integer;
    function Count: Integer;
    function FirstShown: Integer;
    { Each entry on a bar as wide as the window inside its frame, its
      number at the right. }
    procedure Draw(Image: THelpImage);
  end;

implementation

uses
  SysUtils, glosahelptexts;

type
  TKeyedEntry = record
    Key: RawByteString;
    Entry: TTopicEntry;
  end;
  TKeyedEntries = array of TKeyedEntry;

function Folded(const Name: RawByteString): RawByteString;
var
  At: SizeInt;
begin
  Result := Name;
  UniqueString(Result);
  for At := 1 to Length(Result) do
    Result[At] := Chr(SearchFolded(Ord(Result[At])));
end;

function MakeEntry(const Name: RawByteString; Context, Topic: Integer): TTopicEntry;
begin
  Result.Name := Name;
  Result.Context := Context;
  Result.Topic := Topic;
end;

{ Byte by byte, as unsigned numbers. }
function KeyBefore(const First, Second: RawByteString): Boolean;
var
  At: SizeInt;
begin
  for At := 1 to Length(First) do
  begin
    if At > Length(Second) then
      Exit(False);
    if First[At] <> Second[At] then
      Exit(Ord(First[At]) < Ord(Second[At]));
  end;
  Result := Length(First) < Length(Second);
end;

{ By key; equal keys keep the unit's order. }
procedure SortByKey(var Entries: TKeyedEntries; First, Last: Integer);
var
  Middle, Left, Right, Target: Integer;
  Merged: TKeyedEntries;
begin
  if First >= Last then
    Exit;
  Middle := (First + Last) div 2;
  SortByKey(Entries, First, Middle);
  SortByKey(Entries, Middle + 1, Last);
  Merged := nil;
  SetLength(Merged, Last - First + 1);
  Left := First;
  Right := Middle + 1;
  for Target := 0 to High(Merged) do
    if (Right > Last) or ((Left <= Middle) and
      not KeyBefore(Entries[Right].Key, Entries[Left].Key)) then
    begin
      Merged[Target] := Entries[Left];
      Inc(Left);
    end
    else
    begin
      Merged[Target] := Entries[Right];
      Inc(Right);
    end;
  for Target := 0 to High(Merged) do
    Entries[First + Target] := Merged[Target];
end;

procedure Append(var Entries: TTopicEntries; var Count: Integer; const Entry: TTopicEntry);
begin
  if Count = Length(Entries) then
    SetLength(Entries, 2 * Count + 16);
  Entries[Count] := Entry;
  Inc(Count);
end;

{ Every topic by each of its names (without regard to case or accents),
  then the topics without a name by context number, then those that have
  no number, in file order. Names that lead to no topic are left out. }
function ListTopics(Model: TGlosaHelpModel): TTopicEntries;
var
  Keyed: TKeyedEntries;
  Named: array of Boolean;
  KeyedCount, Count, Topic, Constant, Context: Integer;
begin
  Result := nil;
  Keyed := nil;
  Named := nil;
  SetLength(Named, Length(Model.Topics));
  SetLength(Keyed, Length(Model.Constants));
  KeyedCount := 0;
  for Constant := 0 to High(Model.Constants) do
  begin
    Topic := Model.TopicOfContext(Model.Constants[Constant].Context);
    if Topic = NoTopic then
      Continue;
    Keyed[KeyedCount].Key := Folded(Model.Constants[Constant].Name);
    Keyed[KeyedCount].Entry := MakeEntry(Model.Constants[Constant].Name,
      Model.Constants[Constant].Context, Topic);
    Named[Topic] := True;
    Inc(KeyedCount);
  end;
  SortByKey(Keyed, 0, KeyedCount - 1);
  Count := 0;
  for Constant := 0 to KeyedCount - 1 do
    Append(Result, Count, Keyed[Constant].Entry);
  { The index is in context order already. }
  for Context := 0 to High(Model.Index) do
  begin
    Topic := Model.TopicOfContext(Context);
    if (Topic <> NoTopic) and not Named[Topic] then
      Append(Result, Count, MakeEntry('', Context, Topic));
  end;
  for Topic := 0 to High(Model.Topics) do
    if Length(Model.Topics[Topic].Contexts) = 0 then
      Append(Result, Count, MakeEntry('', -1, Topic));
  SetLength(Result, Count);
end;

constructor TTopicList.Create(Model: TGlosaHelpModel);
begin
  inherited Create;
  FModel := Model;
end;

function TTopicList.Open(Topic: Integer; const Area: TScreenArea): Boolean;
var
  Entry, Here: Integer;
begin
  if Length(FEntries) = 0 then
    FEntries := ListTopics(FModel);
  Result := Length(FEntries) > 0;
  if not Result then
    Exit;
  FArea := Area;
  FTyped := nil;
  Here := 0;
  for Entry := High(FEntries) downto 0 do
    if FEntries[Entry].Topic = Topic then
      Here := Entry;
  Choose(Here);
end;

function TTopicList.Handle(const Key: THelpKey): TListOutcome;
var
  Page: Integer;
begin
  Result := loStay;
  Page := FArea.Height - 1;
  if Page < 1 then
    Page := 1;
  case Key.Name of
    hkCharacter:
      if IsTyped(Key.Character) then
        TypeLetter(Key.Character);
    hkBackspace:
      if Length(FTyped) > 0 then
        SetLength(FTyped, Length(FTyped) - 1);
    hkEscape: Result := loClose;
    hkEnter: Result := loOpenChosen;
    hkUp: Move(-1);
    hkDown: Move(1);
    hkPageUp, hkWheelUp: Move(-Page);
    hkPageDown, hkWheelDown: Move(Page);
    hkHome: Move(-Length(FEntries));
    hkEnd: Move(Length(FEntries));
    hkClick, hkDoubleClick: Result := Click(Key);
  else
  end;
end;

function TTopicList.ChosenTopic: Integer;
begin
  Result := FEntries[FChosen].Topic;
end;

function TTopicList.ChosenContext: Integer;
begin
  Result := FEntries[FChosen].Context;
end;

function TTopicList.Count: Integer;
begin
  Result := Length(FEntries);
end;

function TTopicList.FirstShown: Integer;
begin
  Result := FTop;
end;

procedure TTopicList.Move(Step: Integer);
var
  Entry: Integer;
begin
  FTyped := nil;
  Entry := FChosen + Step;
  if Entry > High(FEntries) then
    Entry := High(FEntries);
  if Entry < 0 then
    Entry := 0;
  Choose(Entry);
end;

{ Letters typed go to the first entry that begins with them. }
procedure TTopicList.TypeLetter(Character: Cardinal);
var
  Typed: TCodePoints;
  Key, Found: RawByteString;
  Entry: Integer;
begin
  Typed := Copy(FTyped);
  SetLength(Typed, Length(Typed) + 1);
  Typed[High(Typed)] := Character;
  if not SearchKey(Typed, Key) then
    Exit;
  for Entry := 0 to High(FEntries) do
    if SearchKey(UTF8ToCodePoints(EntryLabel(FEntries[Entry])), Found) and
      (Copy(Found, 1, Length(Key)) = Key) then
    begin
      FTyped := Typed;
      Choose(Entry);
      Exit;
    end;
end;

{ A click chooses an entry, a double click opens it. }
function TTopicList.Click(const Key: THelpKey): TListOutcome;
var
  Row: Integer;
begin
  Result := loStay;
  Row := Key.Row - FArea.Row;
  if (Row < 0) or (Row >= FArea.Height) or (FTop + Row >= Length(FEntries)) then
    Exit;
  Choose(FTop + Row);
  if Key.Name = hkDoubleClick then
    Result := loOpenChosen;
end;

procedure TTopicList.Choose(Entry: Integer);
var
  LastTop: Integer;
begin
  FChosen := Entry;
  if FChosen < FTop then
    FTop := FChosen;
  if FChosen >= FTop + FArea.Height then
    FTop := FChosen - FArea.Height + 1;
  LastTop := Length(FEntries) - FArea.Height;
  if LastTop < 0 then
    LastTop := 0;
  if FTop > LastTop then
    FTop := LastTop;
end;

function TTopicList.EntryLabel(const Entry: TTopicEntry): string;
begin
  if Entry.Name <> '' then
    Result := ScreenText(Entry.Name)
  else if Entry.Context >= 0 then
    Result := ContextTitle(Entry.Context)
  else
    Result := FModel.TopicTitle(Entry.Topic);
end;

procedure TTopicList.Draw(Image: THelpImage);
var
  Entry, Ending, Row, Right: Integer;
  Look: THelpLook;
  Number: string;
begin
  Ending := FTop + FArea.Height;
  if Ending > Length(FEntries) then
    Ending := Length(FEntries);
  Right := FArea.Column + FArea.Width;
  for Entry := FTop to Ending - 1 do
  begin
    Row := FArea.Row + Entry - FTop;
    if Entry = FChosen then
      Look := hlSelectedEntry
    else
      Look := hlEntry;
    Image.Fill(FArea.Column - 1, Row, FArea.Width + 2, Ord(' '), Look);
    Image.WriteText(FArea.Column, Row, EntryLabel(FEntries[Entry]), Look, Right);
    if (FEntries[Entry].Name <> '') and (FEntries[Entry].Context >= 0) then
    begin
      Number := IntToStr(FEntries[Entry].Context);
      Image.WriteText(Right - Length(Number), Row, Number, Look, Right);
    end;
  end;
end;

end.
