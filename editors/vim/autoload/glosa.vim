" What the GLOSA filetype plugin reads of a help source, as the compiler
" reads it.

let s:cpo_save = &cpo
set cpo&vim

" The reference of a line that covers byte index a:column (from 0), from its
" { to its }: {'target': the name it leads to}, or {} when none does. A {{
" is a brace; a { that no } closes ends the line's references.
function! glosa#ReferenceAt(text, column) abort
  let position = 0
  while 1
    let open = stridx(a:text, '{', position)
    if open < 0
      return {}
    endif
    if a:text[open + 1] ==# '{'
      let position = open + 2
      continue
    endif
    let close = stridx(a:text, '}', open + 1)
    if close < 0
      return {}
    endif
    if a:column < open
      return {}
    endif
    if a:column <= close
      let colon = stridx(a:text, ':', open + 1)
      let start = colon >= 0 && colon < close ? colon + 1 : open + 1
      return {'target': strpart(a:text, start, close - start)}
    endif
    let position = close + 1
  endwhile
endfunction

" A header's dot and keyword: the line begins with them.
let s:keyword = '^\.[ \x08]*\ctopic[A-Za-z0-9_]\@!'

function! glosa#IsHeader(text) abort
  return a:text =~# s:keyword
endfunction

" The names of a topic header, each with the byte index where it begins:
" [{'name': ..., 'column': ...}], or [] for a line that is no header.
function! glosa#HeaderNames(text) abort
  let position = matchend(a:text, s:keyword)
  let names = []
  while position >= 0
    let definition = matchlist(a:text[position :],
          \ '^\([ \x08]*\)\([A-Za-z0-9_]\+\|[^ \x08]\)'
          \ . '\%([ \x08]*=[ \x08]*[0-9]\+[A-Za-z0-9_]\@!\)\=\([ \x08]*,\)\=')
    if empty(definition)
      break
    endif
    call add(names, {'name': definition[2], 'column': position + len(definition[1])})
    let position = definition[3] ==# '' ? -1 : position + len(definition[0])
  endwhile
  return names
endfunction

" Names compare without regard to the case of a to z only.
function! s:Folded(name) abort
  return substitute(a:name, '[a-z]', '\u&', 'g')
endfunction

" The line and byte index of the header name a:name, or [] when no header
" of the buffer defines it.
function! glosa#FindTopic(name) abort
  let wanted = s:Folded(a:name)
  let lines = getline(1, '$')
  let index = match(lines, '^\.')
  while index >= 0
    for found in glosa#HeaderNames(lines[index])
      if s:Folded(found.name) ==# wanted
        return [index + 1, found.column]
      endif
    endfor
    let index = match(lines, '^\.', index + 1)
  endwhile
  return []
endfunction

" gf on a reference: to the header of its topic, through the jump list;
" elsewhere Vim's own gf.
function! glosa#GoToReference() abort
  let reference = glosa#ReferenceAt(getline('.'), col('.') - 1)
  if empty(reference)
    normal! gf
    return
  endif
  let place = glosa#FindTopic(reference.target)
  if empty(place)
    echohl WarningMsg
    echo 'Aucun topic "' . reference.target . '" dans ce fichier'
    echohl None
    return
  endif
  normal! m'
  call cursor(place[0], place[1] + 1)
endfunction

let &cpo = s:cpo_save
unlet s:cpo_save
