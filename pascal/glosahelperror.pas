{ The one failure of reading help: a file that cannot be read as what it
  should be. }
unit glosahelperror;

{$mode objfpc}{$H+}

interface

uses
  SysUtils;

const
  { The Offset of a failure of the whole file, such as one not found. }
  NoOffset = -1;

type
  { Message in UTF-8: "FILE, octet N: what is wrong", or "FILE: what is
    wrong" when the whole file is at fault (Offset is then NoOffset). }
  EGlosaHelp = class(Exception)
  public
    Offset: Int64;
    constructor CreateAt(const FileName: string; At: Int64; const Problem: string);
  end;

implementation

constructor EGlosaHelp.CreateAt(const FileName: string; At: Int64; const Problem: string);
begin
  if At = NoOffset then
    inherited Create(FileName + ': ' + Problem)
  else
    inherited Create(FileName + ', octet ' + IntToStr(At) + ': ' + Problem);
  Offset := At;
end;

end.
