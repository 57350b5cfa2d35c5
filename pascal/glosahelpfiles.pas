{ Files as GLOSA's programs find them: names without regard to the case
  of a to z, `\` as well as `/` between directories, and read whole, for
  reading only. }
unit glosahelpfiles;

{$mode objfpc}{$H+}

interface

const
  { Larger help files are refused before anything is read: a help file is
    a few megabytes at most, and it is held in memory whole. }
  MaxHelpFileSize = 64 * 1024 * 1024;
  { A unit is small: one line for each topic name. }
  MaxUnitSize = 4 * 1024 * 1024;

{ The path the name leads to: each directory and the file as spelled, or
  else the entry of its directory that matches it but for the case of a
  to z (the first in byte order). }
function ResolvePath(const Name: string): string;
{ Something is there under the name. }
function PathExists(const Name: string): Boolean;
{ Every byte of the named file; raises EGlosaHelp naming it. }
function ReadWholeFile(const Name: string; MaxSize: Int64): RawByteString;

implementation

uses
  BaseUnix, Math, glosahelperror, glosahelpmessages, glosahelpmodel;

const
  ReadChunk = 1024 * 1024;

function Exists(const Path: string): Boolean;
var
  Status: Stat;
begin
  Status := Default(Stat);
  Result := fpLStat(PChar(Path), Status) = 0;
end;

function IsDirectory(const Path: string): Boolean;
var
  Status: Stat;
  Name: string;
begin
  Status := Default(Stat);
  Name := Path;
  if Name = '' then
    Name := '.';
  Result := (fpStat(PChar(Name), Status) = 0) and fpS_ISDIR(Status.st_mode);
end;

{ An entry of the directory that matches the component but for the case
  of a to z; the component itself when there is none. }
function MatchInDirectory(const Directory, Component: string): string;
var
  Entries: PDir;
  Entry: PDirent;
  Spelling: string;
  Found: Boolean;
begin
  Result := Component;
  if Directory = '' then
    Entries := fpOpenDir(PChar('.'))
  else
    Entries := fpOpenDir(PChar(Directory));
  if Entries = nil then
    Exit;
  Found := False;
  repeat
    Entry := fpReadDir(Entries^);
    if Entry = nil then
      Break;
    Spelling := PChar(@Entry^.d_name[0]);
    { Of several matches, the first in byte order, so that the choice
      never depends on the order of the directory. }
    if SameName(Spelling, Component) and (not Found or (Spelling < Result)) then
    begin
      Result := Spelling;
      Found := True;
    end;
  until False;
  fpCloseDir(Entries^);
end;

function ResolvePath(const Name: string): string;
var
  Resolving: Boolean;
  Start, Ending: SizeInt;
  Component: string;
begin
  Result := '';
  Resolving := True;
  Start := 1;
  while Start <= Length(Name) + 1 do
  begin
    Ending := Start;
    while (Ending <= Length(Name)) and not (Name[Ending] in ['/', '\']) do
      Inc(Ending);
    Component := Copy(Name, Start, Ending - Start);
    if Resolving and (Component <> '') then
    begin
      if not Exists(Result + Component) then
        Component := MatchInDirectory(Result, Component);
      Resolving := Exists(Result + Component);
    end;
    Result := Result + Component;
    if Ending <= Length(Name) then
      Result := Result + '/';
    Start := Ending + 1;
  end;
end;

function PathExists(const Name: string): Boolean;
var
  Status: Stat;
begin
  Status := Default(Stat);
  Result := fpStat(PChar(ResolvePath(Name)), Status) = 0;
end;

procedure FailOpen(const Name, Path: string; Error: LongInt);
var
  Slash: SizeInt;
begin
  Slash := Length(Path);
  while (Slash > 0) and (Path[Slash] <> '/') do
    Dec(Slash);
  { Linux finds no entry where a directory of the path is missing too. }
  if (Error = ESysENOENT) and not IsDirectory(Copy(Path, 1, Slash)) then
    raise EGlosaHelp.CreateAt(Name, NoOffset, PathNotFound);
  raise EGlosaHelp.CreateAt(Name, NoOffset, OpenFailed(Error));
end;

function ReadOpened(const Name: string; Handle: cint; MaxSize: Int64): RawByteString;
var
  Status: Stat;
  Filled, Got: Int64;
begin
  Result := '';
  Status := Default(Stat);
  if fpFStat(Handle, Status) <> 0 then
    raise EGlosaHelp.CreateAt(Name, NoOffset, ReadFailed(fpGetErrno));
  if fpS_ISDIR(Status.st_mode) then
    raise EGlosaHelp.CreateAt(Name, NoOffset, OpenFailed(ESysEACCES));
  if Status.st_size > MaxSize then
    raise EGlosaHelp.CreateAt(Name, NoOffset, FileTooLarge(Status.st_size, MaxSize));
  SetLength(Result, Status.st_size);
  Filled := 0;
  while Filled < Length(Result) do
  begin
    repeat
      Got := fpRead(Handle, Result[Filled + 1], Min(Length(Result) - Filled, ReadChunk));
    until (Got >= 0) or (fpGetErrno <> ESysEINTR);
    if Got < 0 then
      raise EGlosaHelp.CreateAt(Name, NoOffset, ReadFailed(fpGetErrno));
    if Got = 0 then
      raise EGlosaHelp.CreateAt(Name, NoOffset, FileShrank(Length(Result), Filled));
    Inc(Filled, Got);
  end;
end;

function ReadWholeFile(const Name: string; MaxSize: Int64): RawByteString;
var
  Path: string;
  Handle: cint;
begin
  Path := ResolvePath(Name);
  Handle := fpOpen(PChar(Path), O_RDONLY);
  if Handle < 0 then
    FailOpen(Name, Path, fpGetErrno);
  { The bytes are all in memory when it is closed, so a failing close of a
    file opened for reading loses nothing. }
  try
    Result := ReadOpened(Name, Handle, MaxSize);
  finally
    fpClose(Handle);
  end;
end;

end.
