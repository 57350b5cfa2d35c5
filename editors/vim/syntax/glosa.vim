" Vim syntax file
" Language: GLOSA help source
"
" What a line is follows from its first character alone: a dot makes a topic
" header, a blank a line of a fixed paragraph, anything else a line of a
" wrapping one. A line holds 253 characters; what passes them is marked.
" The VS Code grammar (editors/vscode/syntaxes) gives the same places the
" same meaning, and the editors' tests check both on one set of sources.

if exists('b:current_syntax')
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syntax case match

syntax match glosaLongLine /.\+/ contained

syntax match glosaWrapping keepend /^[^ .].\{,252}/ contains=@glosaReferences
      \ nextgroup=glosaLongLine
syntax match glosaFixed keepend /^ .\{,252}/ contains=@glosaReferences nextgroup=glosaLongLine
syntax match glosaHeader keepend /^\..\{,252}/ contains=glosaHeaderDot,glosaBadHeader
      \ nextgroup=glosaLongLine

" A header, token by token as the compiler reads it: blanks are spaces and
" byte 8 (a tab is a name of its own); a name is a run of letters, digits
" and _, or any other single character; the list ends at the first token
" that is neither , nor = and the rest of the line is dropped. Each token
" takes the blanks before it, shown as the header's own. Of items that
" start at one place Vim takes the one defined last: the dropped rest and
" a wrong number come first.
syntax match glosaHeader /[ \x08]\+/ contained
syntax match glosaBadHeader /^\.\%([ \x08]*\ctopic[A-Za-z0-9_]\@!\)\@!.*/ contained
syntax match glosaHeaderDot /^\.\ze[ \x08]*\ctopic[A-Za-z0-9_]\@!/ contained
      \ nextgroup=glosaHeaderKeyword
syntax match glosaHeaderKeyword /[ \x08]*\ctopic/ contained contains=glosaHeader
      \ nextgroup=glosaHeaderName
syntax match glosaHeaderName /[ \x08]*\%([A-Za-z0-9_]\+\|[^ \x08]\)/ contained
      \ contains=glosaHeader
      \ nextgroup=glosaHeaderIgnored,glosaHeaderEquals,glosaHeaderComma
syntax region glosaHeaderIgnored matchgroup=glosaHeader start=/[ \x08]*\ze[^ \x08]/ end=/$/
      \ contained oneline
syntax match glosaHeaderBadNumber /[ \x08]*\%([A-Za-z0-9_]\+\|[^ \x08]\)/ contained
      \ contains=glosaHeader
syntax match glosaHeaderNumber /[ \x08]*[0-9]\+[A-Za-z0-9_]\@!/ contained contains=glosaHeader
      \ nextgroup=glosaHeaderIgnored,glosaHeaderComma
syntax match glosaHeaderEquals /[ \x08]*=/ contained contains=glosaHeader
      \ nextgroup=glosaHeaderBadNumber,glosaHeaderNumber
syntax match glosaHeaderComma /[ \x08]*,/ contained contains=glosaHeader
      \ nextgroup=glosaHeaderName

" References: {text}, {text:target}; {{ is a brace. A { that no } closes
" on its line stops the compiler; it comes first, {{ last.
syntax cluster glosaReferences contains=glosaRefUnclosed,glosaRefOpen,glosaBraceEscape
syntax match glosaRefUnclosed /{.*/ contained
syntax match glosaRefOpen /{\ze[^}]*}/ contained
      \ nextgroup=glosaRefText,glosaRefColon,glosaRefClose
syntax match glosaRefText /[^:}]\+/ contained nextgroup=glosaRefColon,glosaRefClose
syntax match glosaRefColon /:/ contained nextgroup=glosaRefTarget,glosaRefClose
syntax match glosaRefTarget /[^}]\+/ contained nextgroup=glosaRefClose
syntax match glosaRefClose /}/ contained
syntax match glosaBraceEscape /{{/ contained

highlight default link glosaHeaderDot Statement
highlight default link glosaHeaderKeyword Statement
highlight default link glosaHeaderName Title
highlight default link glosaHeaderEquals Operator
highlight default link glosaHeaderNumber Number
highlight default link glosaHeaderComma Delimiter
highlight default link glosaHeaderIgnored Comment
highlight default link glosaHeaderBadNumber Error
highlight default link glosaBadHeader Error
highlight default link glosaFixed String
highlight default link glosaRefOpen Delimiter
highlight default link glosaRefClose Delimiter
highlight default link glosaRefText Underlined
highlight default link glosaRefColon Delimiter
highlight default link glosaRefTarget Identifier
highlight default link glosaBraceEscape SpecialChar
highlight default link glosaRefUnclosed Error
highlight default link glosaLongLine Error

let b:current_syntax = 'glosa'
let &cpo = s:cpo_save
unlet s:cpo_save
