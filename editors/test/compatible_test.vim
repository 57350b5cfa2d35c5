" With 'compatible' set, as "vim -u FILE" and a vimrc with "set compatible"
" leave it: every file of editors/vim works, and keeps 'cpoptions' as it
" found it. This script runs with 'compatible' set too, so it is written
" without line continuations.

scriptencoding utf-8
execute 'source' expand('<sfile>:p:h') . '/testing.vim'
let s:cpo_at_start = &cpo

function! s:TestDetectColourJumpAndMake() abort
  call assert_true(&compatible)
  let folder = tempname()
  call mkdir(folder)
  call writefile(['.topic Contents', 'See {the keys:Keys}.', '', '.Topic  Keys', 'Back.'], folder . '/help.txt')
  execute 'edit' fnameescape(folder . '/help.txt')
  call assert_equal('glosa', &filetype)
  call assert_equal('glosaRefTarget', synIDattr(synID(2, 16, 1), 'name'))
  call assert_match('%v', &l:errorformat)
  call cursor(2, 8)
  normal gf
  call assert_equal([4, 9], [line('.'), col('.')])
  call assert_equal(s:cpo_at_start, &cpo)
endfunction

call GlosaTestRun([function('s:TestDetectColourJumpAndMake')])
