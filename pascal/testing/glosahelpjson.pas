{ JSON for the test programs' lines. }
unit glosahelpjson;

{$mode objfpc}{$H+}

interface

{ A string of JSON holding the UTF-8 text. }
function Quoted(const Text: string): string;
function Bool(Value: Boolean): string;

implementation

uses
  SysUtils;

function Quoted(const Text: string): string;
var
  Character: Char;
begin
  Result := '"';
  for Character in Text do
    case Character of
      '"': Result := Result + '\"';
      '\': Result := Result + '\\';
      #0..#31: Result := Result + '\u' + IntToHex(Ord(Character), 4);
    else
      Result := Result + Character;
    end;
  Result := Result + '"';
end;

function Bool(Value: Boolean): string;
begin
  if Value then
    Result := 'true'
  else
    Result := 'false';
end;

end.
