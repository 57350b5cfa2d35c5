{ Every text the reader says about a file, in French as GLOSA speaks to
  the same authors, in UTF-8, as glosaview words them. }
unit glosahelpmessages;

{$mode objfpc}{$H+}

interface

{ Reading the bytes. }
function OpenFailed(SystemError: Integer): string;
function ReadFailed(SystemError: Integer): string;
function FileTooLarge(Size, Limit: Int64): string;
function FileShrank(Expected, Got: Int64): string;
function PathNotFound: string;

{ The header and the index. }
function FileTooShort(Size: Int64): string;
function NoMagic(const FirstBytes: RawByteString): string;
function SizeFieldDisagrees(Field, FileSize: Int64): string;
function IndexOutsideFile(IndexOffset, FileSize: Int64): string;
function IndexWrongType(TypeId: Word): string;
function IndexTooLong(Count, Limit: Word): string;
function IndexCountDisagrees(Count: Word; BytesLeft: Int64): string;
function EntryOutsideFile(Context: Word; Target: Int64): string;
function EntryInHeader(Context: Word; Target: Int64): string;
function EntryInIndex(Context: Word; Target: Int64): string;
function EntryInsideTopic(Context: Word; Target, TopicOffset: Int64): string;

{ Topic records. }
function TopicWrongType(TypeId: Word): string;
function NegativeParagraphCount(Count: SmallInt): string;
function NegativeReferenceCount(Count: SmallInt): string;
function TooManyParagraphs(TopicOffset: Int64; Count: SmallInt;
  BytesLeft, IndexOffset: Int64): string;
function TooManyReferences(TopicOffset: Int64; Count: SmallInt;
  BytesLeft, IndexOffset: Int64): string;
function ParagraphTextPastEnd(TopicOffset: Int64; Paragraph: Integer; Size: Word;
  BytesLeft, IndexOffset: Int64): string;
function TopicRecordPastEnd(TopicOffset, IndexOffset: Int64): string;
function BadWrapFlag(Paragraph: Integer; Flag: Byte): string;
function ReferenceOutsideText(Reference: Integer; Offset: Word; Len: Byte;
  TextLength: Int64): string;

{ The unit of names. }
function UnitNotGlosaLayout(Line: Integer; const Expected: string): string;

implementation

uses
  SysUtils;

{ French takes the singular for 0 and 1. }
function Counted(Count: Int64; const One, Many: string): string;
begin
  if (Count > -2) and (Count < 2) then
    Result := IntToStr(Count) + ' ' + One
  else
    Result := IntToStr(Count) + ' ' + Many;
end;

function Bytes(Count: Int64): string;
begin
  Result := Counted(Count, 'octet', 'octets');
end;

function Entries(Count: Int64): string;
begin
  Result := Counted(Count, 'entrée', 'entrées');
end;

function Hex(const Text: RawByteString): string;
var
  At: SizeInt;
begin
  Result := '';
  for At := 1 to Length(Text) do
  begin
    if Result <> '' then
      Result := Result + ' ';
    Result := Result + IntToHex(Ord(Text[At]), 2);
  end;
end;

function BeforeIndex(BytesLeft, IndexOffset: Int64): string;
begin
  Result := 'il ne reste que ' + Bytes(BytesLeft) + ' avant l''index (octet ' +
    IntToStr(IndexOffset) + ')';
end;

function OpenFailed(SystemError: Integer): string;
begin
  case SystemError of
    2: Result := 'fichier introuvable';
    23, 24: Result := 'trop de fichiers ouverts';
    1, 13: Result := 'accès refusé';
  else
    Result := 'ouverture impossible (erreur ' + IntToStr(SystemError) + ')';
  end;
end;

function ReadFailed(SystemError: Integer): string;
begin
  Result := 'lecture impossible (erreur ' + IntToStr(SystemError) + ')';
end;

function FileTooLarge(Size, Limit: Int64): string;
begin
  Result := 'fichier de ' + Bytes(Size) + ', plus que les ' + IntToStr(Limit) +
    ' qu''un fichier d''aide peut avoir ici';
end;

function FileShrank(Expected, Got: Int64): string;
begin
  Result := 'le fichier a raccourci pendant la lecture (' + Bytes(Got) + ' lus sur ' +
    IntToStr(Expected) + ')';
end;

function PathNotFound: string;
begin
  Result := 'chemin introuvable';
end;

function FileTooShort(Size: Int64): string;
begin
  Result := 'fichier de ' + Bytes(Size) +
    ', trop court pour l''en-tête de 12 octets d''un fichier d''aide';
end;

function NoMagic(const FirstBytes: RawByteString): string;
begin
  Result := 'pas un fichier d''aide: signature ' + Hex(FirstBytes) +
    ' au lieu de 5A 4B 51 57 (ZKQW)';
end;

function SizeFieldDisagrees(Field, FileSize: Int64): string;
begin
  Result := 'l''en-tête annonce ' + Bytes(Field) + ' après ce champ, le fichier de ' +
    Bytes(FileSize) + ' en a ' + IntToStr(FileSize - 8);
end;

function IndexOutsideFile(IndexOffset, FileSize: Int64): string;
begin
  Result := 'l''index serait à l''octet ' + IntToStr(IndexOffset) +
    ', hors de la place qu''il peut prendre (12 à ' + IntToStr(FileSize - 4) + ')';
end;

function IndexWrongType(TypeId: Word): string;
begin
  Result := 'enregistrement de type ' + IntToStr(TypeId) + ' là où l''index (type 10001) commence';
end;

function IndexTooLong(Count, Limit: Word): string;
begin
  Result := 'l''index annonce ' + Entries(Count) + ', plus que les ' + IntToStr(Limit) +
    ' qu''il peut tenir';
end;

function IndexCountDisagrees(Count: Word; BytesLeft: Int64): string;
begin
  Result := 'l''index annonce ' + Entries(Count) + ' (' + Bytes(4 * Int64(Count)) +
    '), la fin du fichier en a ' + IntToStr(BytesLeft);
end;

function EntryOutsideFile(Context: Word; Target: Int64): string;
begin
  Result := 'l''entrée du contexte ' + IntToStr(Context) + ' mène hors du fichier (octet ' +
    IntToStr(Target) + ')';
end;

function EntryInHeader(Context: Word; Target: Int64): string;
begin
  Result := 'l''entrée du contexte ' + IntToStr(Context) + ' mène dans l''en-tête (octet ' +
    IntToStr(Target) + ')';
end;

function EntryInIndex(Context: Word; Target: Int64): string;
begin
  Result := 'l''entrée du contexte ' + IntToStr(Context) + ' mène dans l''index (octet ' +
    IntToStr(Target) + ')';
end;

function EntryInsideTopic(Context: Word; Target, TopicOffset: Int64): string;
begin
  Result := 'l''entrée du contexte ' + IntToStr(Context) + ' mène à l''octet ' +
    IntToStr(Target) + ', au milieu du topic de l''octet ' + IntToStr(TopicOffset);
end;

function TopicWrongType(TypeId: Word): string;
begin
  Result := 'enregistrement de type ' + IntToStr(TypeId) +
    ' là où un topic (type 10000) commence';
end;

function NegativeParagraphCount(Count: SmallInt): string;
begin
  Result := 'nombre de paragraphes négatif (' + IntToStr(Count) + ')';
end;

function NegativeReferenceCount(Count: SmallInt): string;
begin
  Result := 'nombre de références négatif (' + IntToStr(Count) + ')';
end;

function TooManyParagraphs(TopicOffset: Int64; Count: SmallInt;
  BytesLeft, IndexOffset: Int64): string;
begin
  Result := 'le topic de l''octet ' + IntToStr(TopicOffset) + ' annonce ' + IntToStr(Count) +
    ' paragraphes, ' + BeforeIndex(BytesLeft, IndexOffset);
end;

function TooManyReferences(TopicOffset: Int64; Count: SmallInt;
  BytesLeft, IndexOffset: Int64): string;
begin
  Result := 'le topic de l''octet ' + IntToStr(TopicOffset) + ' annonce ' + IntToStr(Count) +
    ' références de 5 octets, ' + BeforeIndex(BytesLeft, IndexOffset);
end;

function ParagraphTextPastEnd(TopicOffset: Int64; Paragraph: Integer; Size: Word;
  BytesLeft, IndexOffset: Int64): string;
begin
  Result := 'le paragraphe ' + IntToStr(Paragraph) + ' du topic de l''octet ' +
    IntToStr(TopicOffset) + ' annonce ' + Bytes(Size) + ' de texte, ' +
    BeforeIndex(BytesLeft, IndexOffset);
end;

function TopicRecordPastEnd(TopicOffset, IndexOffset: Int64): string;
begin
  Result := 'le topic de l''octet ' + IntToStr(TopicOffset) +
    ' est tronqué: il dépasse le début de l''index (octet ' + IntToStr(IndexOffset) + ')';
end;

function BadWrapFlag(Paragraph: Integer; Flag: Byte): string;
begin
  Result := 'paragraphe ' + IntToStr(Paragraph) + ': indicateur de retour à la ligne ' +
    IntToStr(Flag) + ', 0 ou 1 attendu';
end;

function ReferenceOutsideText(Reference: Integer; Offset: Word; Len: Byte;
  TextLength: Int64): string;
begin
  Result := 'la référence ' + IntToStr(Reference) + ' (position ' + IntToStr(Offset) +
    ', longueur ' + IntToStr(Len) + ') sort du texte du topic (' + Bytes(TextLength) + ')';
end;

function UnitNotGlosaLayout(Line: Integer; const Expected: string): string;
begin
  Result := 'ligne ' + IntToStr(Line) + ': pas une unité écrite par GLOSA (' + Expected +
    '); les contextes sont montrés par leur numéro';
end;

end.
