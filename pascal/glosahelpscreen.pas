{ The help window on the screen of a program that uses the RTL's Video,
  Keyboard and Mouse units: drawn over the program's screen buffer, fed
  by their events, and the program's screen and cursor put back as they
  were when it closes. }
unit glosahelpscreen;

{$mode objfpc}{$H+}

interface

uses
  glosahelpmodel, glosahelpwindow;

{ Shows the topic of Context (or the first topic) in a modal window until
  the reader closes it; returns the context number of the topic shown
  last, -1 for a topic without one or for a model without topics. A
  program that has not started Video has it started and stopped here,
  with the keyboard and the mouse. }
function RunHelpWindow(Model: TGlosaHelpModel; Context: Word;
  const Window: TGlosaHelpWindow): Integer;
{ Standard input and output are a terminal, as the window reads keys from
  the one and draws on the other. }
function HaveTerminal: Boolean;

implementation

uses
  SysUtils, BaseUnix, TermIO, Video, Keyboard, Mouse, glosahelpbrowser, glosahelpcodepage,
  glosahelpglyphs, glosahelpimage, glosahelpkey;

const
  { How long the next key of a terminal's escape sequence may take. }
  SequenceWait = 50;
  { Two clicks on one cell within it make a double click. }
  DoubleClickTime = 400;
  IdleWait = 10;

  TabKey = #9;
  EnterKey = #13;
  BackspaceKey = #8;
  DeleteKey = #127;
  EscapeKey = #27;
  ShiftTabScan = $0F;
  AltLeftScan = $9B;
  AltRightScan = $9D;
  { Alt-[: what the keyboard unit makes of the start of an xterm's
    "ESC [ 1 ; 3 D" for Alt-Left. }
  AltBracketScan = $1A;

type
  { The program's screen as the window found it. }
  TSavedScreen = record
    Cells: array of TVideoCell;
    CursorColumn, CursorRow: Integer;
    CursorShape: Word;
  end;

  { Keys and mouse events as the window understands them. }
  TEventReader = class
  private
    FLeft, FTop: Integer;
    FPending: RawByteString;
    FQueue: array of THelpKey;
    FLastClick: QWord;
    FLastColumn, FLastRow: Integer;
    function WaitForKey(Milliseconds: Integer): Boolean;
    function FromMouse(const Event: TMouseEvent; out Key: THelpKey): Boolean;
    function FromKey(Event: TKeyEvent; out Key: THelpKey): Boolean;
    function FromCharacter(Character: Char; out Key: THelpKey): Boolean;
    function FromPhysical(Event: TKeyEvent; out Key: THelpKey): Boolean;
    function FromSequence(out Key: THelpKey): Boolean;
  public
    constructor Create(Left, Top: Integer);
    function Next: THelpKey;
  end;

{ The bytes of the UTF-8 character its first byte begins. }
function SequenceLength(Lead: Byte): Integer;
begin
  case Lead of
    $C2..$DF: Result := 2;
    $E0..$EF: Result := 3;
    $F0..$F4: Result := 4;
  else
    Result := 1;
  end;
end;

function SaveScreen: TSavedScreen;
var
  Cell: Integer;
begin
  Result := Default(TSavedScreen);
  SetLength(Result.Cells, ScreenWidth * ScreenHeight);
  for Cell := 0 to High(Result.Cells) do
    Result.Cells[Cell] := VideoBuf^[Cell];
  Result.CursorColumn := CursorX;
  Result.CursorRow := CursorY;
  Result.CursorShape := GetCursorType;
end;

procedure RestoreScreen(const Saved: TSavedScreen);
var
  Cell: Integer;
begin
  for Cell := 0 to High(Saved.Cells) do
    VideoBuf^[Cell] := Saved.Cells[Cell];
  SetCursorPos(Saved.CursorColumn, Saved.CursorRow);
  SetCursorType(Saved.CursorShape);
  UpdateScreen(False);
end;

function LookColour(const Window: TGlosaHelpWindow; Look: THelpLook): Byte;
begin
  case Look of
    hlFrame: Result := Window.FrameColor;
    hlTitle: Result := Window.TitleColor;
    hlText: Result := Window.TextColor;
    hlReference: Result := Window.ReferenceColor;
    hlSelectedReference: Result := Window.SelectedReferenceColor;
    hlBrokenReference: Result := Window.BrokenReferenceColor;
    hlSelectedBroken: Result := Window.SelectedBrokenColor;
    hlHit: Result := Window.HitColor;
    hlCurrentHit: Result := Window.CurrentHitColor;
    hlMark: Result := Window.MarkColor;
    hlStatus: Result := Window.StatusColor;
    hlStatusKey: Result := Window.StatusKeyColor;
    hlEntry: Result := Window.EntryColor;
  else
    Result := Window.SelectedEntryColor;
  end;
end;

procedure ShowImage(Image: THelpImage; const Window: TGlosaHelpWindow; UTF8Terminal: Boolean);
var
  Column, Row: Integer;
  Cell: THelpCell;
begin
  for Row := 0 to Image.Height - 1 do
    for Column := 0 to Image.Width - 1 do
    begin
      Cell := Image.At(Column, Row);
      VideoBuf^[(Window.Top + Row) * ScreenWidth + Window.Left + Column] :=
        VideoByte(Cell.Glyph, UTF8Terminal) or (Word(LookColour(Window, Cell.Look)) shl 8);
    end;
  if Image.CursorColumn >= 0 then
  begin
    SetCursorPos(Window.Left + Image.CursorColumn, Window.Top + Image.CursorRow);
    SetCursorType(crUnderLine);
  end
  else
    SetCursorType(crHidden);
  UpdateScreen(False);
end;

{ The window's place and size on this screen: inside it, whatever was
  asked. }
function Placed(const Window: TGlosaHelpWindow): TGlosaHelpWindow;

  function Within(Value, Lowest, Highest: Integer): Integer;
  begin
    Result := Value;
    if Result > Highest then
      Result := Highest;
    if Result < Lowest then
      Result := Lowest;
  end;

begin
  Result := Window;
  Result.Left := Within(Window.Left, 0, ScreenWidth - 1);
  Result.Top := Within(Window.Top, 0, ScreenHeight - 1);
  if Window.Width <= 0 then
    Result.Width := ScreenWidth - 2 * Result.Left;
  if Window.Height <= 0 then
    Result.Height := ScreenHeight - 2 * Result.Top;
  Result.Width := Within(Result.Width, 1, ScreenWidth - Result.Left);
  Result.Height := Within(Result.Height, 1, ScreenHeight - Result.Top);
end;

constructor TEventReader.Create(Left, Top: Integer);
begin
  inherited Create;
  FLeft := Left;
  FTop := Top;
  FLastColumn := -1;
end;

function TEventReader.WaitForKey(Milliseconds: Integer): Boolean;
var
  Deadline: QWord;
begin
  Deadline := GetTickCount64 + QWord(Milliseconds);
  repeat
    if PollKeyEvent <> 0 then
      Exit(True);
    Sleep(1);
  until GetTickCount64 >= Deadline;
  Result := False;
end;

function TEventReader.Next: THelpKey;
var
  Event: TMouseEvent;
begin
  Result := Default(THelpKey);
  repeat
    if Length(FQueue) > 0 then
    begin
      Result := FQueue[0];
      Delete(FQueue, 0, 1);
      Exit;
    end;
    Event := Default(TMouseEvent);
    if PollMouseEvent(Event) then
    begin
      GetMouseEvent(Event);
      if FromMouse(Event, Result) then
        Exit;
    end
    else if PollKeyEvent <> 0 then
    begin
      if FromKey(TranslateKeyEvent(GetKeyEvent), Result) then
        Exit;
    end
    else
      Sleep(IdleWait);
  until False;
end;

function TEventReader.FromMouse(const Event: TMouseEvent; out Key: THelpKey): Boolean;
var
  Column, Row: Integer;
  Now: QWord;
begin
  Key := Default(THelpKey);
  if Event.Action <> MouseActionDown then
    Exit(False);
  Column := Event.X - FLeft;
  Row := Event.Y - FTop;
  Result := True;
  if (Event.Buttons and MouseButton4) <> 0 then
    Key := MouseKey(hkWheelUp, Column, Row)
  else if (Event.Buttons and MouseButton5) <> 0 then
    Key := MouseKey(hkWheelDown, Column, Row)
  else if (Event.Buttons and MouseLeftButton) <> 0 then
  begin
    Now := GetTickCount64;
    if (Column = FLastColumn) and (Row = FLastRow) and (Now - FLastClick < DoubleClickTime) then
    begin
      Key := MouseKey(hkDoubleClick, Column, Row);
      FLastColumn := -1;
    end
    else
    begin
      Key := MouseKey(hkClick, Column, Row);
      FLastColumn := Column;
      FLastRow := Row;
      FLastClick := Now;
    end;
  end
  else
    Result := False;
end;

function TEventReader.FromKey(Event: TKeyEvent; out Key: THelpKey): Boolean;
begin
  Key := Default(THelpKey);
  Result := True;
  case GetKeyEventFlags(Event) and 3 of
    kbASCII:
      Result := FromCharacter(GetKeyEventChar(Event), Key);
    kbFnKey:
      case GetKeyEventCode(Event) of
        kbdF1: Key := NamedKey(hkClose);
        kbdUp: Key := NamedKey(hkUp);
        kbdDown: Key := NamedKey(hkDown);
        kbdLeft: Key := NamedKey(hkLeft);
        kbdRight: Key := NamedKey(hkRight);
        kbdPgUp: Key := NamedKey(hkPageUp);
        kbdPgDn: Key := NamedKey(hkPageDown);
        kbdHome: Key := NamedKey(hkHome);
        kbdEnd: Key := NamedKey(hkEnd);
      else
        Result := False;
      end;
  else
    Result := FromPhysical(Event, Key);
  end;
end;

{ Bytes of UTF-8 come one key at a time: a character is whole with its
  last byte. Bytes that make no character stand for themselves, as in
  Latin-1. }
function TEventReader.FromCharacter(Character: Char; out Key: THelpKey): Boolean;
var
  CodePoint: Cardinal;
begin
  Key := Default(THelpKey);
  Result := True;
  case Character of
    TabKey: Key := NamedKey(hkTab);
    EnterKey: Key := NamedKey(hkEnter);
    BackspaceKey, DeleteKey: Key := NamedKey(hkBackspace);
    EscapeKey: Key := NamedKey(hkEscape);
  else
    FPending := FPending + Character;
    if (Length(FPending) < SequenceLength(Ord(FPending[1]))) and WaitForKey(SequenceWait) then
      Exit(False);
    for CodePoint in UTF8ToCodePoints(FPending) do
    begin
      SetLength(FQueue, Length(FQueue) + 1);
      FQueue[High(FQueue)] := CharacterKey(CodePoint);
    end;
    FPending := '';
    Result := False;
  end;
end;

function TEventReader.FromPhysical(Event: TKeyEvent; out Key: THelpKey): Boolean;
begin
  Key := Default(THelpKey);
  Result := True;
  case GetKeyEventCode(Event) shr 8 of
    ShiftTabScan: Key := NamedKey(hkBackTab);
    AltLeftScan: Key := NamedKey(hkBack);
    AltRightScan: Key := NamedKey(hkForward);
    AltBracketScan: Result := FromSequence(Key);
  else
    { Esc and the key after it, which a terminal sends as an Alt key: the
      keyboard unit waits for the next key after Esc in some terminals. }
    if (GetKeyEventShiftState(Event) and kbAlt) <> 0 then
      Key := NamedKey(hkEscape)
    else
      Result := False;
  end;
end;

{ The rest of "ESC [ 1 ; 3 D" (Alt-Left) or "ESC [ 1 ; 3 C" (Alt-Right),
  which the keyboard unit hands on as keys of their own. Any other
  sequence is dropped whole. }
function TEventReader.FromSequence(out Key: THelpKey): Boolean;
var
  Parameters: string;
  Character: Char;
begin
  Key := Default(THelpKey);
  Parameters := '';
  while WaitForKey(SequenceWait) do
  begin
    Character := GetKeyEventChar(TranslateKeyEvent(GetKeyEvent));
    if Character in ['0'..'9', ';'] then
    begin
      Parameters := Parameters + Character;
      Continue;
    end;
    Result := Parameters = '1;3';
    if Result and (Character = 'D') then
      Key := NamedKey(hkBack)
    else if Result and (Character = 'C') then
      Key := NamedKey(hkForward)
    else
      Result := False;
    Exit;
  end;
  Result := False;
end;

{ The terminal of a program without a screen of its own, as Video leaves
  it otherwise: the alternate screen entered before Video starts and left
  after it stops, so that the shell's lines and its cursor come back (Video
  enters none for some terminals, and leaves with the cursor at the top);
  then the colours, the wrapping of lines and the cursor as a terminal has
  them by default (Video turns the wrapping off and leaves its colours). }
const
  EnterWholeTerminal = #27'[?1049h';
  LeaveWholeTerminal = #27'[?1049l'#27'[0m'#27'[?7h'#27'[?25h';

procedure TellTerminal(const Sequence: RawByteString);
begin
  fpWrite(StdOutputHandle, Sequence[1], Length(Sequence));
end;

function HaveTerminal: Boolean;
begin
  Result := (IsATTY(StdInputHandle) = 1) and (IsATTY(StdOutputHandle) = 1);
end;

function RunHelpWindow(Model: TGlosaHelpModel; Context: Word;
  const Window: TGlosaHelpWindow): Integer;
var
  StartedVideo: Boolean;
  Saved: TSavedScreen;
  Place: TGlosaHelpWindow;
  Browser: THelpBrowser;
  Events: TEventReader;
  Image: THelpImage;
  UTF8Terminal: Boolean;
begin
  if Length(Model.Topics) = 0 then
    Exit(-1);
  StartedVideo := VideoBuf = nil;
  if StartedVideo then
  begin
    Flush(Output);
    TellTerminal(EnterWholeTerminal);
    InitVideo;
    InitKeyboard;
    InitMouse;
  end;
  Saved := SaveScreen;
  Place := Placed(Window);
  UTF8Terminal := TerminalIsUTF8;
  Browser := nil;
  Events := nil;
  try
    Browser := THelpBrowser.Create(Model, Context, Place.Width, Place.Height);
    Events := TEventReader.Create(Place.Left, Place.Top);
    repeat
      Image := Browser.Draw;
      try
        ShowImage(Image, Place, UTF8Terminal);
      finally
        Image.Free;
      end;
    until not Browser.Handle(Events.Next);
    Result := Browser.ShownContext;
  finally
    Events.Free;
    Browser.Free;
    RestoreScreen(Saved);
    if StartedVideo then
    begin
      DoneMouse;
      DoneKeyboard;
      DoneVideo;
      TellTerminal(LeaveWholeTerminal);
    end;
  end;
end;

end.
