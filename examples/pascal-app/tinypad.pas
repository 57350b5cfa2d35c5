{ Tinypad: a small full-screen editor on the RTL's Video and Keyboard
  units, with a menu and a dialog, whose F1 shows the help of the screen
  it is on. tinypadhelp is the unit GLOSA writes from tinypadhelp.txt,
  beside the help file tinypadhelp.hlp that the program finds beside
  itself. Its text is UTF-8, as the terminal types it; a column counts
  characters. }
program Tinypad;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils, TermIO, Video, Keyboard, Mouse, glosahelp, tinypadhelp;

type
  TScreenKind = (skEditing, skMenu, skDialog);

const
  BarColour = $70;
  HotColour = $74;
  TextColour = $1F;
  MenuColour = $70;
  ChosenColour = $0F;
  DialogColour = $70;
  FieldColour = $1E;
  MenuItems: array[0..2] of string = ('New', 'Save as...', 'Quit');
  CtrlQ = #17;
  FileNameWidth = 22;

var
  Help: TGlosaHelp = nil;
  Lines: TStringList;
  Row, Column: Integer;
  Current: TScreenKind = skEditing;
  MenuChoice: Integer = 0;
  FileName: string = '';
  Status: string = '';
  Quitting: Boolean = False;
  { The first bytes of a character the terminal is typing in UTF-8. }
  Typing: string = '';

{ Text in UTF-8. }
procedure WriteAt(X, Y: Integer; const Text: string; Colour: Byte);
var
  Shown: RawByteString;
  At: Integer;
begin
  Shown := VideoText(Text);
  for At := 1 to Length(Shown) do
    if (X + At - 1 < ScreenWidth) and (Y < ScreenHeight) then
      VideoBuf^[Y * ScreenWidth + X + At - 1] := Ord(Shown[At]) or (Word(Colour) shl 8);
end;

function IsFollowingByte(Value: Char): Boolean;
begin
  Result := (Ord(Value) and $C0) = $80;
end;

function CharacterCount(const Text: string): Integer;
var
  At: Integer;
begin
  Result := 0;
  for At := 1 to Length(Text) do
    if not IsFollowingByte(Text[At]) then
      Inc(Result);
end;

{ Where the character of the column (from 0) begins, from 1; past the end
  for a column past the last character. }
function ByteOfColumn(const Text: string; Column: Integer): Integer;
begin
  Result := 1;
  while (Column > 0) and (Result <= Length(Text)) do
  begin
    Inc(Result);
    while (Result <= Length(Text)) and IsFollowingByte(Text[Result]) do
      Inc(Result);
    Dec(Column);
  end;
end;

{ The character typed, once its last byte has come, else ''. }
function TypedCharacter(Key: TKeyEvent): string;
var
  Value: Char;
  Needed: Integer;
begin
  Result := '';
  Value := GetKeyEventChar(Key);
  case Value of
    ' '..'~':
      begin
        Typing := '';
        Exit(Value);
      end;
    #$C2..#$F4: Typing := Value;
    #$80..#$BF:
      if Typing <> '' then
        Typing := Typing + Value;
  else
    Typing := '';
  end;
  if Typing = '' then
    Exit;
  case Typing[1] of
    #$C2..#$DF: Needed := 2;
    #$E0..#$EF: Needed := 3;
  else
    Needed := 4;
  end;
  if Length(Typing) = Needed then
  begin
    Result := Typing;
    Typing := '';
  end;
end;

procedure FillRow(Y: Integer; Colour: Byte);
begin
  WriteAt(0, Y, StringOfChar(' ', ScreenWidth), Colour);
end;

procedure DrawBar;
begin
  FillRow(0, BarColour);
  WriteAt(1, 0, 'File', BarColour);
  WriteAt(1, 0, 'F', HotColour);
  WriteAt(7, 0, 'Tinypad', BarColour);
  FillRow(ScreenHeight - 1, BarColour);
  if Status <> '' then
    WriteAt(1, ScreenHeight - 1, Status, BarColour)
  else
  begin
    WriteAt(1, ScreenHeight - 1, 'F1 Help  F10 Menu  Ctrl-Q Quit', BarColour);
    WriteAt(1, ScreenHeight - 1, 'F1', HotColour);
    WriteAt(10, ScreenHeight - 1, 'F10', HotColour);
    WriteAt(20, ScreenHeight - 1, 'Ctrl-Q', HotColour);
  end;
  WriteAt(ScreenWidth - 16, ScreenHeight - 1,
    Format('Ln %d, Col %d', [Row + 1, Column + 1]), BarColour);
end;

procedure DrawText;
var
  Y: Integer;
begin
  for Y := 1 to ScreenHeight - 2 do
  begin
    FillRow(Y, TextColour);
    if Y - 1 < Lines.Count then
      WriteAt(0, Y, Lines[Y - 1], TextColour);
  end;
end;

procedure DrawMenu;
var
  Item: Integer;
  Colour: Byte;
begin
  WriteAt(0, 1, '+--------------+', MenuColour);
  for Item := 0 to High(MenuItems) do
  begin
    if Item = MenuChoice then
      Colour := ChosenColour
    else
      Colour := MenuColour;
    WriteAt(0, 2 + Item, '|', MenuColour);
    WriteAt(1, 2 + Item, ' ' + Format('%-13s', [MenuItems[Item]]), Colour);
    WriteAt(15, 2 + Item, '|', MenuColour);
  end;
  WriteAt(0, 2 + Length(MenuItems), '+--------------+', MenuColour);
end;

procedure DrawDialog;
var
  Left, Top, Y: Integer;
begin
  Left := (ScreenWidth - 40) div 2;
  Top := (ScreenHeight - 7) div 2;
  WriteAt(Left, Top, '+------------- Save as --------------+', DialogColour);
  for Y := Top + 1 to Top + 5 do
    WriteAt(Left, Y, '|' + StringOfChar(' ', 36) + '|', DialogColour);
  WriteAt(Left, Top + 6, '+------------------------------------+', DialogColour);
  WriteAt(Left + 2, Top + 2, 'File name:', DialogColour);
  WriteAt(Left + 13, Top + 2, FileName + StringOfChar(' ', FileNameWidth - CharacterCount(FileName)),
    FieldColour);
  WriteAt(Left + 2, Top + 4, 'Enter Save   Esc Cancel   F1 Help', DialogColour);
  SetCursorPos(Left + 13 + CharacterCount(FileName), Top + 2);
end;

procedure Draw;
begin
  DrawBar;
  DrawText;
  SetCursorPos(Column, Row + 1);
  case Current of
    skMenu: DrawMenu;
    skDialog: DrawDialog;
  else
  end;
  UpdateScreen(False);
end;

procedure OpenHelp;
var
  Name: string;
begin
  Name := ExtractFilePath(ParamStr(0)) + 'tinypadhelp.hlp';
  try
    Help := TGlosaHelp.Create(Name);
  except
    on Failure: EGlosaHelp do
      Status := 'No help: ' + Failure.Message;
  end;
end;

{ F1: the help of the screen the user is on. }
procedure ShowScreenHelp;
begin
  case Current of
    skEditing: ShowHelp(Help, hcEditArea);
    skMenu: ShowHelp(Help, hcFileMenu);
    skDialog: ShowHelp(Help, hcSaveDialog);
  end;
end;

procedure SaveText;
begin
  try
    Lines.SaveToFile(FileName);
    Status := 'Saved ' + FileName;
  except
    on Failure: Exception do
      Status := 'Not saved: ' + Failure.Message;
  end;
end;

procedure EditKey(Key: TKeyEvent);
var
  Line, Typed: string;
  At, Before: Integer;
begin
  Line := Lines[Row];
  At := ByteOfColumn(Line, Column);
  Typed := TypedCharacter(Key);
  case GetKeyEventCode(Key) of
    kbdF10: Current := skMenu;
    kbdUp: if Row > 0 then Dec(Row);
    kbdDown: if Row < Lines.Count - 1 then Inc(Row);
    kbdLeft: if Column > 0 then Dec(Column);
    kbdRight: Inc(Column);
  else
    case GetKeyEventChar(Key) of
      CtrlQ: Quitting := True;
      #13:
        begin
          Lines[Row] := Copy(Line, 1, At - 1);
          Lines.Insert(Row + 1, Copy(Line, At, Length(Line)));
          Inc(Row);
          Column := 0;
        end;
      #8:
        if Column > 0 then
        begin
          Dec(Column);
          Before := ByteOfColumn(Line, Column);
          Delete(Line, Before, At - Before);
          Lines[Row] := Line;
        end;
    else
      if Typed <> '' then
      begin
        Insert(Typed, Line, At);
        Lines[Row] := Line;
        Inc(Column);
      end;
    end;
  end;
  if Column > CharacterCount(Lines[Row]) then
    Column := CharacterCount(Lines[Row]);
end;

procedure MenuKey(Key: TKeyEvent);
begin
  case GetKeyEventCode(Key) of
    kbdUp: MenuChoice := (MenuChoice + High(MenuItems)) mod Length(MenuItems);
    kbdDown: MenuChoice := (MenuChoice + 1) mod Length(MenuItems);
  else
    case GetKeyEventChar(Key) of
      #27: Current := skEditing;
      #13:
        case MenuChoice of
          0:
            begin
              Lines.Clear;
              Lines.Add('');
              Row := 0;
              Column := 0;
              Current := skEditing;
            end;
          1: Current := skDialog;
          2: Quitting := True;
        end;
    end;
  end;
end;

procedure DialogKey(Key: TKeyEvent);
var
  Typed: string;
begin
  Typed := TypedCharacter(Key);
  case GetKeyEventChar(Key) of
    #27: Current := skEditing;
    #13:
      begin
        SaveText;
        Current := skEditing;
      end;
    #8:
      if FileName <> '' then
        SetLength(FileName, ByteOfColumn(FileName, CharacterCount(FileName) - 1) - 1);
  else
    if (Typed <> '') and (CharacterCount(FileName) < FileNameWidth) then
      FileName := FileName + Typed;
  end;
end;

procedure Run;
var
  Key: TKeyEvent;
begin
  repeat
    Draw;
    Key := TranslateKeyEvent(GetKeyEvent);
    Status := '';
    if GetKeyEventCode(Key) = kbdF1 then
      ShowScreenHelp
    else
      case Current of
        skEditing: EditKey(Key);
        skMenu: MenuKey(Key);
        skDialog: DialogKey(Key);
      end;
  until Quitting;
end;

begin
  { The screen and the keyboard are the terminal's. }
  if (IsATTY(StdInputHandle) <> 1) or (IsATTY(StdOutputHandle) <> 1) then
  begin
    WriteLn(ErrOutput, 'tinypad: no terminal: Tinypad needs one on its input and output');
    Halt(1);
  end;
  Lines := TStringList.Create;
  Lines.Add('Welcome to Tinypad.');
  Lines.Add('');
  Lines.Add('Press F1 on any screen for its help, F10 for the File menu.');
  InitVideo;
  InitKeyboard;
  InitMouse;
  try
    OpenHelp;
    Run;
  finally
    DoneMouse;
    DoneKeyboard;
    DoneVideo;
    Help.Free;
    Lines.Free;
  end;
end.
