{ Where the help window stands on the program's screen and its colours. }
unit glosahelpwindow;

{$mode objfpc}{$H+}

interface

type
  { Colours are the Video unit's attributes: the foreground plus 16 times
    the background. }
  TGlosaHelpWindow = record
    { The first column and row, from 0. }
    Left, Top: Integer;
    { 0: the screen less the same margin on the right and at the bottom. }
    Width, Height: Integer;
    FrameColor, TitleColor, TextColor, ReferenceColor, SelectedReferenceColor,
    BrokenReferenceColor, SelectedBrokenColor, HitColor, CurrentHitColor, MarkColor,
    StatusColor, StatusKeyColor, EntryColor, SelectedEntryColor: Byte;
  end;

{ Two columns and a row of the program's screen around it, in the colours
  of glosaview's browser. }
function DefaultHelpWindow: TGlosaHelpWindow;

implementation

const
  Black = 0;
  Blue = 1;
  Cyan = 3;
  Red = 4;
  Magenta = 5;
  Brown = 6;
  LightGray = 7;
  LightRed = 12;
  Yellow = 14;
  White = 15;

function Colour(Foreground, Background: Byte): Byte;
begin
  Result := Foreground or (Background shl 4);
end;

function DefaultHelpWindow: TGlosaHelpWindow;
begin
  Result := Default(TGlosaHelpWindow);
  Result.Left := 2;
  Result.Top := 1;
  Result.FrameColor := Colour(White, Cyan);
  Result.TitleColor := Colour(Yellow, Cyan);
  Result.TextColor := Colour(Black, Cyan);
  Result.ReferenceColor := Colour(Yellow, Cyan);
  Result.SelectedReferenceColor := Colour(Yellow, Blue);
  Result.BrokenReferenceColor := Colour(LightRed, Cyan);
  Result.SelectedBrokenColor := Colour(White, Red);
  Result.HitColor := Colour(Black, Brown);
  Result.CurrentHitColor := Colour(White, Magenta);
  Result.MarkColor := Colour(White, Cyan);
  Result.StatusColor := Colour(Black, LightGray);
  Result.StatusKeyColor := Colour(Red, LightGray);
  Result.EntryColor := Colour(Black, Cyan);
  Result.SelectedEntryColor := Colour(Yellow, Blue);
end;

end.
