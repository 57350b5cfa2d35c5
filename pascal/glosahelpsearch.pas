{ The text of every topic of a file, folded once so that each search is
  one pass over it. }
unit glosahelpsearch;

{$mode objfpc}{$H+}

interface

uses
  glosahelpmodel;

type
  { Where a search found its text: the topic (its place in Topics) and
    the bytes of that topic's text, from 0. }
  TSearchHit = record
    Topic: Integer;
    Offset, Length: LongInt;
  end;
  TSearchHits = array of TSearchHit;

  TTextSearch = class
  private
    { The folded texts one after the other, and where each topic's
      begins (from 1); the last entry is past the end. }
    FFolded: RawByteString;
    FStarts: array of SizeInt;
  public
    constructor Create(Model: TGlosaHelpModel);
    { Every place that holds Key (folded bytes, from SearchKey), in file
      order; hits do not overlap, and none runs from one topic into the
      next. }
    function Find(const Key: RawByteString): TSearchHits;
  end;

implementation

uses
  StrUtils, glosahelpcodepage;

constructor TTextSearch.Create(Model: TGlosaHelpModel);
var
  Size, At: SizeInt;
  Topic: Integer;
  Paragraph: TGlosaParagraph;
begin
  inherited Create;
  Size := 0;
  for Topic := 0 to High(Model.Topics) do
    Inc(Size, Model.TextLength(Topic));
  SetLength(FFolded, Size);
  SetLength(FStarts, Length(Model.Topics) + 1);
  At := 1;
  for Topic := 0 to High(Model.Topics) do
  begin
    FStarts[Topic] := At;
    for Paragraph in Model.Topics[Topic].Paragraphs do
      if Paragraph.Text <> '' then
      begin
        Move(Paragraph.Text[1], FFolded[At], Length(Paragraph.Text));
        Inc(At, Length(Paragraph.Text));
      end;
  end;
  FStarts[Length(Model.Topics)] := At;
  for At := 1 to Size do
    FFolded[At] := Chr(SearchFolded(Ord(FFolded[At])));
end;

function TTextSearch.Find(const Key: RawByteString): TSearchHits;
var
  Count, Topic: Integer;
  From, Found: SizeInt;
begin
  Result := nil;
  if Key = '' then
    Exit;
  Count := 0;
  Topic := 0;
  From := 1;
  repeat
    Found := PosEx(Key, FFolded, From);
    if Found = 0 then
      Break;
    while FStarts[Topic + 1] <= Found do
      Inc(Topic);
    if Found + Length(Key) > FStarts[Topic + 1] then
    begin
      From := Found + 1;
      Continue;
    end;
    if Count = Length(Result) then
      SetLength(Result, 2 * Count + 16);
    Result[Count].Topic := Topic;
    Result[Count].Offset := Found - FStarts[Topic];
    Result[Count].Length := Length(Key);
    Inc(Count);
    From := Found + Length(Key);
  until False;
  SetLength(Result, Count);
end;

end.
