" What the editors' tests share. A test script sources this file first and
" ends with GlosaTestRun(): Vim or Neovim, started as
"   vim -es -N -u NONE -i NONE -n -S editors/test/NAME_test.vim
"   nvim --headless -u NONE -i NONE -n -S editors/test/NAME_test.vim
" finds the files of editors/vim as an installed copy would be found, runs
" the test functions and quits with 0, or with 1 after writing every failed
" check to standard error. The suite gives the folder of the built glosa in
" $GLOSA_DIR.

set encoding=utf-8
let g:glosa_test_dir = expand('<sfile>:p:h')
let &runtimepath = fnamemodify(g:glosa_test_dir, ':h') . '/vim,' . &runtimepath
filetype plugin on
syntax on

function! GlosaTestRun(tests) abort
  for l:Test in a:tests
    let v:errmsg = ''
    try
      call l:Test()
    catch
      call add(v:errors, string(l:Test) . ': ' . v:exception . ' (' . v:throwpoint . ')')
    endtry
    if v:errmsg !=# ''
      call add(v:errors, string(l:Test) . ': ' . v:errmsg)
    endif
    silent! %bwipeout!
  endfor
  if empty(v:errors)
    qall!
  endif
  call writefile(v:errors, '/dev/stderr', 'a')
  cquit!
endfunction
