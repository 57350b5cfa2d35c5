{ A topic laid out in lines of the window's width, as glosaview's browser
  lays it out: wrapping paragraphs reflowed at blanks, fixed ones kept. }
unit glosahelplayout;

{$mode objfpc}{$H+}

interface

uses
  glosahelpmodel;

type
  { One character cell: the code page 850 byte it shows and where that
    byte stands in the topic's text (from 0). A tab takes several cells,
    each with the tab's place. }
  TLayoutCell = record
    Value: Byte;
    Offset: LongInt;
  end;

  TLayoutLine = record
    Cells: array of TLayoutCell;
    { The place in the text the line begins at; for an empty line, its
      CR. }
    Start: LongInt;
    { A fixed line longer than the width: its last column is kept for the
      mark that says so, and the cells stop before it. }
    Cut: Boolean;
  end;

  { The cells one reference covers on one line; a reference that the
    reflow breaks across lines has one piece a line. }
  TReferencePiece = record
    Line, Column, Length: Integer;
  end;
  TReferencePieces = array of TReferencePiece;

  TTopicLayout = record
    Width: Integer;
    Lines: array of TLayoutLine;
    { Entry i: the pieces of the topic's reference i, top to bottom; none
      for a reference with no text, or whose text the cut hides. }
    References: array of TReferencePieces;
  end;

{ Lines of at most Width cells (at least 1): wrapping paragraphs reflowed
  at blanks (byte 255 never breaks, a word wider than the line is broken
  where the line ends), fixed paragraphs keep their lines and are cut at
  the width. Each paragraph begins a line, and a CR ends one in either
  kind, so leading empty lines stay. }
function LayOutTopic(const Topic: TGlosaTopic; Width: Integer): TTopicLayout;

{ The line that shows the place in the text, or the nearest line before
  it; 0 for an empty layout. }
function LineOf(const Layout: TTopicLayout; Offset: LongInt): Integer;

implementation

const
  LineEnd = #13;
  TabStop = 8;

type
  TOwners = array of Integer;

  TLineBuilder = record
    Width: Integer;
    Line: TLayoutLine;
    Used: Integer;
    Count: Integer;
    Lines: array of TLayoutLine;
  end;

{ Where a wrapping line may break; byte 255 is no blank. }
function IsBlank(Value: Char): Boolean;
begin
  Result := (Value = ' ') or (Value = #9);
end;

procedure BeginLine(var Builder: TLineBuilder; Start: LongInt);
begin
  Builder.Line.Cells := nil;
  SetLength(Builder.Line.Cells, Builder.Width + TabStop);
  Builder.Line.Start := Start;
  Builder.Line.Cut := False;
  Builder.Used := 0;
end;

procedure EndLine(var Builder: TLineBuilder);
begin
  SetLength(Builder.Line.Cells, Builder.Used);
  if Builder.Count = Length(Builder.Lines) then
    SetLength(Builder.Lines, 2 * Builder.Count + 16);
  Builder.Lines[Builder.Count] := Builder.Line;
  Inc(Builder.Count);
end;

function Full(const Builder: TLineBuilder): Boolean;
begin
  Result := Builder.Used >= Builder.Width;
end;

procedure Add(var Builder: TLineBuilder; Value: Char; Offset: LongInt);
begin
  if Builder.Used = Length(Builder.Line.Cells) then
    SetLength(Builder.Line.Cells, 2 * Builder.Used);
  Builder.Line.Cells[Builder.Used].Value := Ord(Value);
  Builder.Line.Cells[Builder.Used].Offset := Offset;
  Inc(Builder.Used);
end;

procedure FixedRun(var Builder: TLineBuilder; const Text: RawByteString;
  First, Count: SizeInt; Base: LongInt);
var
  At: SizeInt;
begin
  BeginLine(Builder, Base);
  for At := 0 to Count - 1 do
    if Text[First + At] <> #9 then
      Add(Builder, Text[First + At], Base + At)
    else
      repeat
        Add(Builder, ' ', Base + At);
      until Builder.Used mod TabStop = 0;
  if Builder.Used > Builder.Width then
  begin
    Builder.Used := Builder.Width - 1;
    Builder.Line.Cut := True;
  end;
  EndLine(Builder);
end;

{ Greedy reflow: as many words on a line as fit, the blanks between two
  lines dropped. Blanks that begin the run are the author's and stay. }
procedure WrappingRun(var Builder: TLineBuilder; const Text: RawByteString;
  First, Count: SizeInt; Base: LongInt);
var
  At, Blanks, Word, Index: SizeInt;
  RunStart: Boolean;
begin
  BeginLine(Builder, Base);
  RunStart := True;
  At := 0;
  while At < Count do
  begin
    Blanks := At;
    while (At < Count) and IsBlank(Text[First + At]) do
      Inc(At);
    Word := At;
    while (At < Count) and not IsBlank(Text[First + At]) do
      Inc(At);
    if Word = At then
      Break;
    if (Builder.Used + (At - Blanks) > Builder.Width) and (Builder.Used > 0) then
    begin
      EndLine(Builder);
      BeginLine(Builder, Base + Word);
    end
    else if (Builder.Used > 0) or RunStart then
    begin
      Index := Blanks;
      while (Index < Word) and not Full(Builder) do
      begin
        Add(Builder, ' ', Base + Index);
        Inc(Index);
      end;
    end;
    for Index := Word to At - 1 do
    begin
      if Full(Builder) then
      begin
        EndLine(Builder);
        BeginLine(Builder, Base + Index);
      end;
      Add(Builder, Text[First + Index], Base + Index);
    end;
    RunStart := False;
  end;
  EndLine(Builder);
end;

{ The text of one paragraph cut into the runs between CRs: a run is laid
  out when a CR ends it or when it holds anything. }
procedure LayOutParagraph(var Builder: TLineBuilder; const Paragraph: TGlosaParagraph;
  Base: LongInt);
var
  First, Ending: SizeInt;
begin
  First := 1;
  while First <= Length(Paragraph.Text) do
  begin
    Ending := First;
    while (Ending <= Length(Paragraph.Text)) and (Paragraph.Text[Ending] <> LineEnd) do
      Inc(Ending);
    if Paragraph.Wraps then
      WrappingRun(Builder, Paragraph.Text, First, Ending - First, Base + First - 1)
    else
      FixedRun(Builder, Paragraph.Text, First, Ending - First, Base + First - 1);
    First := Ending + 1;
  end;
end;

{ For each byte of the text, the first reference that covers it, or -1. }
function ReferenceOwners(const Topic: TGlosaTopic; TextLength: LongInt): TOwners;
var
  Reference, At, First, Ending: LongInt;
begin
  Result := nil;
  SetLength(Result, TextLength);
  for At := 0 to TextLength - 1 do
    Result[At] := -1;
  for Reference := 0 to High(Topic.References) do
  begin
    First := Topic.References[Reference].Offset;
    if First > 0 then
      Dec(First);
    Ending := First + Topic.References[Reference].Length;
    if Ending > TextLength then
      Ending := TextLength;
    for At := First to Ending - 1 do
      if Result[At] < 0 then
        Result[At] := Reference;
  end;
end;

procedure AddCell(var Pieces: TReferencePieces; Line, Column: Integer);
var
  Last: Integer;
begin
  Last := High(Pieces);
  if (Last >= 0) and (Pieces[Last].Line = Line) and
    (Pieces[Last].Column + Pieces[Last].Length = Column) then
  begin
    Inc(Pieces[Last].Length);
    Exit;
  end;
  SetLength(Pieces, Last + 2);
  Pieces[Last + 1].Line := Line;
  Pieces[Last + 1].Column := Column;
  Pieces[Last + 1].Length := 1;
end;

procedure FindReferencePieces(const Topic: TGlosaTopic; TextLength: LongInt;
  var Layout: TTopicLayout);
var
  Owners: TOwners;
  Line, Column, Owner: Integer;
begin
  SetLength(Layout.References, Length(Topic.References));
  if Length(Topic.References) = 0 then
    Exit;
  Owners := ReferenceOwners(Topic, TextLength);
  for Line := 0 to High(Layout.Lines) do
    for Column := 0 to High(Layout.Lines[Line].Cells) do
    begin
      Owner := Owners[Layout.Lines[Line].Cells[Column].Offset];
      if Owner >= 0 then
        AddCell(Layout.References[Owner], Line, Column);
    end;
end;

function LayOutTopic(const Topic: TGlosaTopic; Width: Integer): TTopicLayout;
var
  Builder: TLineBuilder;
  Paragraph: TGlosaParagraph;
  Base: LongInt;
begin
  Result := Default(TTopicLayout);
  Builder := Default(TLineBuilder);
  if Width < 1 then
    Width := 1;
  Result.Width := Width;
  Builder.Width := Width;
  Base := 0;
  for Paragraph in Topic.Paragraphs do
  begin
    LayOutParagraph(Builder, Paragraph, Base);
    Inc(Base, Length(Paragraph.Text));
  end;
  SetLength(Builder.Lines, Builder.Count);
  Result.Lines := Builder.Lines;
  FindReferencePieces(Topic, Base, Result);
end;

function LineOf(const Layout: TTopicLayout; Offset: LongInt): Integer;
var
  Low, High, Middle: Integer;
begin
  { The first line that begins after the place, less one. }
  Low := 0;
  High := Length(Layout.Lines);
  while Low < High do
  begin
    Middle := Low + (High - Low) div 2;
    if Layout.Lines[Middle].Start <= Offset then
      Low := Middle + 1
    else
      High := Middle;
  end;
  if Low = 0 then
    Result := 0
  else
    Result := Low - 1;
end;

end.
