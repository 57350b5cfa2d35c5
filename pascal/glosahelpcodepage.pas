{ Code page 850, the bytes of GLOSA's help files, and Unicode, what
  applications and terminals show: the conversions both ways, and the
  folded form in which searches compare texts. }
unit glosahelpcodepage;

{$mode objfpc}{$H+}

interface

type
  TCodePoints = array of Cardinal;

const
  { Joins the words of a reference's shown text; on the screen a blank. }
  NonBreakingSpace = 255;
  ReplacementCharacter = $FFFD;

{ The Unicode character of one byte; byte 255 is U+00A0. }
function CP850CodePoint(Value: Byte): Cardinal;
{ The byte that stands for a code point, when the code page has it. }
function CP850FromCodePoint(CodePoint: Cardinal; out Value: Byte): Boolean;
{ What a PC's text screen shows for the byte: the control bytes (0 to 31,
  127) as the symbols its font draws, every other byte as CP850CodePoint. }
function ScreenGlyph(Value: Byte): Cardinal;
{ The bytes as a PC's screen shows them, control bytes as symbols, in
  UTF-8. }
function ScreenText(const Text: RawByteString): string;
{ The letter without its accent, in its own case; any other character as
  it is. }
function BaseLetter(CodePoint: Cardinal): Cardinal;

function CP850ToUTF8(const Text: RawByteString): string;
procedure AppendUTF8(var Text: string; var Used: SizeInt; CodePoint: Cardinal);
{ The code points of a UTF-8 text; a byte that begins no valid sequence
  stands for itself, as in Latin-1. }
function UTF8ToCodePoints(const Text: string): TCodePoints;
function CodePointsToUTF8(const CodePoints: TCodePoints): string;

{ How searches compare a byte: letters in lower case without accents,
  every blank (space, CR, tab, byte 255) a space. }
function SearchFolded(Value: Byte): Byte;
{ Typed text as the folded bytes it must match; False when a character
  has no byte in the code page, which no text can then hold. }
function SearchKey(const Typed: TCodePoints; out Key: RawByteString): Boolean;
{ Typed text in code page 850; False when a character has no byte there. }
function CP850Text(const Typed: TCodePoints; out Text: RawByteString): Boolean;

implementation

const
  UpperHalf: array[$80..$FF] of Word = (
    $00C7, $00FC, $00E9, $00E2, $00E4, $00E0, $00E5, $00E7,
    $00EA, $00EB, $00E8, $00EF, $00EE, $00EC, $00C4, $00C5,
    $00C9, $00E6, $00C6, $00F4, $00F6, $00F2, $00FB, $00F9,
    $00FF, $00D6, $00DC, $00F8, $00A3, $00D8, $00D7, $0192,
    $00E1, $00ED, $00F3, $00FA, $00F1, $00D1, $00AA, $00BA,
    $00BF, $00AE, $00AC, $00BD, $00BC, $00A1, $00AB, $00BB,
    $2591, $2592, $2593, $2502, $2524, $00C1, $00C2, $00C0,
    $00A9, $2563, $2551, $2557, $255D, $00A2, $00A5, $2510,
    $2514, $2534, $252C, $251C, $2500, $253C, $00E3, $00C3,
    $255A, $2554, $2569, $2566, $2560, $2550, $256C, $00A4,
    $00F0, $00D0, $00CA, $00CB, $00C8, $0131, $00CD, $00CE,
    $00CF, $2518, $250C, $2588, $2584, $00A6, $00CC, $2580,
    $00D3, $00DF, $00D4, $00D2, $00F5, $00D5, $00B5, $00FE,
    $00DE, $00DA, $00DB, $00D9, $00FD, $00DD, $00AF, $00B4,
    $00AD, $00B1, $2017, $00BE, $00B6, $00A7, $00F7, $00B8,
    $00B0, $00A8, $00B7, $00B9, $00B3, $00B2, $25A0, $00A0);

  ControlGlyphs: array[0..31] of Word = (
    $0020, $263A, $263B, $2665, $2666, $2663, $2660, $2022,
    $25D8, $25CB, $25D9, $2642, $2640, $266A, $266B, $263C,
    $25BA, $25C4, $2195, $203C, $00B6, $00A7, $25AC, $21A8,
    $2191, $2193, $2192, $2190, $221F, $2194, $25B2, $25BC);
  House = $2302;
  DeleteByte = $7F;

  { The base letters of U+00C0 to U+00FF; '.' keeps the character. }
  Latin1Bases: string[64] =
    'AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY..' +
    'aaaaaa.ceeeeiiiidnooooo.ouuuuy.y';
  DotlessI = $0131;

var
  FoldTable: array[Byte] of Byte;

function CP850CodePoint(Value: Byte): Cardinal;
begin
  if Value < $80 then
    Result := Value
  else
    Result := UpperHalf[Value];
end;

function CP850FromCodePoint(CodePoint: Cardinal; out Value: Byte): Boolean;
var
  Candidate: Byte;
begin
  Value := 0;
  if CodePoint < $80 then
  begin
    Value := CodePoint;
    Exit(True);
  end;
  for Candidate := $80 to $FF do
    if UpperHalf[Candidate] = CodePoint then
    begin
      Value := Candidate;
      Exit(True);
    end;
  Result := False;
end;

function ScreenGlyph(Value: Byte): Cardinal;
begin
  if Value <= High(ControlGlyphs) then
    Result := ControlGlyphs[Value]
  else if Value = DeleteByte then
    Result := House
  else
    Result := CP850CodePoint(Value);
end;

function BaseLetter(CodePoint: Cardinal): Cardinal;
var
  Base: Char;
begin
  if CodePoint = DotlessI then
    Exit(Ord('i'));
  if (CodePoint < $C0) or (CodePoint > $FF) then
    Exit(CodePoint);
  Base := Latin1Bases[CodePoint - $C0 + 1];
  if Base = '.' then
    Result := CodePoint
  else
    Result := Ord(Base);
end;

procedure AppendUTF8(var Text: string; var Used: SizeInt; CodePoint: Cardinal);

  procedure Put(Value: Cardinal);
  begin
    if Used >= Length(Text) then
      SetLength(Text, 2 * Length(Text) + 8);
    Inc(Used);
    Text[Used] := Chr(Value);
  end;

begin
  if CodePoint > $10FFFF then
    CodePoint := ReplacementCharacter;
  if CodePoint < $80 then
    Put(CodePoint)
  else if CodePoint < $800 then
  begin
    Put($C0 or (CodePoint shr 6));
    Put($80 or (CodePoint and $3F));
  end
  else if CodePoint < $10000 then
  begin
    Put($E0 or (CodePoint shr 12));
    Put($80 or ((CodePoint shr 6) and $3F));
    Put($80 or (CodePoint and $3F));
  end
  else
  begin
    Put($F0 or (CodePoint shr 18));
    Put($80 or ((CodePoint shr 12) and $3F));
    Put($80 or ((CodePoint shr 6) and $3F));
    Put($80 or (CodePoint and $3F));
  end;
end;

type
  TByteMeaning = function(Value: Byte): Cardinal;

{ Each byte as the character it means, in UTF-8. }
function Converted(const Text: RawByteString; Meaning: TByteMeaning): string;
var
  Used, At: SizeInt;
begin
  Result := '';
  SetLength(Result, 2 * Length(Text));
  Used := 0;
  for At := 1 to Length(Text) do
    AppendUTF8(Result, Used, Meaning(Ord(Text[At])));
  SetLength(Result, Used);
end;

function CP850ToUTF8(const Text: RawByteString): string;
begin
  Result := Converted(Text, @CP850CodePoint);
end;

function ScreenText(const Text: RawByteString): string;
begin
  Result := Converted(Text, @ScreenGlyph);
end;

function CodePointsToUTF8(const CodePoints: TCodePoints): string;
var
  Used: SizeInt;
  CodePoint: Cardinal;
begin
  Result := '';
  SetLength(Result, Length(CodePoints));
  Used := 0;
  for CodePoint in CodePoints do
    AppendUTF8(Result, Used, CodePoint);
  SetLength(Result, Used);
end;

{ The length of the valid UTF-8 sequence at At and its code point; 0 when
  none begins there. }
function SequenceAt(const Text: string; At: SizeInt; out CodePoint: Cardinal): Integer;
var
  Lead: Byte;
  Count, Index: Integer;
  Lowest: Cardinal;
begin
  CodePoint := 0;
  Lead := Ord(Text[At]);
  if Lead < $80 then
  begin
    CodePoint := Lead;
    Exit(1);
  end;
  if (Lead and $E0) = $C0 then
  begin
    Count := 2;
    CodePoint := Lead and $1F;
    Lowest := $80;
  end
  else if (Lead and $F0) = $E0 then
  begin
    Count := 3;
    CodePoint := Lead and $0F;
    Lowest := $800;
  end
  else if (Lead and $F8) = $F0 then
  begin
    Count := 4;
    CodePoint := Lead and $07;
    Lowest := $10000;
  end
  else
    Exit(0);
  if At + Count - 1 > Length(Text) then
    Exit(0);
  for Index := 1 to Count - 1 do
  begin
    if (Ord(Text[At + Index]) and $C0) <> $80 then
      Exit(0);
    CodePoint := (CodePoint shl 6) or (Ord(Text[At + Index]) and $3F);
  end;
  if (CodePoint < Lowest) or (CodePoint > $10FFFF) or
    ((CodePoint >= $D800) and (CodePoint <= $DFFF)) then
    Exit(0);
  Result := Count;
end;

function UTF8ToCodePoints(const Text: string): TCodePoints;
var
  At: SizeInt;
  Count, Taken: Integer;
  CodePoint: Cardinal;
begin
  Result := nil;
  SetLength(Result, Length(Text));
  Count := 0;
  At := 1;
  while At <= Length(Text) do
  begin
    Taken := SequenceAt(Text, At, CodePoint);
    if Taken = 0 then
    begin
      CodePoint := Ord(Text[At]);
      Taken := 1;
    end;
    Result[Count] := CodePoint;
    Inc(Count);
    Inc(At, Taken);
  end;
  SetLength(Result, Count);
end;

{ Capitals that have no base letter but a small one in the code page. }
function SmallLetter(CodePoint: Cardinal): Cardinal;
begin
  if (CodePoint >= Ord('A')) and (CodePoint <= Ord('Z')) then
    Result := CodePoint - Ord('A') + Ord('a')
  else if CodePoint = $00C6 then
    Result := $00E6
  else if CodePoint = $00DE then
    Result := $00FE
  else
    Result := CodePoint;
end;

function FoldedCharacter(CodePoint: Cardinal): Cardinal;
begin
  Result := SmallLetter(BaseLetter(CodePoint));
end;

function IsBlank(Value: Byte): Boolean;
begin
  Result := (Value = Ord(' ')) or (Value = 13) or (Value = 9) or (Value = NonBreakingSpace);
end;

procedure MakeFoldTable;
var
  Value, Folded: Byte;
begin
  for Value := Low(Byte) to High(Byte) do
    if IsBlank(Value) then
      FoldTable[Value] := Ord(' ')
    else if CP850FromCodePoint(FoldedCharacter(CP850CodePoint(Value)), Folded) then
      FoldTable[Value] := Folded
    else
      FoldTable[Value] := Value;
end;

function SearchFolded(Value: Byte): Byte;
begin
  Result := FoldTable[Value];
end;

function CP850Text(const Typed: TCodePoints; out Text: RawByteString): Boolean;
var
  At: SizeInt;
  Value: Byte;
begin
  Text := '';
  SetLength(Text, Length(Typed));
  for At := 0 to High(Typed) do
  begin
    if not CP850FromCodePoint(Typed[At], Value) then
      Exit(False);
    Text[At + 1] := Chr(Value);
  end;
  Result := True;
end;

function SearchKey(const Typed: TCodePoints; out Key: RawByteString): Boolean;
var
  Folded: TCodePoints;
  At: SizeInt;
begin
  Folded := Copy(Typed);
  for At := 0 to High(Folded) do
    Folded[At] := FoldedCharacter(Folded[At]);
  Result := CP850Text(Folded, Key);
  if Result then
    for At := 1 to Length(Key) do
      Key[At] := Chr(FoldTable[Ord(Key[At])]);
end;

initialization
  MakeFoldTable;
end.
