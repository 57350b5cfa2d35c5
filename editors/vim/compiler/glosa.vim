" Vim compiler file
" Compiler: glosa, the GLOSA help compiler
"
" :make compiles the current source; its reports, one a line as
" FILE:LINE:COLUMN: error: TEXT (FILE:LINE: without a column, FILE: without
" a line), go to the quickfix list. COLUMN is a display column, as GCC's,
" which %v reads: a tab goes on to the next multiple of 8 ('tabstop' at its
" default), an accented letter is one column wide however many bytes it
" takes.

if exists('current_compiler')
  finish
endif
let current_compiler = 'glosa'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

let s:cpo_save = &cpo
set cpo&vim

CompilerSet makeprg=glosa\ --messages=gnu\ --\ %:S
CompilerSet errorformat=%f:%l:%v:\ %trror:\ %m,%f:%l:%v:\ %tarning:\ %m,
      \%f:%l:\ %trror:\ %m,%f:%l:\ %tarning:\ %m,
      \%f:\ %trror:\ %m,%f:\ %tarning:\ %m

let &cpo = s:cpo_save
unlet s:cpo_save
