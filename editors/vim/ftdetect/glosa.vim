" GLOSA help sources: the extension .glosa, or a .txt whose first line that
" is not empty is a topic header (Vim has called it text by then).
autocmd BufNewFile,BufRead *.glosa,*.GLOSA setfiletype glosa
autocmd BufNewFile,BufRead *.txt,*.TXT call s:DetectGlosaSource()

function! s:DetectGlosaSource() abort
  let number = 1
  while number < line('$') && getline(number) ==# ''
    let number += 1
  endwhile
  if glosa#IsHeader(getline(number))
    set filetype=glosa
  endif
endfunction
