{ ShowHelp in a program that has not started the Video unit:

    glosahelpshow FILE CONTEXT [LEFT TOP WIDTH HEIGHT]

  shows the help window (in the place and size given, else the default
  one) until it is closed, then prints what ShowHelp returned, and its
  LastError when there is one, on standard error, which the screen leaves
  alone. }
program GlosaHelpShow;

{$mode objfpc}{$H+}

uses
  SysUtils, glosahelp;

var
  Help: TGlosaHelp;
  Window: TGlosaHelpWindow;
  Shown: Integer;

begin
  Help := TGlosaHelp.Create(ParamStr(1));
  try
    Window := DefaultHelpWindow;
    if ParamCount >= 6 then
    begin
      Window.Left := StrToInt(ParamStr(3));
      Window.Top := StrToInt(ParamStr(4));
      Window.Width := StrToInt(ParamStr(5));
      Window.Height := StrToInt(ParamStr(6));
    end;
    Shown := ShowHelp(Help, StrToInt(ParamStr(2)), Window);
    WriteLn(ErrOutput, 'ShowHelp: ', Shown);
    if Help.LastError <> '' then
      WriteLn(ErrOutput, 'LastError: ', Help.LastError);
  finally
    Help.Free;
  end;
end.
