{ The list of all topics that the help window shows on `i`. }
unit glosahelptopiclist;

{$mode objfpc}{$H+}

interface

uses
  glosahelpmodel;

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

{ Every topic by each of its names (without regard to case or accents),
  then the topics without a name by context number, then those that have
  no number, in file order. Names that lead to no topic are left out. }
function ListTopics(Model: TGlosaHelpModel): TTopicEntries;

implementation

uses
  glosahelpcodepage;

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
    if (Right > Last) or ((Left <= Middle) and not KeyBefore(Entries[Right].Key, Entries[Left].Key)) then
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

end.
