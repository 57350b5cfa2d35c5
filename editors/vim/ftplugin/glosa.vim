" Vim filetype plugin file
" Language: GLOSA help source

if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

let s:cpo_save = &cpo
set cpo&vim

compiler glosa
nnoremap <buffer> <silent> gf :<C-U>call glosa#GoToReference()<CR>

let b:undo_ftplugin = 'setlocal makeprg< errorformat< | unlet! b:current_compiler'
      \ . ' | silent! nunmap <buffer> gf'

let &cpo = s:cpo_save
unlet s:cpo_save
