{ The names of the context numbers, from the Pascal unit GLOSA writes
  beside the help file. }
unit glosahelpnames;

{$mode objfpc}{$H+}

interface

uses
  glosahelpmodel;

{ The unit GLOSA writes beside a help file: the same name with the
  extension .pas in place of the help file's (after its last dot), in
  capitals when the base name has no small letter. }
function UnitNameBeside(const HelpFileName: string): string;

{ Reads the constants of a unit in GLOSA's layout, line by line as GLOSA
  writes it (CR LF, or LF alone), into the model. A text in another layout
  gives no names: the result is then the warning, "FILE: what is wrong",
  and otherwise empty. }
function ParseUnit(Model: TGlosaHelpModel; const FileName: string;
  const Text: RawByteString): string;

implementation

uses
  glosahelpmessages;

const
  { "  hc" + the name padded or cut to 20 characters + " = " + number + ";" }
  ConstantStart = '  hc';
  NameField = 20;
  EqualsSign = ' = ';

type
  TLines = array of RawByteString;

  TUnitParser = class
  private
    FModel: TGlosaHelpModel;
    FFileName: string;
    FLines: TLines;
    FLine: Integer;
    FCount: Integer;
    function HasNext: Boolean;
    function Take(const Expected: RawByteString): Boolean;
    function UnitLine: Boolean;
    function ConstantLine(const Line: RawByteString): Boolean;
    function Problem(const Expected: string): string;
    procedure AddConstant(const Name: RawByteString; Value: Word);
  public
    constructor Create(Model: TGlosaHelpModel; const FileName: string;
      const Text: RawByteString);
    function Parse: string;
  end;

{ Lines without their ends; a last line without its end is kept as one. }
function SplitLines(const Text: RawByteString): TLines;
var
  Start, At, Count: SizeInt;
  Line: RawByteString;
begin
  Result := nil;
  Count := 0;
  Start := 1;
  while Start <= Length(Text) do
  begin
    At := Start;
    while (At <= Length(Text)) and (Text[At] <> #10) do
      Inc(At);
    Line := Copy(Text, Start, At - Start);
    if (Line <> '') and (Line[Length(Line)] = #13) then
      SetLength(Line, Length(Line) - 1);
    if Count = Length(Result) then
      SetLength(Result, 2 * Count + 16);
    Result[Count] := Line;
    Inc(Count);
    Start := At + 1;
  end;
  SetLength(Result, Count);
end;

function Described(const Expected: RawByteString): string;
begin
  if Expected = '' then
    Result := 'une ligne vide attendue'
  else
    Result := '«' + Expected + '» attendu';
end;

function ParsedNumber(const Digits: RawByteString; out Value: Word): Boolean;
var
  Total: LongWord;
  Digit: Char;
begin
  Value := 0;
  if (Digits = '') or (Length(Digits) > 5) then
    Exit(False);
  Total := 0;
  for Digit in Digits do
  begin
    if (Digit < '0') or (Digit > '9') then
      Exit(False);
    Total := Total * 10 + LongWord(Ord(Digit) - Ord('0'));
  end;
  if Total > $FFFF then
    Exit(False);
  Value := Total;
  Result := True;
end;

{ Only spaces pad the field: a name may be a tab or another control byte. }
function WithoutTrailingSpaces(const Text: RawByteString): RawByteString;
var
  Last: SizeInt;
begin
  Last := Length(Text);
  while (Last > 0) and (Text[Last] = ' ') do
    Dec(Last);
  Result := Copy(Text, 1, Last);
end;

function EndsWith(const Text, Tail: RawByteString): Boolean;
begin
  Result := (Length(Text) >= Length(Tail)) and
    (Copy(Text, Length(Text) - Length(Tail) + 1, Length(Tail)) = Tail);
end;

function StartsWith(const Text, Head: RawByteString): Boolean;
begin
  Result := Copy(Text, 1, Length(Head)) = Head;
end;

constructor TUnitParser.Create(Model: TGlosaHelpModel; const FileName: string;
  const Text: RawByteString);
begin
  inherited Create;
  FModel := Model;
  FFileName := FileName;
  FLines := SplitLines(Text);
end;

{ unit: "unit" name ";" "" "interface" "" "const" "" constant* ""
        "implementation" "" "end." }
function TUnitParser.Parse: string;
const
  Head: array[0..4] of string = ('', 'interface', '', 'const', '');
  Tail: array[0..3] of string = ('', 'implementation', '', 'end.');
var
  Expected: string;
begin
  if not UnitLine then
    Exit(Problem('«unit NOM;» attendu'));
  for Expected in Head do
    if not Take(Expected) then
      Exit(Problem(Described(Expected)));
  while HasNext and (FLines[FLine] <> '') do
  begin
    if not ConstantLine(FLines[FLine]) then
      Exit(Problem('une constante «  hcNOM = NUMÉRO;» attendue'));
    Inc(FLine);
  end;
  for Expected in Tail do
    if not Take(Expected) then
      Exit(Problem(Described(Expected)));
  if HasNext then
    Exit(Problem('la fin du fichier après «end.» attendue'));
  SetLength(FModel.Constants, FCount);
  FModel.HasNames := True;
  Result := '';
end;

function TUnitParser.HasNext: Boolean;
begin
  Result := FLine < Length(FLines);
end;

function TUnitParser.Take(const Expected: RawByteString): Boolean;
begin
  Result := HasNext and (FLines[FLine] = Expected);
  if Result then
    Inc(FLine);
end;

function TUnitParser.UnitLine: Boolean;
begin
  Result := HasNext and StartsWith(FLines[FLine], 'unit ') and EndsWith(FLines[FLine], ';');
  if Result then
    Inc(FLine);
end;

function TUnitParser.ConstantLine(const Line: RawByteString): Boolean;
var
  NumberAt: Integer;
  Name: RawByteString;
  Value: Word;
begin
  NumberAt := Length(ConstantStart) + NameField + Length(EqualsSign);
  if (Length(Line) < NumberAt + 2) or not StartsWith(Line, ConstantStart) or
    (Copy(Line, Length(ConstantStart) + NameField + 1, Length(EqualsSign)) <> EqualsSign) or
    not EndsWith(Line, ';') then
    Exit(False);
  Name := WithoutTrailingSpaces(Copy(Line, Length(ConstantStart) + 1, NameField));
  if (Name = '') or
    not ParsedNumber(Copy(Line, NumberAt + 1, Length(Line) - NumberAt - 1), Value) then
    Exit(False);
  AddConstant(Name, Value);
  Result := True;
end;

procedure TUnitParser.AddConstant(const Name: RawByteString; Value: Word);
begin
  if FCount = Length(FModel.Constants) then
    SetLength(FModel.Constants, 2 * FCount + 16);
  FModel.Constants[FCount].Name := Name;
  FModel.Constants[FCount].Context := Value;
  Inc(FCount);
end;

function TUnitParser.Problem(const Expected: string): string;
begin
  FModel.Constants := nil;
  Result := FFileName + ': ' + UnitNotGlosaLayout(FLine + 1, Expected);
end;

function UnitNameBeside(const HelpFileName: string): string;
var
  Base, Dot, Ending, At: SizeInt;
  Small: Boolean;
begin
  Base := 0;
  Dot := 0;
  for At := 1 to Length(HelpFileName) do
    case HelpFileName[At] of
      '/', '\': Base := At;
      '.': Dot := At;
    end;
  if Dot > Base then
    Ending := Dot - 1
  else
    Ending := Length(HelpFileName);
  { As GLOSA names the unit it writes: in small letters after a base name
    that has some. }
  Small := False;
  for At := Base + 1 to Ending do
    if HelpFileName[At] in ['a'..'z'] then
      Small := True;
  if Small then
    Result := Copy(HelpFileName, 1, Ending) + '.pas'
  else
    Result := Copy(HelpFileName, 1, Ending) + '.PAS';
end;

function ParseUnit(Model: TGlosaHelpModel; const FileName: string;
  const Text: RawByteString): string;
var
  Parser: TUnitParser;
begin
  Parser := TUnitParser.Create(Model, FileName, Text);
  try
    Result := Parser.Parse;
  finally
    Parser.Free;
  end;
  Model.IndexNames;
end;

end.
