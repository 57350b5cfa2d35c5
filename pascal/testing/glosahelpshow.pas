{ ShowHelp in a program that has not started the Video unit:

    glosahelpshow FILE CONTEXT

  shows the help window until it is closed, then prints what ShowHelp
  returned on standard error, which the screen leaves alone. }
program GlosaHelpShow;

{$mode objfpc}{$H+}

uses
  SysUtils, glosahelp;

var
  Help: TGlosaHelp;
  Shown: Integer;

begin
  Help := TGlosaHelp.Create(ParamStr(1));
  try
    Shown := ShowHelp(Help, StrToInt(ParamStr(2)));
    WriteLn(ErrOutput, 'ShowHelp: ', Shown);
  finally
    Help.Free;
  end;
end.
