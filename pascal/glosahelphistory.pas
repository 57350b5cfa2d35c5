{ The places a reader left behind, to go back to and forward again, as a
  web browser keeps them. }
unit glosahelphistory;

{$mode objfpc}{$H+}

interface

const
  { The oldest places are forgotten beyond it. }
  HistoryCapacity = 1000;

type
  { Where the reader was: the topic (its place in Topics), the place in
    its text that the window's top line shows, the reference chosen (-1:
    none) and the context number it was reached by (-1: none). }
  TPlace = record
    Topic: Integer;
    Top: LongInt;
    Selected: Integer;
    Context: Integer;
  end;
  TPlaces = array of TPlace;

  THistory = class
  private
    FBehind, FAhead: TPlaces;
  public
    { The reader goes somewhere new from From: the way forward is gone. }
    procedure Leave(const From: TPlace);
    { The place to go back to, if any; Current becomes the way forward. }
    function Back(const Current: TPlace; out Place: TPlace): Boolean;
    { The place to go forward to, if any; Current becomes the way back. }
    function Forward(const Current: TPlace; out Place: TPlace): Boolean;
  end;

function MakePlace(Topic: Integer; Top: LongInt; Selected, Context: Integer): TPlace;

implementation

function MakePlace(Topic: Integer; Top: LongInt; Selected, Context: Integer): TPlace;
begin
  Result.Topic := Topic;
  Result.Top := Top;
  Result.Selected := Selected;
  Result.Context := Context;
end;

procedure Push(var Places: TPlaces; const Place: TPlace);
begin
  if Length(Places) = HistoryCapacity then
    Delete(Places, 0, 1);
  SetLength(Places, Length(Places) + 1);
  Places[High(Places)] := Place;
end;

function Pop(var Places: TPlaces; out Place: TPlace): Boolean;
begin
  Place := Default(TPlace);
  Result := Length(Places) > 0;
  if not Result then
    Exit;
  Place := Places[High(Places)];
  SetLength(Places, Length(Places) - 1);
end;

procedure THistory.Leave(const From: TPlace);
begin
  Push(FBehind, From);
  FAhead := nil;
end;

function THistory.Back(const Current: TPlace; out Place: TPlace): Boolean;
begin
  Result := Pop(FBehind, Place);
  if Result then
    Push(FAhead, Current);
end;

function THistory.Forward(const Current: TPlace; out Place: TPlace): Boolean;
begin
  Result := Pop(FAhead, Place);
  if Result then
    Push(FBehind, Current);
end;

end.
