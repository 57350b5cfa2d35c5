{ Times the help window's own work on a help file, without a terminal, as
  glosaview_browser_timing times the browser's: opening the file and its
  unit, the first window drawn, searches, the next hit and the list of
  topics, each as the keys would ask for it. glosahelp_timing.py runs it
  on the generated file of 8000 topics.

    glosahelptiming FILE.HLP [RUNS] }
program GlosaHelpTiming;

{$mode objfpc}{$H+}

uses
  SysUtils, BaseUnix, Unix, glosahelp, glosahelpbrowser, glosahelpcodepage, glosahelpimage,
  glosahelpkey;

const
  Width = 76;
  Height = 22;

type
  TTimes = array of Double;
  TAction = procedure;

var
  Help: TGlosaHelp = nil;
  Browser: THelpBrowser = nil;
  FileName: string;

function Clock: Double;
var
  Time: TTimeVal;
begin
  Time := Default(TTimeVal);
  fpGetTimeOfDay(@Time, nil);
  Result := Double(Time.tv_sec) * 1000 + Double(Time.tv_usec) / 1000;
end;

procedure Draw;
var
  Image: THelpImage;
begin
  Image := Browser.Draw;
  Image.Free;
end;

procedure Report(const Name: string; Times: TTimes);
var
  Sorted: Boolean;
  At: Integer;
  Swap: Double;
begin
  repeat
    Sorted := True;
    for At := 1 to High(Times) do
      if Times[At - 1] > Times[At] then
      begin
        Swap := Times[At];
        Times[At] := Times[At - 1];
        Times[At - 1] := Swap;
        Sorted := False;
      end;
  until Sorted;
  WriteLn(Format('  %-36s min %7.2f  median %7.2f  max %7.2f',
    [Name, Times[0], Times[Length(Times) div 2], Times[High(Times)]]));
end;

procedure Type_(const Text: string);
var
  CodePoint: Cardinal;
begin
  for CodePoint in UTF8ToCodePoints(Text) do
    Browser.Handle(CharacterKey(CodePoint));
end;

{ What one key costs: its work, then the window drawn again. }
function Answer(const Key: THelpKey): Double;
var
  Start: Double;
begin
  Start := Clock;
  Browser.Handle(Key);
  Draw;
  Result := Clock - Start;
end;

function Search(const Word: string): Double;
begin
  Type_('/' + Word);
  Result := Answer(NamedKey(hkEnter));
end;

var
  Runs, Run, Count: Integer;
  Opening, FirstScreen, FirstSearch, NextHit, LastTopic, Nowhere, List: TTimes;
  Start: Double;

procedure Note(var Times: TTimes; Value: Double);
begin
  SetLength(Times, Length(Times) + 1);
  Times[High(Times)] := Value;
end;

begin
  FileName := ParamStr(1);
  Runs := StrToIntDef(ParamStr(2), 21);
  for Run := 1 to Runs do
  begin
    Start := Clock;
    Help := TGlosaHelp.Create(FileName);
    Note(Opening, Clock - Start);
    Start := Clock;
    Browser := THelpBrowser.Create(Help.Model, 3, Width, Height);
    Draw;
    Note(FirstScreen, Clock - Start);
    Note(FirstSearch, Search('text'));
    Note(NextHit, Answer(CharacterKey(Ord('n'))));
    Note(LastTopic, Search('farewell'));
    Note(Nowhere, Search('nowhere'));
    Note(List, Answer(CharacterKey(Ord('i'))));
    Count := Help.TopicCount;
    Browser.Free;
    Help.Free;
  end;
  WriteLn(Format('%d topics, %d runs, in ms:', [Count, Runs]));
  Report('open, the file and its unit', Opening);
  Report('first window drawn', FirstScreen);
  Report('first search, a word of every topic', FirstSearch);
  Report('next hit (n), in another topic', NextHit);
  Report('search, a word of the last topic', LastTopic);
  Report('search, a word that is nowhere', Nowhere);
  Report('list of all topics (i)', List);
end.
