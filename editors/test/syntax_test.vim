" The syntax file against the fixtures that vscode-tmgrammar-test checks the
" VS Code grammar on: each place's scope is that of its Vim group by
" scopes.json. The innermost group at a place is that of the last scope
" asserted there, the groups of all the scopes asserted enclose it in their
" order, and none of the groups of the scopes excluded (after a lone -) is
" among them.

execute 'source' expand('<sfile>:p:h') . '/testing.vim'

let s:scopes = json_decode(join(readfile(g:glosa_test_dir . '/scopes.json'), "\n"))
let s:fixtures = sort(glob(g:glosa_test_dir . '/fixtures/*.glosa', 1, 1))
let s:grammar = fnamemodify(g:glosa_test_dir, ':h') . '/vscode/syntaxes/glosa.tmLanguage.json'

" A fixture as vscode-tmgrammar-test reads it: the first line names the
" comment token; a line that begins with it and then ^ or <- asserts scopes
" at columns of the source line before it and is no source line itself.
function! s:ReadFixture(path) abort
  let lines = readfile(a:path)
  let token = matchlist(lines[0], '^\(\S\+\)\s\+SYNTAX\s\+TEST\s\+"')[1]
  let fixture = {'path': a:path, 'source': [], 'assertions': []}
  for number in range(2, len(lines))
    let text = lines[number - 1]
    let rest = text[len(token):]
    if stridx(text, token) == 0 && rest =~# '^\s*\%(\^\|<\~*-\)'
      for assertion in s:ReadAssertion(rest, len(token))
        let assertion.where = a:path . ':' . number
        let assertion.line = len(fixture.source) - 1
        call add(fixture.assertions, assertion)
      endfor
    else
      call add(fixture.source, text)
    endif
  endfor
  return fixture
endfunction

" The columns (counted in characters from 0) and scopes of one assertion line.
function! s:ReadAssertion(rest, offset) abort
  let columns = []
  if a:rest =~# '^\s*\^'
    let marks = matchstr(a:rest, '^[ \t^]*')
    let scopes = a:rest[len(marks):]
    for column in range(len(marks))
      if marks[column] ==# '^'
        call add(columns, a:offset + column)
      endif
    endfor
  else
    let [tildes, dashes, scopes] = matchlist(a:rest, '^\s*<\(\~*\)\(-\+\)\(.*\)')[1:3]
    let columns = range(len(tildes), len(tildes) + len(dashes) - 1)
  endif
  let words = split(scopes)
  let cut = index(words, '-')
  let required = cut < 0 ? words : words[: cut - 1]
  let excluded = cut < 0 ? [] : words[cut + 1 :]
  return map(columns, {_, column -> {'column': column, 'required': required, 'excluded': excluded}})
endfunction

function! s:GroupOf(scope, where) abort
  if !has_key(s:scopes, a:scope)
    throw a:where . ': scope ' . a:scope . ' has no group in scopes.json'
  endif
  return s:scopes[a:scope]
endfunction

function! s:Check(assertion, text) abort
  let where = a:assertion.where . ', column ' . a:assertion.column
  let byte = byteidx(a:text, a:assertion.column)
  if byte < 0 || byte >= len(a:text)
    call add(v:errors, where . ': the line has no character there')
    return
  endif
  let line = a:assertion.line + 1
  let stack = map(synstack(line, byte + 1), {_, id -> synIDattr(id, 'name')})
  let innermost = synIDattr(synID(line, byte + 1, 1), 'name')
  let required = map(copy(a:assertion.required), {_, scope -> s:GroupOf(scope, where)})
  let excluded = map(copy(a:assertion.excluded), {_, scope -> s:GroupOf(scope, where)})
  let found = 0
  for group in stack
    if found < len(required) && group ==# required[found]
      let found += 1
    endif
  endfor
  let wrong = (!empty(required) && innermost !=# required[-1]) || found < len(required)
        \ || !empty(filter(copy(excluded), {_, group -> index(stack, group) >= 0}))
  if wrong
    call add(v:errors, printf('%s: groups %s, innermost %s; expected %s, not %s',
          \ where, string(stack), innermost, string(required), string(excluded)))
  endif
endfunction

function! s:TestFixturesHaveTheirGroups() abort
  call assert_notequal([], s:fixtures)
  for path in s:fixtures
    let fixture = s:ReadFixture(path)
    enew!
    call setline(1, fixture.source)
    setlocal filetype=glosa
    for assertion in fixture.assertions
      call s:Check(assertion, fixture.source[assertion.line])
    endfor
  endfor
endfunction

function! s:ScopesOf(node, found) abort
  if type(a:node) == v:t_dict
    for [key, value] in items(a:node)
      if key ==# 'name' && type(value) == v:t_string
        let a:found[value] = 1
      else
        call s:ScopesOf(value, a:found)
      endif
    endfor
  elseif type(a:node) == v:t_list
    for item in a:node
      call s:ScopesOf(item, a:found)
    endfor
  endif
  return a:found
endfunction

" Vim's groups and the grammar's scopes are the same set, each named in
" scopes.json, and the fixtures assert every one of them somewhere.
function! s:TestGroupsAndScopesAreOneSet() abort
  let grammar = json_decode(join(readfile(s:grammar), "\n"))
  call assert_equal(sort(keys(s:scopes)), sort(keys(s:ScopesOf(grammar.repository, {}))),
        \ 'the scopes of the grammar')
  enew!
  let v:errmsg = ''
  setlocal filetype=glosa
  call assert_equal('', v:errmsg, 'loading the syntax file')
  let groups = {}
  for line in split(execute('syntax list'), "\n")
    let group = matchstr(line, '^glosa\w*\ze\s')
    if !empty(group) && line !~# 'cluster='
      let groups[group] = 1
    endif
  endfor
  call assert_equal(sort(values(s:scopes)), sort(keys(groups)), 'the groups of the syntax file')
  let asserted = {}
  for path in s:fixtures
    for assertion in s:ReadFixture(path).assertions
      for scope in assertion.required
        let asserted[scope] = 1
      endfor
    endfor
  endfor
  call assert_equal(sort(keys(s:scopes)), sort(keys(asserted)), 'the scopes the fixtures assert')
endfunction

call GlosaTestRun([function('s:TestFixturesHaveTheirGroups'), function('s:TestGroupsAndScopesAreOneSet')])
