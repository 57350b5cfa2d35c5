-- glosa-lsp through Neovim's own client, headless: a source opened in a
-- buffer gets its diagnostics, a jump to a definition moves the cursor,
-- completion offers the names, and a rename changes the buffer.
--   GLOSA_LSP=build/lsp/glosa-lsp nvim --headless -u NONE -i NONE -n -S neovim_test.lua
local failures = {}

local function expect(condition, what)
  if not condition then table.insert(failures, what) end
end

local function finish()
  if #failures == 0 then
    io.stdout:write("neovim: every check passed\n")
    vim.cmd("qall!")
  end
  for _, failure in ipairs(failures) do io.stderr:write("FAILED: " .. failure .. "\n") end
  vim.cmd("cquit 1")
end

local server = os.getenv("GLOSA_LSP")
local folder = vim.fn.tempname()
vim.fn.mkdir(folder, "p")
local path = folder .. "/aide.txt"
vim.fn.writefile({
  ".topic Intro",
  "Lire {l'index:Index} et {Nowhere}, puis {Keys}.",
  "",
  ".topic Index=10, Contents",
  "Retour \195\160 {Intro}.",
  "",
  ".topic Keys",
  "Les touches.",
}, path)
vim.cmd("edit " .. vim.fn.fnameescape(path))
local buffer = vim.api.nvim_get_current_buf()
local client = vim.lsp.start_client({ name = "glosa", cmd = { server }, root_dir = folder })
expect(client ~= nil, "the client starts")
vim.lsp.buf_attach_client(buffer, client)

-- Diagnostics on open: the reference that leads nowhere, with glosa's
-- identifier and at the reference.
expect(vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end, 10),
  "diagnostics come")
local diagnostics = vim.diagnostic.get(buffer)
expect(#diagnostics == 1, "one diagnostic, not " .. #diagnostics)
if #diagnostics == 1 then
  local found = diagnostics[1]
  expect(found.code == "unresolved-reference", "its code: " .. tostring(found.code))
  expect(found.lnum == 1 and found.col == 24, "its place: " .. found.lnum .. ":" .. found.col)
  expect(found.message:find("Nowhere", 1, true) ~= nil, "its text: " .. found.message)
  expect(found.severity == vim.diagnostic.severity.WARN, "a warning")
end

-- Go to definition from {Intro} on line 5: the header of line 1.
vim.api.nvim_win_set_cursor(0, { 5, 12 })
vim.lsp.buf.definition()
expect(vim.wait(5000, function() return vim.api.nvim_win_get_cursor(0)[1] == 1 end, 10),
  "the jump to Intro's header")
expect(vim.api.nvim_win_get_cursor(0)[2] == 7, "the cursor on the name")

-- Completion after "{": every name, the one never defined said so.
vim.api.nvim_buf_set_lines(buffer, 8, 8, false, { "Voir {" })
local params = { textDocument = vim.lsp.util.make_text_document_params(),
  position = { line = 8, character = 6 } }
local answers = vim.lsp.buf_request_sync(buffer, "textDocument/completion", params, 5000)
local labels = {}
for _, answer in pairs(answers or {}) do
  for _, item in ipairs((answer.result or {}).items or {}) do labels[item.label] = item.detail end
end
for _, name in ipairs({ "Intro", "Index", "Contents", "Keys", "Nowhere" }) do
  expect(labels[name] ~= nil, "completion offers " .. name)
end
expect((labels.Index or ""):find("contexte 10", 1, true) ~= nil, "Index's detail: " .. tostring(labels.Index))
expect((labels.Nowhere or ""):find("aucun", 1, true) ~= nil, "Nowhere said undefined")
vim.api.nvim_buf_set_lines(buffer, 8, 9, false, {})

-- Rename Keys from its reference: the header and the reference change, the
-- shown text stays.
vim.api.nvim_win_set_cursor(0, { 2, 43 })
vim.lsp.buf.rename("Shortcuts")
expect(vim.wait(5000, function() return vim.fn.getline(7) == ".topic Shortcuts" end, 10),
  "the header renamed: " .. vim.fn.getline(7))
expect(vim.fn.getline(2) == "Lire {l'index:Index} et {Nowhere}, puis {Keys:Shortcuts}.",
  "the reference renamed: " .. vim.fn.getline(2))

-- The renamed buffer, once the server has it, no longer gives new reports.
expect(vim.wait(5000, function()
  local now = vim.diagnostic.get(buffer)
  return #now == 1 and now[1].lnum == 1
end, 10), "diagnostics after the rename")

vim.lsp.stop_client(client)
finish()
