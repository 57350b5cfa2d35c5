{ Every text the help window shows of its own, in French and UTF-8, in the
  words and the typography of glosaview's browser. }
unit glosahelptexts;

{$mode objfpc}{$H+}

interface

type
  { A key of the status line and what it does. }
  TKeyHelp = record
    Key, Action: string;
  end;
  TKeyHelps = array of TKeyHelp;

{ The keys of the status line, and the one that leaves, at its right. }
function ReadingKeys: TKeyHelps;
function ReadingLeave: TKeyHelp;
function ListKeys: TKeyHelps;
function ListLeave: TKeyHelp;

function ContextTitle(Context: Word): string;
function UnnumberedTitle(Offset: LongInt): string;
function ListTitle: string;
function TooSmall: string;
function LinesShown(First, Last, Count: Integer): string;
function ReferenceTo(const Name: string; Context: Word): string;
function ReferenceToContext(Context: Word): string;
function BrokenUndefined: string;
function BrokenNoTopic(Context: Word): string;
function FollowedBrokenUndefined: string;
function FollowedBrokenNoTopic(Context: Word): string;
function NoReferences: string;
function NoneSelected: string;
function NothingBack: string;
function NothingForward: string;
function SearchPrompt: string;
function GoToPrompt: string;
function HitOf(const Typed: string; Hit, Count: Integer): string;
function NotFound(const Typed: string): string;
function NoSearch: string;
function NoTopicNamed(const Typed: string): string;
{ The window opened on the first topic, as the asked number has none. }
function FirstTopicInstead(Context: Word): string;
{ Why the window was not shown. }
function NoTerminal: string;
function NoTopics: string;

implementation

uses
  SysUtils;

function KeyHelp(const Key, Action: string): TKeyHelp;
begin
  Result.Key := Key;
  Result.Action := Action;
end;

function ReadingKeys: TKeyHelps;
begin
  Result := nil;
  SetLength(Result, 8);
  Result[0] := KeyHelp('Tab', 'Référence');
  Result[1] := KeyHelp('Entrée', 'Suivre');
  Result[2] := KeyHelp('Alt-←', 'Retour');
  Result[3] := KeyHelp('/', 'Chercher');
  Result[4] := KeyHelp('i', 'Index');
  Result[5] := KeyHelp('g', 'Aller à');
  Result[6] := KeyHelp('n/N', 'Occurrence');
  Result[7] := KeyHelp('Alt-→', 'Avancer');
end;

function ReadingLeave: TKeyHelp;
begin
  Result := KeyHelp('Échap', 'Fermer');
end;

function ListKeys: TKeyHelps;
begin
  Result := nil;
  SetLength(Result, 3);
  Result[0] := KeyHelp('↑↓', 'Choisir');
  Result[1] := KeyHelp('Entrée', 'Ouvrir');
  Result[2] := KeyHelp('Lettres', 'Chercher le nom');
end;

function ListLeave: TKeyHelp;
begin
  Result := KeyHelp('Échap', 'Retour');
end;

function ContextTitle(Context: Word): string;
begin
  Result := 'Contexte ' + IntToStr(Context);
end;

function UnnumberedTitle(Offset: LongInt): string;
begin
  Result := 'Topic sans numéro (octet ' + IntToStr(Offset) + ')';
end;

function ListTitle: string;
begin
  Result := 'Index des topics';
end;

function TooSmall: string;
begin
  Result := 'Fenêtre trop petite';
end;

function LinesShown(First, Last, Count: Integer): string;
begin
  Result := 'lignes ' + IntToStr(First) + '-' + IntToStr(Last) + ' sur ' + IntToStr(Count);
end;

function ReferenceTo(const Name: string; Context: Word): string;
begin
  Result := 'Référence vers ' + Name + ' (contexte ' + IntToStr(Context) + ')';
end;

function ReferenceToContext(Context: Word): string;
begin
  Result := 'Référence vers le contexte ' + IntToStr(Context);
end;

function BrokenUndefined: string;
begin
  Result := 'Référence qui ne mène nulle part: son nom n''a jamais été défini';
end;

function BrokenNoTopic(Context: Word): string;
begin
  Result := 'Référence vers le contexte ' + IntToStr(Context) + ', qui n''a pas de topic';
end;

function FollowedBrokenUndefined: string;
begin
  Result := 'Cette référence ne mène nulle part: son nom n''a jamais été défini';
end;

function FollowedBrokenNoTopic(Context: Word): string;
begin
  Result := 'Cette référence mène au contexte ' + IntToStr(Context) +
    ', qui n''a pas de topic';
end;

function NoReferences: string;
begin
  Result := 'Ce topic n''a aucune référence';
end;

function NoneSelected: string;
begin
  Result := 'Aucune référence choisie: Tab pour en choisir une';
end;

function NothingBack: string;
begin
  Result := 'Pas de topic précédent';
end;

function NothingForward: string;
begin
  Result := 'Pas de topic suivant';
end;

function SearchPrompt: string;
begin
  Result := 'Chercher: ';
end;

function GoToPrompt: string;
begin
  Result := 'Aller au topic (numéro ou nom): ';
end;

function HitOf(const Typed: string; Hit, Count: Integer): string;
begin
  Result := '«' + Typed + '»: occurrence ' + IntToStr(Hit) + ' sur ' + IntToStr(Count);
end;

function NotFound(const Typed: string): string;
begin
  Result := '«' + Typed + '» introuvable';
end;

function NoSearch: string;
begin
  Result := 'Aucune recherche: / pour chercher';
end;

function NoTopicNamed(const Typed: string): string;
begin
  Result := 'Aucun topic «' + Typed + '»';
end;

function FirstTopicInstead(Context: Word): string;
begin
  Result := 'Le contexte ' + IntToStr(Context) + ' n''a pas de topic: voici le premier';
end;

function NoTerminal: string;
begin
  Result := 'pas de terminal: le navigateur en a besoin sur l''entrée et la sortie';
end;

function NoTopics: string;
begin
  Result := 'le fichier n''a aucun topic';
end;

end.
