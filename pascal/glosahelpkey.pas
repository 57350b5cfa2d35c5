{ One key or mouse event as the help window sees it, whatever the
  terminal sent. }
unit glosahelpkey;

{$mode objfpc}{$H+}

interface

type
  THelpKeyName = (hkCharacter, hkUp, hkDown, hkLeft, hkRight, hkPageUp, hkPageDown, hkHome,
    hkEnd, hkTab, hkBackTab, hkEnter, hkBackspace, hkEscape,
    { Alt-Left and Alt-Right. }
    hkBack, hkForward,
    { F1, which closes the window from anywhere. }
    hkClose,
    { The mouse, at a cell of the window. }
    hkClick, hkDoubleClick, hkWheelUp, hkWheelDown);

  THelpKey = record
    Name: THelpKeyName;
    Character: Cardinal;
    Column, Row: Integer;
  end;

function CharacterKey(Character: Cardinal): THelpKey;
function NamedKey(Name: THelpKeyName): THelpKey;
function MouseKey(Name: THelpKeyName; Column, Row: Integer): THelpKey;
{ A character that prompts and the list take: no control character. }
function IsTyped(Character: Cardinal): Boolean;

implementation

function CharacterKey(Character: Cardinal): THelpKey;
begin
  Result := Default(THelpKey);
  Result.Name := hkCharacter;
  Result.Character := Character;
end;

function NamedKey(Name: THelpKeyName): THelpKey;
begin
  Result := Default(THelpKey);
  Result.Name := Name;
end;

function MouseKey(Name: THelpKeyName; Column, Row: Integer): THelpKey;
begin
  Result := NamedKey(Name);
  Result.Column := Column;
  Result.Row := Row;
end;

function IsTyped(Character: Cardinal): Boolean;
begin
  Result := (Character >= Ord(' ')) and (Character <> $7F);
end;

end.
