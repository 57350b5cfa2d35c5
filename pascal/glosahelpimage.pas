{ The help window as it wants to be shown, cell by cell, whatever shows
  it. }
unit glosahelpimage;

{$mode objfpc}{$H+}

interface

uses
  glosahelpcodepage;

type
  { What a cell is, for the screen to give it its colours. }
  THelpLook = (hlFrame, hlTitle, hlText, hlReference, hlSelectedReference, hlBrokenReference,
    hlSelectedBroken, hlHit, hlCurrentHit, hlMark, hlStatus, hlStatusKey, hlEntry,
    hlSelectedEntry);

  { A rectangle of cells: its first column and row, its size. }
  TScreenArea = record
    Column, Row, Width, Height: Integer;
  end;

  THelpCell = record
    Glyph: Cardinal;
    Look: THelpLook;
  end;

  THelpImage = class
  private
    FWidth, FHeight: Integer;
    FCells: array of THelpCell;
  public
    { Where the cursor stands while the reader types; -1: hidden. }
    CursorColumn, CursorRow: Integer;
    constructor Create(Width, Height: Integer; Fill: THelpLook);
    function At(Column, Row: Integer): THelpCell;
    { Cells outside the image are left out. }
    procedure Put(Column, Row: Integer; Glyph: Cardinal; Look: THelpLook);
    { Writes the code points from Column on, at most up to Limit
      (exclusive); the number of cells written. }
    function Write(Column, Row: Integer; const Text: TCodePoints; Look: THelpLook;
      Limit: Integer): Integer;
    { The same for a text in UTF-8. }
    function WriteText(Column, Row: Integer; const Text: string; Look: THelpLook;
      Limit: Integer): Integer;
    procedure Fill(Column, Row, Count: Integer; Glyph: Cardinal; Look: THelpLook);
    property Width: Integer read FWidth;
    property Height: Integer read FHeight;
  end;

function ScreenArea(Column, Row, Width, Height: Integer): TScreenArea;

implementation

function ScreenArea(Column, Row, Width, Height: Integer): TScreenArea;
begin
  Result.Column := Column;
  Result.Row := Row;
  Result.Width := Width;
  Result.Height := Height;
end;

constructor THelpImage.Create(Width, Height: Integer; Fill: THelpLook);
var
  Cell: Integer;
begin
  inherited Create;
  if Width < 0 then
    Width := 0;
  if Height < 0 then
    Height := 0;
  FWidth := Width;
  FHeight := Height;
  SetLength(FCells, FWidth * FHeight);
  for Cell := 0 to High(FCells) do
  begin
    FCells[Cell].Glyph := Ord(' ');
    FCells[Cell].Look := Fill;
  end;
  CursorColumn := -1;
  CursorRow := -1;
end;

function THelpImage.At(Column, Row: Integer): THelpCell;
begin
  Result := FCells[Row * FWidth + Column];
end;

procedure THelpImage.Put(Column, Row: Integer; Glyph: Cardinal; Look: THelpLook);
begin
  if (Column < 0) or (Column >= FWidth) or (Row < 0) or (Row >= FHeight) then
    Exit;
  FCells[Row * FWidth + Column].Glyph := Glyph;
  FCells[Row * FWidth + Column].Look := Look;
end;

function THelpImage.Write(Column, Row: Integer; const Text: TCodePoints; Look: THelpLook;
  Limit: Integer): Integer;
var
  Ending: Integer;
  Glyph: Cardinal;
begin
  Ending := Limit;
  if Ending > FWidth then
    Ending := FWidth;
  Result := 0;
  for Glyph in Text do
  begin
    if Column + Result >= Ending then
      Break;
    Put(Column + Result, Row, Glyph, Look);
    Inc(Result);
  end;
end;

function THelpImage.WriteText(Column, Row: Integer; const Text: string; Look: THelpLook;
  Limit: Integer): Integer;
begin
  Result := Write(Column, Row, UTF8ToCodePoints(Text), Look, Limit);
end;

procedure THelpImage.Fill(Column, Row, Count: Integer; Glyph: Cardinal; Look: THelpLook);
var
  Cell: Integer;
begin
  for Cell := 0 to Count - 1 do
    Put(Column + Cell, Row, Glyph, Look);
end;

end.
