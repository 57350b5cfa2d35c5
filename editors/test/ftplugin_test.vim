" The filetype plugin: gf from a reference to its topic's header, and :make
" with glosa's reports in the quickfix list.

scriptencoding utf-8
execute 'source' expand('<sfile>:p:h') . '/testing.vim'

function! s:TestHeaderNamesAreTheCompilersTokens() abort
  let cases = [
        \ ['.topic FileMenu', [['FileMenu', 7]]],
        \ ['.TOPIC Editor=10, EditMenu, Keys = 20', [['Editor', 7], ['EditMenu', 18], ['Keys', 28]]],
        \ ['.  Topic  Files ,Dirs', [['Files', 10], ['Dirs', 17]]],
        \ ['.topic File Menu', [['File', 7]]],
        \ ['.topic A,,B', [['A', 7], [',', 9]]],
        \ ['.topic ==5, B', [['=', 7], ['B', 12]]],
        \ ['.topic A=x, B', [['A', 7]]],
        \ ['.topic', []],
        \ ['.topics A', []],
        \ [' .topic A', []],
        \ ]
  for [text, expected] in cases
    let names = map(glosa#HeaderNames(text), {_, found -> [found.name, found.column]})
    call assert_equal(expected, names, text)
  endfor
endfunction

function! s:TestReferencesAreReadAsTheCompilerReadsThem() abort
  let text = 'See {the keys:Keys}, {Index}, {{x} {a:b:c} {} {open'
  let cases = [[0, {}], [4, {'target': 'Keys'}], [9, {'target': 'Keys'}], [18, {'target': 'Keys'}],
        \ [19, {}], [21, {'target': 'Index'}], [31, {}], [33, {}], [36, {'target': 'b:c'}],
        \ [44, {'target': ''}], [48, {}]]
  for [column, expected] in cases
    call assert_equal(expected, glosa#ReferenceAt(text, column), 'column ' . column)
  endfor
endfunction

function! s:TestGfGoesToTheHeaderOfTheReferencesTopic() abort
  let folder = tempname()
  call mkdir(folder)
  call writefile([
        \ '.topic Contents=1, Index',
        \ 'See {the keys:keys}, the {Index} and {Nowhere}.',
        \ 'Not references: {{Keys} and {x: Keys}.',
        \ '',
        \ '.Topic  Keys , Shortcuts',
        \ 'Back to {Contents}.'], folder . '/help.glosa')
  call writefile(['not a help source'], folder . '/Keys')
  execute 'cd' fnameescape(folder)
  edit help.glosa
  call cursor(2, 8)
  normal gf
  call assert_equal([5, 9], [line('.'), col('.')], 'to the name, letter case aside')
  execute "normal \<C-O>"
  call assert_equal([2, 8], [line('.'), col('.')], 'back through the jump list')
  call cursor(2, 32)
  normal gf
  call assert_equal([1, 20], [line('.'), col('.')], 'to the second name of a header')
  call cursor(2, 40)
  let said = execute('normal gf')
  call assert_equal([2, 40], [line('.'), col('.')], 'a name no header defines')
  call assert_match('Nowhere', said)
  call cursor(3, 31)
  silent normal gf
  call assert_equal([3, 31], [line('.'), col('.')], 'a target with a blank is no name')
  call cursor(3, 20)
  normal gf
  call assert_equal(folder . '/Keys', expand('%:p'), "off a reference, Vim's gf")
  cd -
endfunction

" A stand-in for glosa on PATH: it keeps its arguments and reports as
" glosa --messages=gnu does, once in each layout.
function! s:FakeCompiler(folder) abort
  call writefile([
        \ '#!/bin/sh',
        \ 'printf "%s\n" "$@" >"' . a:folder . '/arguments"',
        \ 'file=$3',
        \ 'echo "$file:2:9: error: Référence à topic inachevée." >&2',
        \ 'echo "$file:4: warning: Référence aval non résolue \"Keys\"" >&2',
        \ 'echo "$file: warning: Nom d''unité invalide" >&2',
        \ 'exit 1'], a:folder . '/glosa')
  call setfperm(a:folder . '/glosa', 'rwx------')
endfunction

function! s:TestMakeListsTheReportsOfGlosa() abort
  let folder = tempname()
  call mkdir(folder)
  call s:FakeCompiler(folder)
  let saved = $PATH
  let $PATH = folder . ':' . $PATH
  try
    let source = folder . '/my help.txt'
    call writefile(['.topic Intro', 'See {Keys'], source)
    execute 'edit' fnameescape(source)
    call assert_equal('glosa', &filetype)
    silent make!
  finally
    let $PATH = saved
  endtry
  call assert_equal(['--messages=gnu', '--', source], readfile(folder . '/arguments'))
  let reports = map(getqflist(), {_, entry -> [bufname(entry.bufnr) ==# source, entry.lnum,
        \ entry.col, entry.type, entry.text]})
  call assert_equal([
        \ [1, 2, 9, 'e', 'Référence à topic inachevée.'],
        \ [1, 4, 0, 'w', 'Référence aval non résolue "Keys"'],
        \ [1, 0, 0, 'w', "Nom d'unité invalide"]], reports)
endfunction

" The built glosa, whose folder the suite gives in $GLOSA_DIR: in a line
" with accents and tabs, each report's cursor stands on the brace of its
" reference.
function! s:TestMakePutsTheCursorOnTheReportedCharacter() abort
  call assert_notequal('', $GLOSA_DIR, 'the folder of the built glosa')
  let folder = tempname()
  call mkdir(folder)
  let source = folder . '/accueil.glosa'
  call writefile(['.topic Accueil', "Voilà\téé {Nulle} et\t{Rien}, «{Été}».",
        \ "\tçà {Encore}"], source)
  let saved = $PATH
  let $PATH = $GLOSA_DIR . ':' . $PATH
  try
    execute 'edit' fnameescape(source)
    silent make!
  finally
    let $PATH = saved
  endtry
  let places = []
  for number in range(1, len(getqflist()))
    execute 'silent cc' number
    call add(places, [line('.'), matchstr(getline('.')[col('.') - 1 :], '^{[^}]*}')])
  endfor
  call assert_equal([[2, '{Nulle}'], [2, '{Rien}'], [2, '{Été}'], [3, '{Encore}']], sort(places))
endfunction

function! s:TestAnotherFiletypeUndoesThePlugin() abort
  enew!
  setlocal filetype=glosa
  setlocal filetype=text
  call assert_equal(&g:makeprg, &l:makeprg)
  call assert_equal('', maparg('gf', 'n'))
endfunction

call GlosaTestRun([function('s:TestHeaderNamesAreTheCompilersTokens'),
      \ function('s:TestReferencesAreReadAsTheCompilerReadsThem'),
      \ function('s:TestGfGoesToTheHeaderOfTheReferencesTopic'),
      \ function('s:TestMakeListsTheReportsOfGlosa'),
      \ function('s:TestMakePutsTheCursorOnTheReportedCharacter'),
      \ function('s:TestAnotherFiletypeUndoesThePlugin')])
