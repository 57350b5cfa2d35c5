{ What the RTL's Video unit can show: its screen buffer holds bytes of
  code page 437, which it shows as their Unicode characters on a UTF-8
  terminal; a terminal of another character set is given ASCII only. }
unit glosahelpglyphs;

{$mode objfpc}{$H+}

interface

{ The terminal's character set is UTF-8, as the locale says. }
function TerminalIsUTF8: Boolean;
{ The byte of the screen buffer that shows the character, or its nearest
  ASCII look-alike. }
function VideoByte(CodePoint: Cardinal; UTF8Terminal: Boolean): Byte;
{ The nearest ASCII character; '?' when there is none. }
function AsciiFallback(CodePoint: Cardinal): Char;
{ A UTF-8 text as the bytes of the screen buffer that show it, one for
  each character. }
function VideoText(const Text: string; UTF8Terminal: Boolean): RawByteString;

implementation

uses
  SysUtils, glosahelpcodepage;

const
  CP437UpperHalf: array[$80..$FF] of Word = (
    $00C7, $00FC, $00E9, $00E2, $00E4, $00E0, $00E5, $00E7,
    $00EA, $00EB, $00E8, $00EF, $00EE, $00EC, $00C4, $00C5,
    $00C9, $00E6, $00C6, $00F4, $00F6, $00F2, $00FB, $00F9,
    $00FF, $00D6, $00DC, $00A2, $00A3, $00A5, $20A7, $0192,
    $00E1, $00ED, $00F3, $00FA, $00F1, $00D1, $00AA, $00BA,
    $00BF, $2310, $00AC, $00BD, $00BC, $00A1, $00AB, $00BB,
    $2591, $2592, $2593, $2502, $2524, $2561, $2562, $2556,
    $2555, $2563, $2551, $2557, $255D, $255C, $255B, $2510,
    $2514, $2534, $252C, $251C, $2500, $253C, $255E, $255F,
    $255A, $2554, $2569, $2566, $2560, $2550, $256C, $2567,
    $2568, $2564, $2565, $2559, $2558, $2552, $2553, $256B,
    $256A, $2518, $250C, $2588, $2584, $258C, $2590, $2580,
    $03B1, $00DF, $0393, $03C0, $03A3, $03C3, $00B5, $03C4,
    $03A6, $0398, $03A9, $03B4, $221E, $03C6, $03B5, $2229,
    $2261, $00B1, $2265, $2264, $2320, $2321, $00F7, $2248,
    $00B0, $2219, $00B7, $221A, $207F, $00B2, $25A0, $00A0);

type
  TFallback = record
    Glyph: Word;
    Ascii: Char;
  end;

const
  { Box drawing of the code page and of the window's frame, the arrows of
    the status line, and the signs that have a plain look-alike. }
  Fallbacks: array[0..43] of TFallback = (
    (Glyph: $2550; Ascii: '='), (Glyph: $2551; Ascii: '|'), (Glyph: $2554; Ascii: '+'),
    (Glyph: $2557; Ascii: '+'), (Glyph: $255A; Ascii: '+'), (Glyph: $255D; Ascii: '+'),
    (Glyph: $2560; Ascii: '+'), (Glyph: $2563; Ascii: '+'), (Glyph: $2566; Ascii: '+'),
    (Glyph: $2569; Ascii: '+'), (Glyph: $256C; Ascii: '+'), (Glyph: $2500; Ascii: '-'),
    (Glyph: $2502; Ascii: '|'), (Glyph: $250C; Ascii: '+'), (Glyph: $2510; Ascii: '+'),
    (Glyph: $2514; Ascii: '+'), (Glyph: $2518; Ascii: '+'), (Glyph: $251C; Ascii: '+'),
    (Glyph: $2524; Ascii: '+'), (Glyph: $252C; Ascii: '+'), (Glyph: $2534; Ascii: '+'),
    (Glyph: $253C; Ascii: '+'), (Glyph: $2591; Ascii: '#'), (Glyph: $2592; Ascii: '#'),
    (Glyph: $2593; Ascii: '#'), (Glyph: $2588; Ascii: '#'), (Glyph: $2584; Ascii: '#'),
    (Glyph: $2580; Ascii: '#'), (Glyph: $25A0; Ascii: '#'), (Glyph: $00AB; Ascii: '<'),
    (Glyph: $00BB; Ascii: '>'), (Glyph: $2190; Ascii: '<'), (Glyph: $2192; Ascii: '>'),
    (Glyph: $2191; Ascii: '^'), (Glyph: $2193; Ascii: 'v'), (Glyph: $00A0; Ascii: ' '),
    (Glyph: $00D7; Ascii: 'x'), (Glyph: $00F7; Ascii: '/'), (Glyph: $00B1; Ascii: '+'),
    (Glyph: $00B7; Ascii: '.'), (Glyph: $00A6; Ascii: '|'), (Glyph: $00DF; Ascii: 's'),
    (Glyph: $00E6; Ascii: 'a'), (Glyph: $00C6; Ascii: 'A'));

type
  TVideoEntry = record
    CodePoint: Cardinal;
    Value: Byte;
  end;

var
  { Every byte of the screen buffer by the character it shows, sorted by
    code point. }
  ByCodePoint: array[0..255] of TVideoEntry;

function CP437CodePoint(Value: Byte): Cardinal;
begin
  if Value >= $80 then
    Result := CP437UpperHalf[Value]
  else if Value = 0 then
    Result := $00A0
  else
    Result := ScreenGlyph(Value);
end;

procedure SortTable;
var
  Value, At: Integer;
  Entry: TVideoEntry;
begin
  for Value := 0 to 255 do
  begin
    Entry.CodePoint := CP437CodePoint(Value);
    Entry.Value := Value;
    At := Value;
    while (At > 0) and (ByCodePoint[At - 1].CodePoint > Entry.CodePoint) do
    begin
      ByCodePoint[At] := ByCodePoint[At - 1];
      Dec(At);
    end;
    ByCodePoint[At] := Entry;
  end;
end;

function FindVideoByte(CodePoint: Cardinal; out Value: Byte): Boolean;
var
  Low, High, Middle: Integer;
begin
  Value := 0;
  Low := 0;
  High := 255;
  while Low <= High do
  begin
    Middle := (Low + High) div 2;
    if ByCodePoint[Middle].CodePoint < CodePoint then
      Low := Middle + 1
    else if ByCodePoint[Middle].CodePoint > CodePoint then
      High := Middle - 1
    else
    begin
      Value := ByCodePoint[Middle].Value;
      Exit(True);
    end;
  end;
  Result := False;
end;

function TerminalIsUTF8: Boolean;
var
  Setting: string;
begin
  Setting := GetEnvironmentVariable('LC_ALL');
  if Setting = '' then
    Setting := GetEnvironmentVariable('LC_CTYPE');
  if Setting = '' then
    Setting := GetEnvironmentVariable('LANG');
  Setting := UpperCase(Setting);
  Result := (Pos('UTF-8', Setting) > 0) or (Pos('UTF8', Setting) > 0);
end;

function AsciiFallback(CodePoint: Cardinal): Char;
var
  Base: Cardinal;
  Fallback: TFallback;
begin
  if CodePoint < $80 then
    Exit(Chr(CodePoint));
  Base := BaseLetter(CodePoint);
  if Base < $80 then
    Exit(Chr(Base));
  for Fallback in Fallbacks do
    if Fallback.Glyph = CodePoint then
      Exit(Fallback.Ascii);
  Result := '?';
end;

function VideoByte(CodePoint: Cardinal; UTF8Terminal: Boolean): Byte;
begin
  if (CodePoint >= $20) and (CodePoint < $7F) then
    Exit(CodePoint);
  if UTF8Terminal and FindVideoByte(CodePoint, Result) then
    Exit;
  Result := Ord(AsciiFallback(CodePoint));
  if Result < $20 then
    Result := Ord('?');
end;

function VideoText(const Text: string; UTF8Terminal: Boolean): RawByteString;
var
  CodePoints: TCodePoints;
  At: Integer;
begin
  CodePoints := UTF8ToCodePoints(Text);
  Result := '';
  SetLength(Result, Length(CodePoints));
  for At := 0 to High(CodePoints) do
    Result[At + 1] := Chr(VideoByte(CodePoints[At], UTF8Terminal));
end;

initialization
  SortTable;
end.
