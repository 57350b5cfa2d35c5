" Which files Vim takes for help sources.

execute 'source' expand('<sfile>:p:h') . '/testing.vim'

function! s:TestSourcesAreFoundByExtensionOrFirstHeader() abort
  let folder = tempname()
  call mkdir(folder)
  let cases = [
        \ ['any.glosa', ['Text, no header yet'], 'glosa'],
        \ ['DEMO.GLOSA', [], 'glosa'],
        \ ['header.txt', ['.topic Intro', 'Welcome.'], 'glosa'],
        \ ['after-empty-lines.txt', ['', '', '.Topic Intro'], 'glosa'],
        \ ['blanks-in-header.TXT', ['.  TOPIC Intro'], 'glosa'],
        \ ['dos.txt', [".topic Intro\r", "Welcome.\r"], 'glosa'],
        \ ['text-first.txt', ['Some text', '.topic Intro'], 'text'],
        \ ['blank-line-first.txt', ['   ', '.topic Intro'], 'text'],
        \ ['other-keyword.txt', ['.topics Intro'], 'text'],
        \ ['empty.txt', [], 'text'],
        \ ]
  for [name, lines, expected] in cases
    let path = folder . '/' . name
    call writefile(lines, path)
    execute 'edit' fnameescape(path)
    call assert_equal(expected, &filetype, name)
  endfor
endfunction

call GlosaTestRun([function('s:TestSourcesAreFoundByExtensionOrFirstHeader')])
