{ The help window's logic, whatever shows it: it takes keys and draws the
  window as cells, with the keys and the look of glosaview's
  browser. The window is framed, with the topic's name as its title, and a
  status line under the frame. }
unit glosahelpbrowser;

{$mode objfpc}{$H+}

interface

uses
  glosahelpcodepage, glosahelphistory, glosahelpimage, glosahelpkey, glosahelplayout,
  glosahelpmodel, glosahelpsearch, glosahelptopiclist;

type
  TBrowserMode = (bmReading, bmSearchPrompt, bmGoToPrompt, bmList);

  THelpBrowser = class
  private
    FModel: TGlosaHelpModel;
    FWidth, FHeight: Integer;
    FMode: TBrowserMode;
    FTopic: Integer;
    FContext: Integer;
    FLayout: TTopicLayout;
    FTopLine: Integer;
    FSelected: Integer;
    { The references that show, in the order Tab goes through them. }
    FTabOrder: array of Integer;
    FTrail: THistory;
    FMessage: string;
    FInput: TCodePoints;

    FSearcher: TTextSearch;
    FSearching: Boolean;
    FTyped: TCodePoints;
    FHits: TSearchHits;
    FShownHit: Integer;

    FList: TTopicList;

    function TextWidth: Integer;
    function TextHeight: Integer;
    function PageStep: Integer;
    function IsTooSmall: Boolean;

    function HandleReading(const Key: THelpKey): Boolean;
    procedure HandlePrompt(const Key: THelpKey);
    procedure HandleList(const Key: THelpKey);
    procedure HandleCharacter(Character: Cardinal);

    procedure Show(const Place: TPlace);
    procedure Visit(Topic, Context: Integer);
    procedure Relayout;
    procedure GoBack;
    procedure GoForward;
    procedure GoToTopic(const Typed: TCodePoints);

    function LastTop: Integer;
    procedure ScrollTo(Line: Integer);
    procedure EnsureVisible(First, Last: Integer);
    procedure SelectNext(Step: Integer);
    procedure Select(Reference: Integer);
    procedure FollowSelected;
    procedure Follow(const Reference: TGlosaReference);
    procedure Click(const Key: THelpKey);
    function ReferenceAt(Column, Row: Integer): Integer;
    function IsBroken(const Reference: TGlosaReference): Boolean;
    function Describe(const Reference: TGlosaReference): string;

    procedure StartSearch(const Typed: TCodePoints);
    procedure NextHit(Step: Integer);
    function HitFromHere(Step: Integer): Integer;
    procedure ShowHit(Hit: Integer);

    function TextArea: TScreenArea;

    procedure DrawFrame(Image: THelpImage; const Title: string);
    procedure DrawText(Image: THelpImage);
    procedure DrawStatus(Image: THelpImage);
    procedure MarkText(var Looks: array of THelpLook);
  public
    { Opens on the topic Context leads to, or on the first topic, saying
      so; the model must hold a topic. }
    constructor Create(Model: TGlosaHelpModel; Context: Word; Width, Height: Integer);
    destructor Destroy; override;
    { Acts on one key; False once the reader has asked to close. }
    function Handle(const Key: THelpKey): Boolean;
    function Draw: THelpImage;
    function Current: TPlace;
    { The context number of the topic shown: the one it was reached by,
      else its first; -1 for a topic that has none. }
    function ShownContext: Integer;
  end;

implementation

uses
  SysUtils, glosahelptexts;

const
  { The frame takes a column on each side and a blank keeps the text off
    it; the title row, the bottom row and the status line take three
    rows. }
  TextColumn = 2;
  TextRow = 1;
  MinColumns = 12;
  MinRows = 4;
  WheelStep = 3;
  MaxInput = 200;
  CutMark = $00BB;
  KeyGap = 2;
  NoReference = -1;

  FrameHorizontal = $2550;
  FrameVertical = $2551;
  FrameTopLeft = $2554;
  FrameTopRight = $2557;
  FrameBottomLeft = $255A;
  FrameBottomRight = $255D;

{ Byte 255 only keeps words together; on the screen it is a blank. }
function GlyphOf(Value: Byte): Cardinal;
begin
  if Value = NonBreakingSpace then
    Result := Ord(' ')
  else
    Result := ScreenGlyph(Value);
end;

function Trimmed(const Text: TCodePoints): TCodePoints;
var
  First, Last: Integer;
begin
  First := 0;
  Last := High(Text);
  while (First <= Last) and (Text[First] = Ord(' ')) do
    Inc(First);
  while (Last >= First) and (Text[Last] = Ord(' ')) do
    Dec(Last);
  Result := Copy(Text, First, Last - First + 1);
end;

procedure AppendCodePoint(var Text: TCodePoints; Character: Cardinal);
begin
  SetLength(Text, Length(Text) + 1);
  Text[High(Text)] := Character;
end;

function HelpWidth(const Help: TKeyHelp): Integer;
begin
  Result := Length(UTF8ToCodePoints(Help.Key)) + 1 + Length(UTF8ToCodePoints(Help.Action));
end;

{ A key of the status line and its action; the cells written. }
function WriteHelp(Image: THelpImage; Column, Row: Integer; const Help: TKeyHelp): Integer;
var
  Key: Integer;
begin
  Key := Image.WriteText(Column, Row, Help.Key, hlStatusKey, Image.Width);
  Result := Key + 1 + Image.WriteText(Column + Key + 1, Row, Help.Action, hlStatus,
    Image.Width);
end;

constructor THelpBrowser.Create(Model: TGlosaHelpModel; Context: Word; Width, Height: Integer);
var
  Topic: Integer;
begin
  inherited Create;
  FModel := Model;
  FWidth := Width;
  FHeight := Height;
  FTrail := THistory.Create;
  FList := TTopicList.Create(Model);
  FSelected := NoReference;
  FShownHit := -1;
  Topic := Model.TopicOfContext(Context);
  if Topic = NoTopic then
  begin
    Show(MakePlace(0, 0, NoReference, -1));
    FMessage := FirstTopicInstead(Context);
  end
  else
    Show(MakePlace(Topic, 0, NoReference, Context));
end;

destructor THelpBrowser.Destroy;
begin
  FSearcher.Free;
  FList.Free;
  FTrail.Free;
  inherited Destroy;
end;

function THelpBrowser.TextWidth: Integer;
begin
  Result := FWidth - 2 * TextColumn;
  if Result < 1 then
    Result := 1;
end;

function THelpBrowser.TextHeight: Integer;
begin
  Result := FHeight - 3;
  if Result < 1 then
    Result := 1;
end;

function THelpBrowser.TextArea: TScreenArea;
begin
  Result := ScreenArea(TextColumn, TextRow, TextWidth, TextHeight);
end;

function THelpBrowser.PageStep: Integer;
begin
  Result := TextHeight - 1;
  if Result < 1 then
    Result := 1;
end;

function THelpBrowser.IsTooSmall: Boolean;
begin
  Result := (FWidth < MinColumns) or (FHeight < MinRows);
end;

function THelpBrowser.Current: TPlace;
var
  Top: LongInt;
begin
  if Length(FLayout.Lines) = 0 then
    Top := 0
  else
    Top := FLayout.Lines[FTopLine].Start;
  Result := MakePlace(FTopic, Top, FSelected, FContext);
end;

function THelpBrowser.ShownContext: Integer;
begin
  if FContext >= 0 then
    Result := FContext
  else if Length(FModel.Topics[FTopic].Contexts) > 0 then
    Result := FModel.Topics[FTopic].Contexts[0]
  else
    Result := -1;
end;

function THelpBrowser.Handle(const Key: THelpKey): Boolean;
begin
  FMessage := '';
  if Key.Name = hkClose then
    Exit(False);
  Result := True;
  case FMode of
    bmReading:
      Result := HandleReading(Key);
    bmSearchPrompt, bmGoToPrompt:
      HandlePrompt(Key);
    bmList:
      HandleList(Key);
  end;
end;

function THelpBrowser.HandleReading(const Key: THelpKey): Boolean;
begin
  Result := True;
  case Key.Name of
    hkCharacter: HandleCharacter(Key.Character);
    hkEscape: Result := False;
    hkUp: ScrollTo(FTopLine - 1);
    hkDown: ScrollTo(FTopLine + 1);
    hkPageUp: ScrollTo(FTopLine - PageStep);
    hkPageDown: ScrollTo(FTopLine + PageStep);
    hkHome: ScrollTo(0);
    hkEnd: ScrollTo(LastTop);
    hkWheelUp: ScrollTo(FTopLine - WheelStep);
    hkWheelDown: ScrollTo(FTopLine + WheelStep);
    hkTab: SelectNext(1);
    hkBackTab: SelectNext(-1);
    hkEnter: FollowSelected;
    hkBackspace, hkBack: GoBack;
    hkForward: GoForward;
    hkClick, hkDoubleClick: Click(Key);
  else
  end;
end;

procedure THelpBrowser.HandleCharacter(Character: Cardinal);
begin
  case Character of
    Ord('/'):
      begin
        FMode := bmSearchPrompt;
        FInput := nil;
      end;
    Ord('g'), Ord('G'):
      begin
        FMode := bmGoToPrompt;
        FInput := nil;
      end;
    Ord('i'), Ord('I'):
      if FList.Open(FTopic, TextArea) then
        FMode := bmList;
    Ord('n'): NextHit(1);
    Ord('N'): NextHit(-1);
  end;
end;

procedure THelpBrowser.HandlePrompt(const Key: THelpKey);
var
  Searching: Boolean;
begin
  case Key.Name of
    hkCharacter:
      if IsTyped(Key.Character) and (Length(FInput) < MaxInput) then
        AppendCodePoint(FInput, Key.Character);
    hkBackspace:
      if Length(FInput) > 0 then
        SetLength(FInput, Length(FInput) - 1);
    hkEscape:
      FMode := bmReading;
    hkEnter:
      begin
        Searching := FMode = bmSearchPrompt;
        FMode := bmReading;
        if Searching then
          StartSearch(FInput)
        else
          GoToTopic(FInput);
      end;
  else
  end;
end;

{ Topics. }

procedure THelpBrowser.Show(const Place: TPlace);
begin
  FTopic := Place.Topic;
  if FTopic > High(FModel.Topics) then
    FTopic := High(FModel.Topics);
  FContext := Place.Context;
  Relayout;
  ScrollTo(LineOf(FLayout, Place.Top));
  FSelected := Place.Selected;
  if FSelected >= Length(FModel.Topics[FTopic].References) then
    FSelected := NoReference;
end;

procedure THelpBrowser.Visit(Topic, Context: Integer);
begin
  FTrail.Leave(Current);
  Show(MakePlace(Topic, 0, NoReference, Context));
end;

procedure THelpBrowser.Relayout;
var
  Reference, Count, At, Moved: Integer;

  function Before(First, Second: Integer): Boolean;
  var
    A, B: TReferencePiece;
  begin
    A := FLayout.References[First][0];
    B := FLayout.References[Second][0];
    Result := (A.Line < B.Line) or ((A.Line = B.Line) and (A.Column < B.Column));
  end;

begin
  FLayout := LayOutTopic(FModel.Topics[FTopic], TextWidth);
  FTabOrder := nil;
  SetLength(FTabOrder, Length(FLayout.References));
  Count := 0;
  for Reference := 0 to High(FLayout.References) do
    if Length(FLayout.References[Reference]) > 0 then
    begin
      { Insertion keeps equal places in the file's order. }
      At := Count;
      while (At > 0) and Before(Reference, FTabOrder[At - 1]) do
        Dec(At);
      for Moved := Count downto At + 1 do
        FTabOrder[Moved] := FTabOrder[Moved - 1];
      FTabOrder[At] := Reference;
      Inc(Count);
    end;
  SetLength(FTabOrder, Count);
end;

procedure THelpBrowser.GoBack;
var
  Place: TPlace;
begin
  if FTrail.Back(Current, Place) then
    Show(Place)
  else
    FMessage := NothingBack;
end;

procedure THelpBrowser.GoForward;
var
  Place: TPlace;
begin
  if FTrail.Forward(Current, Place) then
    Show(Place)
  else
    FMessage := NothingForward;
end;

procedure THelpBrowser.GoToTopic(const Typed: TCodePoints);
var
  Wanted: TCodePoints;
  Name: RawByteString;
  Context: Integer;
begin
  Wanted := Trimmed(Typed);
  if Length(Wanted) = 0 then
    Exit;
  Context := -1;
  if CP850Text(Wanted, Name) then
    Context := FModel.ContextOfNumberOrName(Name);
  if Context >= 0 then
    Visit(FModel.TopicOfContext(Context), Context)
  else
    FMessage := NoTopicNamed(CodePointsToUTF8(Wanted));
end;

{ Scrolling and references. }

function THelpBrowser.LastTop: Integer;
begin
  Result := Length(FLayout.Lines) - TextHeight;
  if Result < 0 then
    Result := 0;
end;

procedure THelpBrowser.ScrollTo(Line: Integer);
begin
  if Line > LastTop then
    Line := LastTop;
  if Line < 0 then
    Line := 0;
  FTopLine := Line;
end;

procedure THelpBrowser.EnsureVisible(First, Last: Integer);
begin
  if Last >= FTopLine + TextHeight then
    ScrollTo(Last - TextHeight + 1);
  if First < FTopLine then
    ScrollTo(First);
end;

procedure THelpBrowser.SelectNext(Step: Integer);
var
  Count, At, Next, Reference: Integer;
begin
  Count := Length(FTabOrder);
  if Count = 0 then
  begin
    FMessage := NoReferences;
    Exit;
  end;
  At := -1;
  for Reference := 0 to Count - 1 do
    if FTabOrder[Reference] = FSelected then
      At := Reference;
  if At >= 0 then
    Next := (At + Step + Count) mod Count
  else if Step > 0 then
  begin
    { The first that shows, or comes after what shows. }
    Next := 0;
    for Reference := Count - 1 downto 0 do
      if FLayout.References[FTabOrder[Reference]][0].Line >= FTopLine then
        Next := Reference;
  end
  else
  begin
    Next := Count - 1;
    for Reference := 0 to Count - 1 do
      if FLayout.References[FTabOrder[Reference]][0].Line < FTopLine + TextHeight then
        Next := Reference;
  end;
  Select(FTabOrder[Next]);
end;

procedure THelpBrowser.Select(Reference: Integer);
var
  Pieces: TReferencePieces;
begin
  FSelected := Reference;
  Pieces := FLayout.References[Reference];
  if Length(Pieces) > 0 then
    EnsureVisible(Pieces[0].Line, Pieces[High(Pieces)].Line);
  FMessage := Describe(FModel.Topics[FTopic].References[Reference]);
end;

procedure THelpBrowser.FollowSelected;
begin
  if Length(FTabOrder) = 0 then
    FMessage := NoReferences
  else if FSelected = NoReference then
    FMessage := NoneSelected
  else
    Follow(FModel.Topics[FTopic].References[FSelected]);
end;

procedure THelpBrowser.Follow(const Reference: TGlosaReference);
var
  Topic: Integer;
begin
  if Reference.Target = UnresolvedContext then
  begin
    FMessage := FollowedBrokenUndefined;
    Exit;
  end;
  Topic := FModel.TopicOfContext(Reference.Target);
  if Topic <> NoTopic then
    Visit(Topic, Reference.Target)
  else
    FMessage := FollowedBrokenNoTopic(Reference.Target);
end;

{ A click chooses a reference; a second click on it, or a double click,
  follows it. }
procedure THelpBrowser.Click(const Key: THelpKey);
var
  Reference: Integer;
begin
  Reference := ReferenceAt(Key.Column, Key.Row);
  if Reference = NoReference then
    Exit;
  if (Key.Name <> hkDoubleClick) and (FSelected <> Reference) then
  begin
    Select(Reference);
    Exit;
  end;
  { Chosen too, so that the way back comes to it. }
  FSelected := Reference;
  Follow(FModel.Topics[FTopic].References[Reference]);
end;

function THelpBrowser.ReferenceAt(Column, Row: Integer): Integer;
var
  Line, At, Reference: Integer;
  Piece: TReferencePiece;
begin
  Line := FTopLine + Row - TextRow;
  At := Column - TextColumn;
  Result := NoReference;
  if (Row < TextRow) or (Row >= TextRow + TextHeight) or (At < 0) or (At >= TextWidth) then
    Exit;
  for Reference := 0 to High(FLayout.References) do
    for Piece in FLayout.References[Reference] do
      if (Piece.Line = Line) and (At >= Piece.Column) and (At < Piece.Column + Piece.Length) then
        Exit(Reference);
end;

function THelpBrowser.IsBroken(const Reference: TGlosaReference): Boolean;
begin
  Result := (Reference.Target = UnresolvedContext) or
    (FModel.TopicOfContext(Reference.Target) = NoTopic);
end;

function THelpBrowser.Describe(const Reference: TGlosaReference): string;
var
  Name: RawByteString;
begin
  if Reference.Target = UnresolvedContext then
    Result := BrokenUndefined
  else if FModel.TopicOfContext(Reference.Target) = NoTopic then
    Result := BrokenNoTopic(Reference.Target)
  else if FModel.FirstNameOf(Reference.Target, Name) then
    Result := ReferenceTo(ScreenText(Name), Reference.Target)
  else
    Result := ReferenceToContext(Reference.Target);
end;

{ Searching. }

procedure THelpBrowser.StartSearch(const Typed: TCodePoints);
var
  Key: RawByteString;
begin
  if Length(Typed) = 0 then
    Exit;
  { The texts of all topics are folded for the first search, once. }
  if FSearcher = nil then
    FSearcher := TTextSearch.Create(FModel);
  FSearching := True;
  FTyped := Copy(Typed);
  FHits := nil;
  FShownHit := -1;
  if SearchKey(Typed, Key) then
    FHits := FSearcher.Find(Key);
  if Length(FHits) = 0 then
    FMessage := NotFound(CodePointsToUTF8(FTyped))
  else
    ShowHit(HitFromHere(1));
end;

procedure THelpBrowser.NextHit(Step: Integer);
begin
  if not FSearching then
    FMessage := NoSearch
  else if Length(FHits) = 0 then
    FMessage := NotFound(CodePointsToUTF8(FTyped))
  else if (FShownHit >= 0) and (FHits[FShownHit].Topic = FTopic) then
    ShowHit((FShownHit + Length(FHits) + Step) mod Length(FHits))
  else
    ShowHit(HitFromHere(Step));
end;

{ The first hit from the window's top on, or the last one before it; the
  search goes round the file. }
function THelpBrowser.HitFromHere(Step: Integer): Integer;
var
  Top: LongInt;
  After: Integer;
begin
  Top := Current.Top;
  After := 0;
  while (After < Length(FHits)) and ((FHits[After].Topic < FTopic) or
    ((FHits[After].Topic = FTopic) and (FHits[After].Offset < Top))) do
    Inc(After);
  if Step > 0 then
  begin
    if After = Length(FHits) then
      Result := 0
    else
      Result := After;
  end
  else if After = 0 then
    Result := High(FHits)
  else
    Result := After - 1;
end;

procedure THelpBrowser.ShowHit(Hit: Integer);
var
  Found: TSearchHit;
begin
  Found := FHits[Hit];
  FShownHit := Hit;
  if Found.Topic <> FTopic then
    Visit(Found.Topic, -1);
  EnsureVisible(LineOf(FLayout, Found.Offset), LineOf(FLayout, Found.Offset + Found.Length - 1));
  FMessage := HitOf(CodePointsToUTF8(FTyped), Hit + 1, Length(FHits));
end;

{ The list of topics. }

procedure THelpBrowser.HandleList(const Key: THelpKey);
begin
  case FList.Handle(Key) of
    loClose: FMode := bmReading;
    loOpenChosen:
      begin
        FMode := bmReading;
        Visit(FList.ChosenTopic, FList.ChosenContext);
      end;
  else
  end;
end;

{ Drawing. }

function THelpBrowser.Draw: THelpImage;
begin
  Result := THelpImage.Create(FWidth, FHeight, hlText);
  if IsTooSmall then
  begin
    Result.WriteText(0, 0, TooSmall, hlStatus, FWidth);
    Exit;
  end;
  if FMode = bmList then
  begin
    DrawFrame(Result, ListTitle);
    FList.Draw(Result);
  end
  else
  begin
    DrawFrame(Result, FModel.TopicTitle(FTopic));
    DrawText(Result);
  end;
  DrawStatus(Result);
end;

procedure THelpBrowser.DrawFrame(Image: THelpImage; const Title: string);
var
  Right, Bottom, Row, Shown, Lines, Top, Start, Last: Integer;
  Heading, Where: TCodePoints;
begin
  Right := FWidth - 1;
  Bottom := FHeight - 2;
  Image.Put(0, 0, FrameTopLeft, hlFrame);
  Image.Fill(1, 0, Right - 1, FrameHorizontal, hlFrame);
  Image.Put(Right, 0, FrameTopRight, hlFrame);
  for Row := 1 to Bottom - 1 do
  begin
    Image.Put(0, Row, FrameVertical, hlFrame);
    Image.Put(Right, Row, FrameVertical, hlFrame);
  end;
  Image.Put(0, Bottom, FrameBottomLeft, hlFrame);
  Image.Fill(1, Bottom, Right - 1, FrameHorizontal, hlFrame);
  Image.Put(Right, Bottom, FrameBottomRight, hlFrame);

  { The title as the browser shows names: control bytes as their
    symbols. }
  Heading := UTF8ToCodePoints(' ' + Title + ' ');
  for Row := 0 to High(Heading) do
    if (Heading[Row] < $20) or (Heading[Row] = $7F) then
      Heading[Row] := ScreenGlyph(Heading[Row]);
  Shown := Length(Heading);
  if Shown > FWidth - 4 then
    Shown := FWidth - 4;
  Image.Write((FWidth - Shown) div 2, 0, Heading, hlTitle, (FWidth + Shown) div 2);

  if FMode = bmList then
  begin
    Lines := FList.Count;
    Top := FList.FirstShown;
  end
  else
  begin
    Lines := Length(FLayout.Lines);
    Top := FTopLine;
  end;
  if Lines > TextHeight then
  begin
    Last := Top + TextHeight;
    if Last > Lines then
      Last := Lines;
    Where := UTF8ToCodePoints(' ' + LinesShown(Top + 1, Last, Lines) + ' ');
    Start := FWidth - 2 - Length(Where);
    if Start < 1 then
      Start := 1;
    Image.Write(Start, Bottom, Where, hlFrame, Right);
  end;
end;

{ Each byte of the topic's text with the look of what it belongs to: the
  first reference that covers it, a search hit over that. }
procedure THelpBrowser.MarkText(var Looks: array of THelpLook);

  procedure Mark(First, Count: LongInt; Look: THelpLook);
  var
    At: LongInt;
  begin
    for At := First to First + Count - 1 do
      if At <= High(Looks) then
        Looks[At] := Look;
  end;

var
  Reference, Hit: Integer;
  Look: THelpLook;
  Topic: TGlosaTopic;
begin
  Topic := FModel.Topics[FTopic];
  for Reference := High(Topic.References) downto 0 do
  begin
    if IsBroken(Topic.References[Reference]) then
    begin
      if FSelected = Reference then
        Look := hlSelectedBroken
      else
        Look := hlBrokenReference;
    end
    else if FSelected = Reference then
      Look := hlSelectedReference
    else
      Look := hlReference;
    if Topic.References[Reference].Offset = 0 then
      Mark(0, Topic.References[Reference].Length, Look)
    else
      Mark(Topic.References[Reference].Offset - 1, Topic.References[Reference].Length, Look);
  end;
  for Hit := 0 to High(FHits) do
    if FHits[Hit].Topic = FTopic then
    begin
      if Hit = FShownHit then
        Mark(FHits[Hit].Offset, FHits[Hit].Length, hlCurrentHit)
      else
        Mark(FHits[Hit].Offset, FHits[Hit].Length, hlHit);
    end;
end;

procedure THelpBrowser.DrawText(Image: THelpImage);
var
  Looks: array of THelpLook;
  Line, Ending, Row, Column, At: Integer;
  Cell: TLayoutCell;
begin
  Looks := nil;
  SetLength(Looks, FModel.TextLength(FTopic));
  for At := 0 to High(Looks) do
    Looks[At] := hlText;
  MarkText(Looks);
  Ending := FTopLine + TextHeight;
  if Ending > Length(FLayout.Lines) then
    Ending := Length(FLayout.Lines);
  for Line := FTopLine to Ending - 1 do
  begin
    Row := TextRow + Line - FTopLine;
    for Column := 0 to High(FLayout.Lines[Line].Cells) do
    begin
      Cell := FLayout.Lines[Line].Cells[Column];
      Image.Put(TextColumn + Column, Row, GlyphOf(Cell.Value), Looks[Cell.Offset]);
    end;
    if FLayout.Lines[Line].Cut then
      Image.Put(TextColumn + TextWidth - 1, Row, CutMark, hlMark);
  end;
end;

procedure THelpBrowser.DrawStatus(Image: THelpImage);
var
  Row, Written, LeaveAt, Column: Integer;
  Prompt: string;
  Keys: TKeyHelps;
  Leave, Help: TKeyHelp;
begin
  Row := FHeight - 1;
  Image.Fill(0, Row, FWidth, Ord(' '), hlStatus);
  if FMode in [bmSearchPrompt, bmGoToPrompt] then
  begin
    if FMode = bmSearchPrompt then
      Prompt := SearchPrompt
    else
      Prompt := GoToPrompt;
    Written := Image.WriteText(1, Row, Prompt + CodePointsToUTF8(FInput), hlStatus, FWidth - 1);
    Image.CursorColumn := 1 + Written;
    Image.CursorRow := Row;
    Exit;
  end;
  if FMessage <> '' then
  begin
    Image.WriteText(1, Row, FMessage, hlStatus, FWidth);
    Exit;
  end;
  if FMode = bmList then
  begin
    Keys := ListKeys;
    Leave := ListLeave;
  end
  else
  begin
    Keys := ReadingKeys;
    Leave := ReadingLeave;
  end;
  LeaveAt := FWidth - 1 - HelpWidth(Leave);
  WriteHelp(Image, LeaveAt, Row, Leave);
  Column := 1;
  for Help in Keys do
  begin
    if Column + HelpWidth(Help) + KeyGap > LeaveAt then
      Break;
    Column := Column + WriteHelp(Image, Column, Row, Help) + KeyGap;
  end;
end;

end.
