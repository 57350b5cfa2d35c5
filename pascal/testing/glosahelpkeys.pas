{ The help window driven by keys without a screen, each state printed as
  one line of JSON, for the tests to hold against glosaview's browser:

    glosahelpkeys FILE CONTEXT WIDTH HEIGHT KEY...

  A KEY is a name (Tab, BackTab, Enter, Backspace, Escape, Back, Forward,
  Up, Down, Left, Right, PageUp, PageDown, Home, End, WheelUp, WheelDown),
  cN for the character of code point N, or kC,R and dC,R for a click and a
  double click at column C and row R. Each line has the "rows" in UTF-8,
  their "looks" (a letter a cell, "a" for the first look) and the
  "cursor"; the window once closed gives "closed" and nothing more. }
program GlosaHelpKeys;

{$mode objfpc}{$H+}

uses
  SysUtils, glosahelp, glosahelpbrowser, glosahelpcodepage, glosahelpimage, glosahelpjson,
  glosahelpkey;

const
  Names: array[THelpKeyName] of string = ('', 'Up', 'Down', 'Left', 'Right', 'PageUp',
    'PageDown', 'Home', 'End', 'Tab', 'BackTab', 'Enter', 'Backspace', 'Escape', 'Back',
    'Forward', 'Close', '', '', 'WheelUp', 'WheelDown');

function KeyOf(const Word: string): THelpKey;
var
  Name: THelpKeyName;
  Comma: Integer;
begin
  if Word[1] = 'c' then
    Exit(CharacterKey(StrToInt(Copy(Word, 2, Length(Word)))));
  if Word[1] in ['k', 'd'] then
  begin
    Comma := Pos(',', Word);
    if Word[1] = 'k' then
      Name := hkClick
    else
      Name := hkDoubleClick;
    Exit(MouseKey(Name, StrToInt(Copy(Word, 2, Comma - 2)),
      StrToInt(Copy(Word, Comma + 1, Length(Word)))));
  end;
  for Name := Low(THelpKeyName) to High(THelpKeyName) do
    if Names[Name] = Word then
      Exit(NamedKey(Name));
  raise EArgumentException.Create('no key ' + Word);
end;

procedure Print(Image: THelpImage);
var
  Row, Column: Integer;
  Glyphs: TCodePoints;
  Looks, Rows, Lines: string;
begin
  Rows := '';
  Lines := '';
  for Row := 0 to Image.Height - 1 do
  begin
    Glyphs := nil;
    SetLength(Glyphs, Image.Width);
    Looks := '';
    for Column := 0 to Image.Width - 1 do
    begin
      Glyphs[Column] := Image.At(Column, Row).Glyph;
      Looks := Looks + Chr(Ord('a') + Ord(Image.At(Column, Row).Look));
    end;
    if Row > 0 then
    begin
      Rows := Rows + ',';
      Lines := Lines + ',';
    end;
    Rows := Rows + Quoted(CodePointsToUTF8(Glyphs));
    Lines := Lines + Quoted(Looks);
  end;
  Write('{"rows":[', Rows, '],"looks":[', Lines, '],"cursor":');
  if Image.CursorColumn >= 0 then
    WriteLn('[', Image.CursorColumn, ',', Image.CursorRow, ']}')
  else
    WriteLn('null}');
end;

procedure Show(Browser: THelpBrowser);
var
  Image: THelpImage;
begin
  Image := Browser.Draw;
  try
    Print(Image);
  finally
    Image.Free;
  end;
end;

var
  Help: TGlosaHelp;
  Browser: THelpBrowser;
  Argument: Integer;

begin
  Help := TGlosaHelp.Create(ParamStr(1));
  Browser := THelpBrowser.Create(Help.Model, StrToInt(ParamStr(2)), StrToInt(ParamStr(3)),
    StrToInt(ParamStr(4)));
  try
    Show(Browser);
    for Argument := 5 to ParamCount do
    begin
      if not Browser.Handle(KeyOf(ParamStr(Argument))) then
      begin
        WriteLn('{"closed":true}');
        Break;
      end;
      Show(Browser);
    end;
  finally
    Browser.Free;
    Help.Free;
  end;
end.
